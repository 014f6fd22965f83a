#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "framework/FileChooser.h"

// A FileChooser for tests: answers from a script of file names (an empty
// name is the user's Cancel) and records what each dialog offered. A dialog
// with nothing scripted is cancelled.
class ScriptedFileChooser : public FileChooser
{
public:
    struct Request {
        QString caption;
        QString suggestedName; // save dialogs only
        QList<FileFilter> filters;
        bool save;
        QString defaultSuffix; // save dialogs only
    };

    QString ChooseFileToOpen(const QString& caption, const QList<FileFilter>& filters) override
    {
        requests.append({caption, QString(), filters, false, QString()});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    // The answer is the name as the dialog returns it, suffix and all.
    QString ChooseFileToSave(const QString& caption, const QString& suggestedName, const QList<FileFilter>& filters,
                             const QString& defaultSuffix) override
    {
        requests.append({caption, suggestedName, filters, true, defaultSuffix});
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<Request> requests;
    QStringList answers;
};
