#pragma once
#include <QStringList>

#include "framework/FileChooser.h"

// A FileChooser for tests: answers save questions with scripted paths (an
// empty path, or none left, is a cancel) and records the filters asked with.
class ScriptedFileChooser : public FileChooser
{
public:
    QString ChooseFileToOpen(const QString&, const QList<FileFilter>& filters) override
    {
        askedFilters.append(filters);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QString ChooseFileToSave(const QString&, const QString&, const QList<FileFilter>& filters) override
    {
        askedFilters.append(filters);
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }

    QStringList paths;
    QList<QList<FileFilter>> askedFilters;
};
