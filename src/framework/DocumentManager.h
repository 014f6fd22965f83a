#pragma once
#include <memory>
#include <vector>

#include <QString>

class Document;
class DocumentTemplate;
class DocumentWindows;
class FileChooser;
class Prompter;
class RecentFileList;
class SaveQuestion;
struct FileOutcome;

// Owns every open document and carries out New, Open, Save, Save As and
// Close with their dialogs, questions and error messages. Windows are the
// shell's: it installs DocumentWindows, and without them documents simply
// have no windows (tools, tests).
class DocumentManager
{
public:
    DocumentManager(Prompter& prompter, FileChooser& chooser, SaveQuestion& saveQuestion, RecentFileList& recentFiles);
    ~DocumentManager();
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;

    // The first template added also opens files of no known extension.
    DocumentTemplate& AddTemplate(std::unique_ptr<DocumentTemplate> documentTemplate);
    const std::vector<std::unique_ptr<DocumentTemplate>>& Templates() const { return m_templates; }
    void SetWindows(DocumentWindows* windows) { m_windows = windows; }

    // A new document of the kind; null when its new-document step or its
    // window failed (whatever went wrong has been shown).
    Document* NewDocument(const DocumentTemplate& documentTemplate);
    // Opens a file by its extension; a file that is open already is brought
    // to the front. Null when it could not be opened: no kind, no document
    // from the factory, a failed load or no window; each shown once.
    Document* OpenDocumentFile(const QString& path);
    // The Open dialog, offering every kind of document; null when cancelled.
    Document* OpenWithDialog();
    Document* OpenRecentFile(int index);

    // Save writes to the document's file, or asks for one like Save As.
    // False when it was cancelled or failed; the document then stays modified.
    bool Save(Document& document);
    bool SaveAs(Document& document);

    // Asks whether to save a modified document; false when the user chose
    // Cancel or the save failed.
    bool SaveModified(Document& document);
    // SaveModified, then destroys the document and its windows. False when
    // it stays open.
    bool Close(Document& document);
    // Closes every document (the program's exit); false, with all of them
    // still open, when one was kept.
    bool CloseAll();

    std::vector<Document*> Documents() const;
    std::vector<Document*> DocumentsOf(const DocumentTemplate& documentTemplate) const;
    RecentFileList& RecentFiles() const { return m_recentFiles; }

private:
    const DocumentTemplate* TemplateForFile(const QString& path) const;
    Document* FindOpen(const QString& path) const;
    Document* Adopt(std::unique_ptr<Document> document);
    void Destroy(Document& document);
    bool DoSave(Document& document, const QString& path);
    void ShowFileError(const FileOutcome& outcome, const QString& path);

    Prompter& m_prompter;
    FileChooser& m_chooser;
    SaveQuestion& m_saveQuestion;
    RecentFileList& m_recentFiles;
    DocumentWindows* m_windows = nullptr;
    std::vector<std::unique_ptr<DocumentTemplate>> m_templates;
    std::vector<std::unique_ptr<Document>> m_documents;
};

// The message for a failed read or write of a document file, once, with the
// system's reason as its detail. `shownName` is the file as the user knows it.
void ShowDocumentFileError(Prompter& prompter, const FileOutcome& outcome, const QString& shownName);
