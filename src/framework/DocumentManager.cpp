/*
 * Carries documents from creation or loading through saving to destruction. New and Open build a
 * document outside m_documents, set its template and fill it, then hand it to Adopt, which stores
 * it and asks for its window; Close and CloseAll end in Destroy. Save and SaveAs meet in DoSave,
 * which updates the path, modified flag, recent files and title after a successful write. With no
 * DocumentWindows installed, the window steps are skipped.
 */
#include "framework/DocumentManager.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "framework/Document.h"
#include "framework/DocumentFile.h"
#include "framework/DocumentTemplate.h"
#include "framework/DocumentWindows.h"
#include "framework/FileChooser.h"
#include "framework/Prompter.h"
#include "framework/RecentFileList.h"
#include "framework/SaveQuestion.h"
#include "framework/Text.h"

namespace {
// Two spellings of one file must compare equal, so links and ".." are resolved. canonicalFilePath
// is empty for a file that does not exist, such as one deleted while its document is open; the
// absolute path then stands in.
QString SamePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A title as a file name. Titles carry the meter's serial number: path
// separators would make the name point elsewhere, control characters would
// cut it short.
QString FileNameFromTitle(QString title, const QString& extension)
{
    // With extension ".kvr", the title "12/34" becomes "12_34.kvr", while "Day.KVR" stays as it is
    // because the ending is compared without regard to case.
    for (QChar& c : title) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    }
    if (!extension.isEmpty() && !title.endsWith(extension, Qt::CaseInsensitive))
        title += extension;
    return title;
}
} // namespace

DocumentManager::DocumentManager(Prompter& prompter, FileChooser& chooser, SaveQuestion& saveQuestion,
                                 RecentFileList& recentFiles)
    : m_prompter(prompter), m_chooser(chooser), m_saveQuestion(saveQuestion), m_recentFiles(recentFiles)
{
}

// Defined here because the vectors of unique_ptr need the complete types to delete their elements.
// m_documents is declared after m_templates and so goes first, while the templates its documents
// point to still exist.
DocumentManager::~DocumentManager() = default;

DocumentTemplate& DocumentManager::AddTemplate(std::unique_ptr<DocumentTemplate> documentTemplate)
{
    // The template lives on the heap, so the returned reference and the documents' template
    // pointers stay valid when the vector grows.
    m_templates.push_back(std::move(documentTemplate));
    return *m_templates.back();
}

Document* DocumentManager::Adopt(std::unique_ptr<Document> document)
{
    m_documents.push_back(std::move(document));
    Document& adopted = *m_documents.back();
    // Installed only now, so flag changes made while the document was being created or loaded are
    // not reported to windows that do not exist yet.
    adopted.SetModifiedObserver([this](Document& changed) {
        if (m_windows)
            m_windows->ModifiedChanged(changed);
    });
    // The document is already in the list here; Destroy takes it out again and has any windows
    // closed, so the caller's pointer would dangle and null is returned instead.
    if (m_windows && !m_windows->OpenWindow(adopted)) {
        Destroy(adopted);
        return nullptr;
    }
    return &adopted;
}

// Windows close first, while the document they show is still alive. The erase deletes the
// document, so the caller's reference is dead afterwards.
void DocumentManager::Destroy(Document& document)
{
    if (m_windows)
        m_windows->CloseWindows(document);
    const auto it = std::find_if(m_documents.begin(), m_documents.end(),
                                 [&](const std::unique_ptr<Document>& d) { return d.get() == &document; });
    if (it != m_documents.end())
        m_documents.erase(it);
}

Document* DocumentManager::NewDocument(const DocumentTemplate& documentTemplate)
{
    std::unique_ptr<Document> document = documentTemplate.CreateDocument();
    if (!document)
        return nullptr;
    // Set before OnNewDocument so that an override can already ask for its template.
    document->m_template = &documentTemplate;
    if (!document->OnNewDocument())
        return nullptr;
    // A title set by OnNewDocument is kept.
    if (document->GetTitle().isEmpty())
        document->SetTitle(Text(TextId::DocumentUntitled));
    return Adopt(std::move(document));
}

