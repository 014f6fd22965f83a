#pragma once
#include <QString>

#include "framework/DocumentManager.h"
#include "framework/FileChooser.h"
#include "framework/RecentFileList.h"
#include "framework/SaveQuestion.h"
#include "graphs/GraphDoc.h"

class DocumentTemplate;
class DownloadRunner;
class Prompter;
class SettingsCache;

// The file name the command line gave, as the answer to the program's file
// questions. Asked where to save, it answers with -o when one was given;
// otherwise with the name the program suggests (the document's title), but
// only when no file of that name exists: without -o nothing is replaced.
class ArgumentFileChooser : public FileChooser
{
public:
    ArgumentFileChooser(const QString& output, Prompter& prompter) : m_output(output), m_prompter(prompter) {}

    QString ChooseFileToOpen(const QString&, const QList<FileFilter>&) override { return QString(); }
    QString ChooseFileToSave(const QString& caption, const QString& suggestedName, const QList<FileFilter>& filters,
                             const QString& defaultSuffix) override;

private:
    QString m_output;
    Prompter& m_prompter;
};

// The document manager of one command, without windows: the program's
// readings template, the program's open and save with their messages. Its
// recent-file list lives in memory only, so the tool leaves the program's
// list alone. A document is never closed with the save question.
class ToolDocuments
{
public:
    ToolDocuments(SettingsCache& settings, Prompter& prompter, FileChooser& chooser,
                  DownloadRunner* download = nullptr);

    DocumentManager& Manager() { return m_manager; }
    const DocumentTemplate& Readings() const { return m_readings; }
    // Graph documents open from .kvg files; a new one is made from the
    // request set here.
    const DocumentTemplate& Graphs() const { return m_graphs; }
    void SetGraphRequest(const GraphRequest& request) { m_graphRequest = request; }

private:
    class NoSaveQuestion : public SaveQuestion
    {
    public:
        SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    };

    NoSaveQuestion m_saveQuestion;
    RecentFileList m_recentFiles;
    DocumentManager m_manager;
    DocumentTemplate& m_readings;
    GraphRequest m_graphRequest;
    DocumentTemplate& m_graphs;
};
