#pragma once
#include <QList>
#include <QString>

#include "framework/Prompter.h"

// A Prompter for tests: records every message and question in order and
// answers questions from a script. A question with no scripted answer is
// answered No and recorded, so a test sees the unexpected question.
class ScriptedPrompter : public Prompter
{
public:
    struct Message {
        PromptIcon icon;
        QString text;
        QString detail;
        bool question;
        QString title = QString(); // empty: the application's name
        bool defaultNo = false;
        bool beep = false;
    };

    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override
    {
        messages.append({icon, text, detail, false});
    }

    bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool = false) override
    {
        messages.append({icon, text, QString(), true});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    bool AskYesNoDefaultNo(const QString& text, PromptIcon icon, bool beep = false) override
    {
        messages.append({icon, text, QString(), true, QString(), true, beep});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    void ShowTitled(PromptIcon icon, const QString& title, const QString& text) override
    {
        messages.append({icon, text, QString(), false, title});
    }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts.append(m.text);
        return texts;
    }

    QList<Message> messages;
    QList<bool> answers;
};