// The earliest added match wins, so the order of AddTemplate calls matters when extensions
// overlap. Null means that there are no templates at all.
const DocumentTemplate* DocumentManager::TemplateForFile(const QString& path) const
{
    for (const auto& documentTemplate : m_templates) {
        if (documentTemplate->MatchesFile(path))
            return documentTemplate.get();
    }
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

Document* DocumentManager::FindOpen(const QString& path) const
{
    const QString wanted = SamePath(path);
    for (const auto& document : m_documents) {
        // Documents never saved have no path and cannot match.
        if (!document->GetPathName().isEmpty() && SamePath(document->GetPathName()) == wanted)
            return document.get();
    }
    return nullptr;
}

Document* DocumentManager::OpenDocumentFile(const QString& path)
{
    if (Document* open = FindOpen(path)) {
        if (m_windows)
            m_windows->ActivateWindow(*open);
        return open;
    }
    // Every way this can fail is shown once: on the command line a silent
    // failure would end the program without a word.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const FileOutcome notOpened{FileOutcome::Kind::OpenFailed, {}};
    const DocumentTemplate* documentTemplate = TemplateForFile(path);
    std::unique_ptr<Document> document = documentTemplate ? documentTemplate->CreateDocument() : nullptr;
    if (!document) {
        ShowFileError(notOpened, absolute);
        return nullptr;
    }
    document->m_template = documentTemplate;

    const FileOutcome outcome = LoadDocumentFile(*document, absolute);
    // The partial load was never adopted, so returning here destroys it, and the entry that failed
    // to load leaves the recent files.
    if (!outcome.Ok()) {
        ShowFileError(outcome, absolute);
        m_recentFiles.Remove(absolute);
        return nullptr;
    }
    // Path and flag are settled before Adopt, so the window opens with the file name as title and
    // an unmodified document.
    document->SetPathName(absolute);
    document->SetModifiedFlag(false);
    Document* opened = Adopt(std::move(document));
    if (!opened) {
        ShowFileError(notOpened, absolute);
        return nullptr;
    }
    m_recentFiles.Add(absolute);
    return opened;
}

Document* DocumentManager::OpenWithDialog()
{
    QList<FileFilter> filters;
    for (const auto& documentTemplate : m_templates)
        filters.append(documentTemplate->Filter());
    filters.append(FileFilter{Text(TextId::AllFilesFilter), {"*.*"}});
    const QString path = m_chooser.ChooseFileToOpen(Text(TextId::OpenDialogCaption), filters);
    return path.isEmpty() ? nullptr : OpenDocumentFile(path);
}

Document* DocumentManager::OpenRecentFile(int index)
{
    // A local copy: OpenDocumentFile adds to or removes from the recent files while still using
    // the path passed to it by reference.
    const QStringList entries = m_recentFiles.Entries();
    if (index < 0 || index >= entries.size())
        return nullptr;
    return OpenDocumentFile(entries[index]);
}

bool DocumentManager::Save(Document& document)
{
    if (document.GetPathName().isEmpty())
        return SaveAs(document);
    return DoSave(document, document.GetPathName());
}

bool DocumentManager::SaveAs(Document& document)
{
    const DocumentTemplate* documentTemplate = document.GetTemplate();
    // The dot is included: FileNameFromTitle needs ".kvr", the chooser gets "kvr" through mid(1).
    // Without a template both are empty and only the all-files filter is offered.
    const QString extension = documentTemplate ? documentTemplate->Extension() : QString();
    QList<FileFilter> filters;
    if (documentTemplate)
        filters.append(documentTemplate->Filter());
    filters.append(FileFilter{Text(TextId::AllFilesFilter), {"*.*"}});

    const QString suggested = document.GetPathName().isEmpty() ? FileNameFromTitle(document.GetTitle(), extension)
                                                               : document.GetPathName();
    // The chooser adds the extension to a bare name before it asks about
    // replacing a file; adding it here would write to a name never asked about.
    const QString path = m_chooser.ChooseFileToSave(Text(TextId::SaveAsDialogCaption), suggested, filters,
                                                    extension.mid(1));
    if (path.isEmpty())
        return false;
    return DoSave(document, QFileInfo(path).absoluteFilePath());
}

bool DocumentManager::DoSave(Document& document, const QString& path)
{
    const FileOutcome outcome = SaveDocumentFile(document, path);
    // Incomplete also ends here, without a message: the file has been written, but the document
    // keeps its old path and its modified flag, so closing it asks again.
    if (!outcome.Ok()) {
        ShowFileError(outcome, path);
        return false;
    }
    // After Save As the document belongs to the new file. SetPathName also changes the title, so
    // TitleChanged has to come later.
    document.SetPathName(path);
    document.SetModifiedFlag(false);
    m_recentFiles.Add(path);
    if (m_windows)
        m_windows->TitleChanged(document);
    return true;
}

void DocumentManager::ShowFileError(const FileOutcome& outcome, const QString& path)
{
    ShowDocumentFileError(m_prompter, outcome, QDir::toNativeSeparators(path));
}

void ShowDocumentFileError(Prompter& prompter, const FileOutcome& outcome, const QString& shownName)
{
    TextId text = TextId::DocumentReadFailed;
    switch (outcome.kind) {
    case FileOutcome::Kind::Ok:
    case FileOutcome::Kind::Incomplete: return; // the document has told the user
    case FileOutcome::Kind::OpenFailed: text = TextId::DocumentOpenFailed; break;
    case FileOutcome::Kind::ReadFailed: text = TextId::DocumentReadFailed; break;
    case FileOutcome::Kind::UnsupportedFormat: text = TextId::DocumentFormatUnsupported; break;
    case FileOutcome::Kind::OutOfMemory: text = TextId::DocumentTooLarge; break;
    case FileOutcome::Kind::TooLarge: text = TextId::DocumentBeyondReadLimit; break;
    case FileOutcome::Kind::WriteFailed: text = TextId::DocumentSaveFailed; break;
    }
    prompter.Warning(Text(text).arg(shownName), outcome.reason);
}

bool DocumentManager::SaveModified(Document& document)
{
    if (!document.IsModified())
        return true;
    // Save passes on its own result: cancelling the file dialog or failing to write counts as
    // Cancel, and the document stays open.
    switch (m_saveQuestion.AskToSave(Text(TextId::SaveChangesQuestion).arg(document.GetTitle()))) {
    case SaveChoice::Save: return Save(document);
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
    }
    return false;
}

bool DocumentManager::Close(Document& document)
{
    if (!SaveModified(document))
        return false;
    Destroy(document);
    return true;
}

bool DocumentManager::CloseAll()
{
    // All questions come before the first Destroy. With three documents, Cancel at the third
    // leaves all three open, though the first may have been saved by then. A Discard is not
    // remembered, so the next attempt asks again.
    for (const auto& document : m_documents) {
        if (!SaveModified(*document))
            return false;
    }
    // Destroy shrinks the list by one each time, which ends the loop.
    while (!m_documents.empty())
        Destroy(*m_documents.back());
    return true;
}

// A snapshot of pointers that the manager still owns; each one is valid only until its document is
// closed.
std::vector<Document*> DocumentManager::Documents() const
{
    std::vector<Document*> documents;
    for (const auto& document : m_documents)
        documents.push_back(document.get());
    return documents;
}

std::vector<Document*> DocumentManager::DocumentsOf(const DocumentTemplate& documentTemplate) const
{
    std::vector<Document*> documents;
    for (const auto& document : m_documents) {
        // Compared by address: an equal template string in another object does not match.
        if (document->GetTemplate() == &documentTemplate)
            documents.push_back(document.get());
    }
    return documents;
}
