/*
 * Drives a document manager through new, open, save, close and recent files, with real files in a
 * temporary folder and fakes that answer its dialogs and record its messages and window calls.
 * init builds a fresh manager with two document kinds before each test. The tests steer it through
 * shared members: flags make the factory, the new-document step or the window fail, and answer
 * lists feed the choosers. They then compare the manager's documents, the recorded calls and the
 * bytes on disk.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/DocumentWindows.h"
#include "framework/FileCommands.h"
#include "framework/RecentFileList.h"
#include "resources/CommandIds.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedSaveQuestion.h"
#include "framework/NoteDocument.h"

namespace {
// Seven fields split by line feeds, in the order templateStringFields checks: window title,
// document name (empty here), new-document name, filter name, extension, file type id and file
// type name. An empty field keeps its line feed, or the later ones would shift.
const char* const NoteTemplate = "Kelvora\n\nNote\nNote (*.note)\n.note\nKVR.Note\nNote";
const char* const SketchTemplate = "Kelvora\n\nSketch\nSketch (*.sketch)\n.sketch\nKVR.Sketch\nSketch";

// The shell's side, recorded.
class RecordingWindows : public DocumentWindows
{
public:
    bool OpenWindow(Document& d) override
    {
        // Recorded even when the open is made to fail, so a test can weigh this list against
        // closed.
        opened.append(&d);
        return openSucceeds;
    }
    void ActivateWindow(Document& d) override { activated.append(&d); }
    void TitleChanged(Document& d) override { retitled.append(d.GetTitle()); }
    void CloseWindows(Document& d) override { closed.append(&d); }

    bool openSucceeds = true;
    QList<Document*> opened, activated, closed;
    QStringList retitled;
};

class MemoryRecentStore : public RecentFileStore
{
public:
    QStringList LoadRecentFiles() const override { return stored; }
    void SaveRecentFiles(const QStringList& paths) override { stored = paths; }
    QStringList stored;
};

// A file that cannot be opened reads as empty, so only a comparison with non-empty bytes also
// proves that the file exists.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray NoteBytes(const QByteArray& text)
{
    // Format number 7 as four little-endian bytes, one length byte, then the text: "alpha" gives
    // 07 00 00 00 05 and five letters, ten bytes in all. The single length byte keeps this helper
    // to short texts.
    return QByteArray::fromHex("07000000") + char(text.size()) + text;
}
} // namespace

class TestDocumentManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void templateStringFields();
    void filterTexts_data();
    void filterTexts();

    void newDocumentIsKeptOnlyWhenItsStepSucceeds();
    void openPicksTheTemplateByExtension();
    void openingAnOpenFileActivatesIt();
    void failedOpenShowsOneMessage_data();
    void failedOpenShowsOneMessage();
    void openWithoutDocumentOrWindowShowsOneMessage_data();
    void openWithoutDocumentOrWindowShowsOneMessage();
    void openDialogOffersEveryKind();

    void saveAsOffersTheTitleWithTheExtension();
    void saveAsWritesOnlyTheNameChosen_data();
    void saveAsWritesOnlyTheNameChosen();
    void saveWritesToTheDocumentsFile();
    void saveIntoAFolderThatCannotExist();
    void saveThatFailsMidwayKeepsTheOldFile();

    void closeAsksOnlyWhenModified_data();
    void closeAsksOnlyWhenModified();
    void closeAllStopsAtCancel();

    void recentFilesKeepFiveNewestFirst();
    void fileCommandsAreGreyedWithoutADocument();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    NoteDocument* NewNote();

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedPrompter m_prompter;
    ScriptedFileChooser m_chooser;
    ScriptedSaveQuestion m_question;
    MemoryRecentStore m_recentStore;
    std::unique_ptr<RecentFileList> m_recent;
    RecordingWindows m_windows;
    // Works with the members above, so it is declared after them: members are destroyed in reverse
    // order.
    std::unique_ptr<DocumentManager> m_manager;
    // Borrowed: AddTemplate hands the templates to the manager, so both pointers hold only as long
    // as the manager that init built.
    DocumentTemplate* m_notes = nullptr;
    DocumentTemplate* m_sketches = nullptr;
    // Both flags are read when the note factory runs, not when it is registered, so a test can
    // change them between two documents.
    bool m_newSucceeds = true;
    bool m_factoryMakesNotes = true;
};

void TestDocumentManager::init()
{
    // Replacing the old folder object removes the last test's files, so none carry over.
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter = {};
    m_chooser = {};
    m_question = {};
    m_recentStore = {};
    m_windows = {};
    m_newSucceeds = true;
    m_factoryMakesNotes = true;
    // Made after the store was emptied, so the list starts without entries from the test before.
    m_recent = std::make_unique<RecentFileList>(&m_recentStore);
    m_manager = std::make_unique<DocumentManager>(m_prompter, m_chooser, m_question, *m_recent);
    // Notes are added before sketches on purpose: a file whose extension fits no kind goes to the
    // first template, which openPicksTheTemplateByExtension checks with the file "c".
    m_notes = &m_manager->AddTemplate(std::make_unique<DocumentTemplate>(
        NoteTemplate, [this]() -> std::unique_ptr<Document> {
            if (!m_factoryMakesNotes)
                return nullptr;
            return std::make_unique<NoteDocument>(m_newSucceeds);
        }));
    m_sketches = &m_manager->AddTemplate(std::make_unique<DocumentTemplate>(
        SketchTemplate, [] { return std::make_unique<NoteDocument>(); }));
    m_manager->SetWindows(&m_windows);
}

void TestDocumentManager::cleanup()
{
    // Ends the manager before the next init resets the fakes and replaces the folder and recent
    // list it was built on.
    m_manager.reset();
}

NoteDocument* TestDocumentManager::NewNote()
{
    // The cast holds because the note factory makes a NoteDocument or nothing, and a null result
    // stays null.
    return static_cast<NoteDocument*>(m_manager->NewDocument(*m_notes));
}

void TestDocumentManager::templateStringFields()
{
    const DocumentTemplate t("Kelvora\n\nKVR Document\nKVR Document (*.kvr)\n.kvr\nKVR.Document\nKVR Document", {});
    QCOMPARE(t.WindowTitle(), QString("Kelvora"));
    QCOMPARE(t.DocumentName(), QString());
    QCOMPARE(t.NewDocumentName(), QString("KVR Document"));
    QCOMPARE(t.FilterName(), QString("KVR Document (*.kvr)"));
    QCOMPARE(t.Extension(), QString(".kvr"));
    QCOMPARE(t.FileTypeId(), QString("KVR.Document"));
    QCOMPARE(t.FileTypeName(), QString("KVR Document"));
    QCOMPARE(t.Filter(), (FileFilter{"KVR Document (*.kvr)", {"*.kvr"}}));
    // Case is ignored when an extension is matched.
    QVERIFY(t.MatchesFile("/a/b.KVR"));
    QVERIFY(!t.MatchesFile("/a/b.kvg"));
    // The dot is part of the match: this name ends in the right letters but has no extension.
    QVERIFY(!t.MatchesFile("/a/kvr"));
    // The template was given an empty factory, which yields no document instead of being called.
    QCOMPARE(t.CreateDocument(), nullptr);
}

void TestDocumentManager::filterTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<FileFilter>>("filters");
    // Names and pattern lists alternate between bars, and semicolons part the patterns. The
    // semicolon inside the first name must not split that name.
    QTest::newRow("two kinds") << "Data Files (*.txt;*.cdf)|*.txt;*.cdf|All Files (*.*)|*.*||"
                               << QList<FileFilter>{{"Data Files (*.txt;*.cdf)", {"*.txt", "*.cdf"}},
                                                    {"All Files (*.*)", {"*.*"}}};
    QTest::newRow("one kind") << "Logbook Files (*.lbf)|*.lbf||"
                              << QList<FileFilter>{{"Logbook Files (*.lbf)", {"*.lbf"}}};
    QTest::newRow("empty") << "" << QList<FileFilter>{};
    QTest::newRow("name without patterns is dropped") << "Lonely" << QList<FileFilter>{};
}

void TestDocumentManager::filterTexts()
{
    QFETCH(QString, text);
    QFETCH(QList<FileFilter>, filters);
    QCOMPARE(ParseFileFilters(text), filters);
}

void TestDocumentManager::newDocumentIsKeptOnlyWhenItsStepSucceeds()
{
    NoteDocument* note = NewNote();
    QVERIFY(note);
    QCOMPARE(note->GetTitle(), QString("Untitled"));
    QCOMPARE(note->GetTemplate(), m_notes);
    // A new document gets its window at once, through the same call that the failing cases below
    // count.
    QCOMPARE(m_windows.opened, QList<Document*>{note});

    m_newSucceeds = false;
    QCOMPARE(NewNote(), nullptr);
    QCOMPARE(m_manager->Documents().size(), size_t(1));
    QCOMPARE(m_windows.opened.size(), 1); // no window for a failed document

    // A window that cannot be made takes its document with it.
    m_newSucceeds = true;
    m_windows.openSucceeds = false;
    QCOMPARE(NewNote(), nullptr);
    QCOMPARE(m_manager->Documents().size(), size_t(1));
    // Neither failure shows a message here, while the same missing window does when a file is
    // opened.
    QVERIFY(m_prompter.messages.isEmpty());
}

void TestDocumentManager::openPicksTheTemplateByExtension()
{
    WriteFile(Path("a.note"), NoteBytes("alpha"));
    // The upper-case extension must still find the sketch kind. Its factory makes a NoteDocument
    // too, so the same bytes can be read.
    WriteFile(Path("b.SKETCH"), NoteBytes("beta"));
    WriteFile(Path("c"), NoteBytes("gamma"));

    auto* a = static_cast<NoteDocument*>(m_manager->OpenDocumentFile(Path("a.note")));
    auto* b = static_cast<NoteDocument*>(m_manager->OpenDocumentFile(Path("b.SKETCH")));
    auto* c = static_cast<NoteDocument*>(m_manager->OpenDocumentFile(Path("c")));
    QVERIFY(a && b && c);
    QCOMPARE(a->GetTemplate(), m_notes);
    QCOMPARE(b->GetTemplate(), m_sketches);
    QCOMPARE(c->GetTemplate(), m_notes); // no known extension: the first kind
    QCOMPARE(a->note, QString("alpha"));
    QCOMPARE(a->GetTitle(), QString("a.note"));
    QCOMPARE(a->GetPathName(), Path("a.note"));
    QVERIFY(!a->IsModified());
    // Newest first, so the order is the reverse of the opening order above.
    QCOMPARE(m_recent->Entries(), (QStringList{Path("c"), Path("b.SKETCH"), Path("a.note")}));
    QCOMPARE(m_manager->DocumentsOf(*m_sketches), std::vector<Document*>{b});
}

void TestDocumentManager::openingAnOpenFileActivatesIt()
{
    WriteFile(Path("a.note"), NoteBytes("alpha"));
    Document* first = m_manager->OpenDocumentFile(Path("a.note"));
    QVERIFY(first);
    // The same file under another spelling: the extra "/./" must not lead to a second copy of the
    // document.
    QCOMPARE(m_manager->OpenDocumentFile(m_dir->path() + "/./a.note"), first);
    QCOMPARE(m_manager->Documents().size(), size_t(1));
    QCOMPARE(m_windows.activated, QList<Document*>{first});
}

void TestDocumentManager::failedOpenShowsOneMessage_data()
{
    const QString readError = "Unable to read %1.  The file is damaged or is not a document of this program.";
    QTest::addColumn<QString>("what"); // "missing", "folder" or "file"
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("text");
    // Only a file that cannot be opened at all comes with a reason in the detail; one that opens
    // but cannot be read has none.
    QTest::addColumn<bool>("hasReason");
    QTest::newRow("missing") << "missing" << QByteArray() << "Unable to open %1." << true;
    QTest::newRow("a folder") << "folder" << QByteArray() << "Unable to open %1." << true;
    // Seven of the ten bytes: the number and the length are whole, but the length promises five
    // letters and only "al" follows.
    QTest::newRow("cut short") << "file" << NoteBytes("alpha").left(7) << readError << false;
    QTest::newRow("empty") << "file" << QByteArray() << readError << false;
    // Number 8 and an empty text: the file is complete, so only the refused number can make it
    // fail.
    QTest::newRow("other format") << "file" << QByteArray::fromHex("0800000000")
                                  << "%1 was written in a format that this version of Kelvora cannot read." << false;
}

void TestDocumentManager::failedOpenShowsOneMessage()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, contents);
    QFETCH(QString, text);
    QFETCH(bool, hasReason);
    const QString path = Path("bad.note");
    // The "missing" row creates nothing, so the path stays without a file.
    if (what == "file")
        WriteFile(path, contents);
    if (what == "folder")
        QVERIFY(QDir(m_dir->path()).mkdir("bad.note"));
    m_recent->Add(path); // a recent file that went bad leaves the list

    QCOMPARE(m_manager->OpenDocumentFile(path), nullptr);
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].icon, PromptIcon::Warning);
    QCOMPARE(m_prompter.messages[0].text, text.arg(path));
    QCOMPARE(!m_prompter.messages[0].detail.isEmpty(), hasReason);
    QVERIFY(m_manager->Documents().empty());
    QVERIFY(m_windows.opened.isEmpty());
    QVERIFY(m_recent->Entries().isEmpty());
}

void TestDocumentManager::openWithoutDocumentOrWindowShowsOneMessage_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("factory makes no document") << "factory";
    QTest::newRow("no window") << "window";
    QTest::newRow("no kind of document") << "kind";
}

void TestDocumentManager::openWithoutDocumentOrWindowShowsOneMessage()
{
    // The file itself is good: only the program fails to open it.
    QFETCH(QString, failure);
    const QString path = Path("good.note");
    WriteFile(path, NoteBytes("alpha"));
    // Put there so the last check can tell an untouched list from one that was emptied or added
    // to.
    m_recent->Add(Path("older.note"));
    m_factoryMakesNotes = failure != "factory";
    m_windows.openSucceeds = failure != "window";
    // A second manager without templates, sharing the same fakes and recent list, so the checks
    // below serve either manager.
    DocumentManager noKinds(m_prompter, m_chooser, m_question, *m_recent);
    DocumentManager& manager = failure == "kind" ? noKinds : *m_manager;

    QCOMPARE(manager.OpenDocumentFile(path), nullptr);
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].icon, PromptIcon::Warning);
    QCOMPARE(m_prompter.messages[0].text, QString("Unable to open %1.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(manager.Documents().empty());
    // The refused window is recorded as opened, so that row passes only if the manager also closes
    // it. Without a document no window is asked for and both lists stay empty.
    QCOMPARE(m_windows.opened.size(), m_windows.closed.size()); // no window left behind
    QCOMPARE(m_recent->Entries(), QStringList{Path("older.note")}); // never opened, so not recent
}

void TestDocumentManager::openDialogOffersEveryKind()
{
    WriteFile(Path("a.sketch"), NoteBytes("alpha"));
    // A chooser with no scripted answer acts as a cancelled dialog. The request is still recorded,
    // which is why the second one has index 1 below.
    QCOMPARE(m_manager->OpenWithDialog(), nullptr); // cancelled
    m_chooser.answers = {Path("a.sketch")};
    Document* opened = m_manager->OpenWithDialog();
    QVERIFY(opened);
    QCOMPARE(opened->GetTemplate(), m_sketches);
    QCOMPARE(m_chooser.requests.size(), 2);
    QCOMPARE(m_chooser.requests[1].caption, QString("Open"));
    // The kinds stand in the order they were added, with the catch-all entry last.
    QCOMPARE(m_chooser.requests[1].filters,
             (QList<FileFilter>{{"Note (*.note)", {"*.note"}}, {"Sketch (*.sketch)", {"*.sketch"}},
                                {"All Files (*.*)", {"*.*"}}}));
    QVERIFY(m_prompter.messages.isEmpty());
}

void TestDocumentManager::saveAsOffersTheTitleWithTheExtension()
{
    NoteDocument* note = NewNote();
    // A slash, a backslash and a null character cannot be part of a file name, so each becomes an
    // underscore; brackets, commas of the date and the plus sign stay. "S1/2" is offered as
    // "S1_2".
    note->SetTitle(QString("(S1/2\\3") + QChar(0) + "4)[03-15-2000][AM_11+35]");
    note->note = "text";
    note->SetModifiedFlag();

    QVERIFY(!m_manager->Save(*note)); // no file yet: Save As, cancelled
    QVERIFY(note->IsModified());
    QCOMPARE(m_chooser.requests.last().caption, QString("Save As"));
    QCOMPARE(m_chooser.requests.last().suggestedName, QString("(S1_2_3_4)[03-15-2000][AM_11+35].note"));
    QCOMPARE(m_chooser.requests.last().filters.first(), m_notes->Filter());
    // The suffix goes to the chooser without the dot that the template's extension carries.
    QCOMPARE(m_chooser.requests.last().defaultSuffix, QString("note"));

    m_chooser.answers = {Path("saved.note")};
    QVERIFY(m_manager->SaveAs(*note));
    QCOMPARE(note->GetPathName(), Path("saved.note"));
    QCOMPARE(note->GetTitle(), QString("saved.note"));
    QVERIFY(!note->IsModified());
    QCOMPARE(Contents(Path("saved.note")), NoteBytes("text"));
    // One entry only: the windows hear of the title that the save gave, not of the SetTitle call
    // above.
    QCOMPARE(m_windows.retitled, QStringList{"saved.note"});
    QCOMPARE(m_recent->Entries(), QStringList{Path("saved.note")});

    // Save As again starts from the document's own file.
    QVERIFY(!m_manager->SaveAs(*note));
    // Now the full path is offered, where the first request had only a name made from the title.
    QCOMPARE(m_chooser.requests.last().suggestedName, Path("saved.note"));
}

void TestDocumentManager::saveAsWritesOnlyTheNameChosen_data()
{
    QTest::addColumn<QString>("chosen");
    // A chooser without a dialog may return a name without the extension;
    // the file with the extension was never asked about.
    QTest::newRow("no extension") << "today";
    QTest::newRow("ends in a dot") << "today.";
    QTest::newRow("another extension") << "today.bak";
}

void TestDocumentManager::saveAsWritesOnlyTheNameChosen()
{
    QFETCH(QString, chosen);
    const QByteArray old = NoteBytes("yesterday");
    // The file at risk: if the extension were added after the choice, the save would overwrite it
    // without a question.
    WriteFile(Path("today.note"), old);
    NoteDocument* note = NewNote();
    note->note = "today";
    note->SetModifiedFlag();
    m_chooser.answers = {Path(chosen)};
    QVERIFY(m_manager->SaveAs(*note));
    QCOMPARE(note->GetPathName(), Path(chosen));
    QCOMPARE(Contents(Path(chosen)), NoteBytes("today"));
    QCOMPARE(Contents(Path("today.note")), old);
    // The full listing shows that no third file was made. entryList sorts by name, so the chosen
    // name comes before "today.note" in each row.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({chosen, "today.note"}));
}

void TestDocumentManager::saveWritesToTheDocumentsFile()
{
    WriteFile(Path("a.note"), NoteBytes("alpha"));
    auto* note = static_cast<NoteDocument*>(m_manager->OpenDocumentFile(Path("a.note")));
    QVERIFY(note);
    note->note = "changed";
    note->SetModifiedFlag();
    QVERIFY(m_manager->Save(*note));
    // A document that has a path is saved there without a dialog; only one without a path goes
    // through Save As.
    QVERIFY(m_chooser.requests.isEmpty());
    QVERIFY(!note->IsModified());
    QCOMPARE(Contents(Path("a.note")), NoteBytes("changed"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"a.note"}); // no temporary left
}

void TestDocumentManager::saveIntoAFolderThatCannotExist()
{
    // A folder under a regular file cannot be made, not even by root.
    WriteFile(Path("plain"), "x");
    NoteDocument* note = NewNote();
    note->SetModifiedFlag();
    m_chooser.answers = {Path("plain/sub/new.note")};
    QVERIFY(!m_manager->SaveAs(*note));
    QCOMPARE(m_prompter.messages.size(), 1);
    QCOMPARE(m_prompter.messages[0].icon, PromptIcon::Warning);
    QCOMPARE(m_prompter.messages[0].text,
             QString("Unable to save %1.  The previous file, if any, is unchanged.").arg(Path("plain/sub/new.note")));
    QVERIFY(!m_prompter.messages[0].detail.isEmpty());
    // A failed Save As leaves the document as it was: still modified, without a path, under its
    // old title and absent from the recent files.
    QVERIFY(note->IsModified());
    QCOMPARE(note->GetPathName(), QString());
    QCOMPARE(note->GetTitle(), QString("Untitled"));
    QVERIFY(m_recent->Entries().isEmpty());
}

void TestDocumentManager::saveThatFailsMidwayKeepsTheOldFile()
{
    const QByteArray old = NoteBytes("the old contents");
    WriteFile(Path("a.note"), old);
    auto* note = static_cast<NoteDocument*>(m_manager->OpenDocumentFile(Path("a.note")));
    QVERIFY(note);
    // Far more letters than the limit of 4096 below lets through, so the write has to fail part
    // way.
    note->note = QString(100000, 'n');
    note->SetModifiedFlag();
    // Starts as true, so only the failed Save can turn it false.
    bool saved = true;
    {
        // The limit ends with this block, because the second save at the end needs the room back.
        const FileSizeLimit limit(4096);
        saved = m_manager->Save(*note);
    }
    QVERIFY(!saved);
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY(m_prompter.messages[0].text.startsWith("Unable to save "));
    // The system's reason, not a bare "Unknown error" from a short write.
    QVERIFY(!m_prompter.messages[0].detail.isEmpty());
    QVERIFY(m_prompter.messages[0].detail != "Unknown error");
    QVERIFY(note->IsModified());
    // The old bytes are whole and nothing lies beside them, so the failed write neither touched
    // the file nor left a partial one.
    QCOMPARE(Contents(Path("a.note")), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"a.note"});

    // Once there is room again the same save goes through.
    QVERIFY(m_manager->Save(*note));
    QVERIFY(!note->IsModified());
}

void TestDocumentManager::closeAsksOnlyWhenModified_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<SaveChoice>>("answers");
    QTest::addColumn<QString>("saveTo"); // the Save As answer, if asked
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("unmodified") << false << QList<SaveChoice>{} << QString() << true << false;
    QTest::newRow("cancel keeps it") << true << QList<SaveChoice>{SaveChoice::Cancel} << QString() << false << false;
    QTest::newRow("no drops the changes") << true << QList<SaveChoice>{SaveChoice::Discard} << QString() << true
                                          << false;
    // A new document has no path, so the Save answer leads on to Save As, which takes "kept.note"
    // from the chooser.
    QTest::newRow("yes saves first") << true << QList<SaveChoice>{SaveChoice::Save} << "kept.note" << true << true;
    // With no name scripted, Save As is cancelled and that cancels the close as well; otherwise
    // the changes would be lost.
    QTest::newRow("yes, then Save As cancelled") << true << QList<SaveChoice>{SaveChoice::Save} << QString()
                                                 << false << false;
}

void TestDocumentManager::closeAsksOnlyWhenModified()
{
    QFETCH(bool, modified);
    QFETCH(QList<SaveChoice>, answers);
    QFETCH(QString, saveTo);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    NoteDocument* note = NewNote();
    note->SetModifiedFlag(modified);
    m_question.answers = answers;
    // Left without an answer, the chooser cancels, as the last row needs.
    if (!saveTo.isEmpty())
        m_chooser.answers = {Path(saveTo)};

    QCOMPARE(m_manager->Close(*note), closed);
    // Asked once for a modified document and not at all for an unmodified one.
    QCOMPARE(m_question.questions, modified ? QStringList{"Save changes to Untitled?"} : QStringList{});
    QCOMPARE(m_manager->Documents().empty(), closed);
    QCOMPARE(m_windows.closed.size(), closed ? 1 : 0);
    QCOMPARE(QFile::exists(Path("kept.note")), written);
}

void TestDocumentManager::closeAllStopsAtCancel()
{
    NoteDocument* first = NewNote();
    NoteDocument* second = NewNote();
    first->SetModifiedFlag();
    second->SetModifiedFlag();
    m_question.answers = {SaveChoice::Discard, SaveChoice::Cancel};
    QVERIFY(!m_manager->CloseAll());
    // The first document was answered with Discard, yet it is still here: the cancel at the second
    // one keeps them both.
    QCOMPARE(m_manager->Documents().size(), size_t(2));

    m_question.answers = {SaveChoice::Discard, SaveChoice::Discard};
    QVERIFY(m_manager->CloseAll());
    QVERIFY(m_manager->Documents().empty());
}

void TestDocumentManager::recentFilesKeepFiveNewestFirst()
{
    // Six files into five places: f1 drops out and f6 to f2 remain. Adding f3 again then moves it
    // to the front instead of listing it twice.
    for (int i = 1; i <= 6; ++i)
        m_recent->Add(Path(QString("f%1.note").arg(i)));
    m_recent->Add(Path("f3.note"));
    const QStringList expected{Path("f3.note"), Path("f6.note"), Path("f5.note"), Path("f4.note"), Path("f2.note")};
    QCOMPARE(m_recent->Entries(), expected);
    // The store already holds the new order, without a separate call to save it.
    QCOMPARE(m_recentStore.stored, expected);

    // Read back in the next run: duplicates, blanks and extras are dropped.
    MemoryRecentStore next;
    // Eight entries: the blank and the second "x" go, which leaves six, and the limit of five then
    // cuts "e".
    next.stored = {"", Path("x"), Path("x"), Path("a"), Path("b"), Path("c"), Path("d"), Path("e")};
    const RecentFileList loaded(&next);
    QCOMPARE(loaded.Entries(), (QStringList{Path("x"), Path("a"), Path("b"), Path("c"), Path("d")}));

    m_recent->Remove(Path("f6.note"));
    // Five less one, and the removal has reached the store too.
    QCOMPARE(m_recentStore.stored.size(), 4);
}

void TestDocumentManager::fileCommandsAreGreyedWithoutADocument()
{
    Document* active = nullptr;
    // The lambda captures active by reference, so the assignment further down changes the answers
    // without new FileCommands.
    FileCommands commands(*m_manager, [&] { return active; });
    QCOMPARE(commands.QueryCommand(CommandId::FileOpen), CommandState::Enabled);
    QCOMPARE(commands.QueryCommand(CommandId::FileSave), CommandState::Disabled);
    QCOMPARE(commands.QueryCommand(CommandId::RecentFileFirst), CommandState::Disabled);
    // Not handled, rather than disabled: a route stops at a disabled answer, so this leaves the
    // command to a later target.
    QCOMPARE(commands.QueryCommand(CommandId::FileNew), CommandState::NotHandled);

    WriteFile(Path("a.note"), NoteBytes("alpha"));
    m_recent->Add(Path("a.note"));
    QCOMPARE(commands.QueryCommand(CommandId::RecentFileFirst), CommandState::Enabled);
    // One recent file fills only the first slot; the next slot has no file and stays grey.
    QCOMPARE(commands.QueryCommand(Offset(CommandId::RecentFileFirst, 1)), CommandState::Disabled);
    commands.OnCommand(CommandId::RecentFileFirst);
    QCOMPARE(m_manager->Documents().size(), size_t(1));

    active = m_manager->Documents().front();
    QCOMPARE(commands.QueryCommand(CommandId::FileClose), CommandState::Enabled);
    // The document was only read, so it is unmodified and closes without a question.
    commands.OnCommand(CommandId::FileClose);
    QVERIFY(m_manager->Documents().empty());
}

// A main without a GUI is enough, since the windows and dialogs here are fakes.
QTEST_GUILESS_MAIN(TestDocumentManager)
#include "test_document_manager.moc"
