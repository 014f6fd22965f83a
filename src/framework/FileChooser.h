#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One line of a file dialog's type list: "KVR Document (*.kvr)" showing
// the files that match "*.kvr".
struct FileFilter {
    QString Name;
    QStringList Patterns;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The filters of a filter text "Name|pattern;pattern|Name|pattern||", the
// form the string table keeps them in.
QList<FileFilter> ParseFileFilters(const QString& filterText);

// Every question for a file name goes through a FileChooser, so that file
// commands can be tested without dialogs. An empty result means the user
// cancelled.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    virtual QString ChooseFileToOpen(const QString& caption, const QList<FileFilter>& filters) = 0;
    // `suggestedName` is offered as the file name (a bare name or a path).
    // `defaultSuffix` ("kvr", no dot) goes behind a name typed without one
    // before the chooser asks whether to replace an existing file, so the
    // question is about the name returned. Callers write to exactly that
    // name and add nothing to it.
    virtual QString ChooseFileToSave(const QString& caption, const QString& suggestedName,
                                     const QList<FileFilter>& filters, const QString& defaultSuffix = QString()) = 0;
};

// `name` with ".suffix" behind it when its file name has no dot, the rule by
// which the file dialog adds a default suffix, for choosers without one.
QString WithDefaultSuffix(const QString& name, const QString& suffix);
