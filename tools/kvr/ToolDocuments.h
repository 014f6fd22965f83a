#pragma once
#include <QString>

#include <memory>

#include "framework/DocumentManager.h"
#include "framework/FileChooser.h"
#include "framework/RecentFileList.h"
#include "framework/SaveQuestion.h"
#include "graphs/GraphDoc.h"

class CKvrDoc;
class Document;
class DocumentTemplate;
class DownloadRunner;
class Prompter;
class SettingsCache;

// The file name the command line gave, as the answer to the program's file
// questions. Asked where to save, it answers with -o when one names a file;
// otherwise with the name the program suggests (the document's title) in
// the current folder, or in the folder -o names, but only when no file of
// that name exists: unless -o names the file, nothing is replaced.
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

// Where -o sends a new document: a file, or a folder to save the title's
// file name in. A target that is neither a regular file nor a folder (a
// device, a pipe) is refused before anything is downloaded.
struct OutputTarget {
    enum class Kind { File, Folder, Refused };
    Kind kind = Kind::Refused;
    QString path; // the file, with `extension` added when it had none; or the folder
};
OutputTarget ResolveOutputTarget(const QString& output, const QString& extension);
// Says why a refused target is refused.
void ShowRefusedOutput(const QString& output, Prompter& prompter);
// The folder a new document of `target` goes into ("." without -o).
QString TargetFolder(const OutputTarget& target);
// Whether a file as large as a full meter's document can be written in
// `folder` now: a probe file is written, flushed to disk and removed. False
// with the system's words in `reason` (a full disk, no permission, a path
// through a file).
bool CanWriteIn(const QString& folder, QString& reason);

// The document manager of one command, without windows: the program's
// readings template, the program's open and save with their messages. Its
// recent-file list lives in memory only, so the tool leaves the program's
// list alone. A document is never closed with the save question.
class ToolDocuments
{
public:
    ToolDocuments(SettingsCache& settings, Prompter& prompter, FileChooser& chooser,
                  DownloadRunner* download = nullptr);
    ~ToolDocuments();

    DocumentManager& Manager() { return m_manager; }
    const DocumentTemplate& Readings() const { return m_readings; }
    // Graph documents open from .kvg files; a new one is made from the
    // request set here.
    const DocumentTemplate& Graphs() const { return m_graphs; }
    void SetGraphRequest(const GraphRequest& request) { m_graphRequest = request; }

    // The readings document of a file as the program opens it. "-" is
    // standard input; it and a pipe are read to their end first, since a
    // document is loaded from bytes that are all there. Null when it did not
    // open; the message has been shown.
    // With `bytes`, also the file's bytes as they were read.
    const CKvrDoc* OpenReadings(const QString& file, QByteArray* bytes = nullptr);
    // The same for either kind of document: a .kvg file opens as a chart.
    const Document* OpenDocument(const QString& file, QByteArray* bytes = nullptr);

private:
    class NoSaveQuestion : public SaveQuestion
    {
    public:
        SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
    };

    const CKvrDoc* LoadStream(int descriptor, const QString& shownName, QByteArray* bytesRead);

    Prompter& m_prompter;
    NoSaveQuestion m_saveQuestion;
    RecentFileList m_recentFiles;
    DocumentManager m_manager;
    DocumentTemplate& m_readings;
    std::unique_ptr<Document> m_streamed;
    GraphRequest m_graphRequest;
    DocumentTemplate& m_graphs;
};
