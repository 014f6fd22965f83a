#pragma once
#include <QList>
#include <QStringList>

#include "framework/SaveQuestion.h"

// A SaveQuestion for tests: records each question and answers from a
// script; an unscripted question is answered Cancel, which loses nothing.
class ScriptedSaveQuestion : public SaveQuestion
{
public:
    SaveChoice AskToSave(const QString& text) override
    {
        questions.append(text);
        return answers.isEmpty() ? SaveChoice::Cancel : answers.takeFirst();
    }

    QStringList questions;
    QList<SaveChoice> answers;
};
