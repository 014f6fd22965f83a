// The readings history in the program, through command ids: every download
// kept as it arrives, the setting that turns it off, "Add To History",
// "Open History..." with its dialog, and a history that cannot be used,
// said once without losing the download.
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QStatusBar>

#include "app/AppFixture.h"
#include "dialogs/OpenHistoryDlg.h"
#include "framework/DocumentManager.h"
#include "history/HistoryDocument.h"
#include "history/HistoryFixture.h"
#include "history/SqliteHistory.h"
#include "resources/CommandIds.h"

namespace {
// An empty result means that no message is showing, either because none was set or because it was
// cleared.
QString StatusText(AppFixture& f)
{
    return f.Frame().statusBar()->currentMessage();
}

// A file that cannot be opened reads as empty, so a comparison with an empty array also passes
// where there is no file. The "its folder is a file" row relies on that.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A history of one meter, KV0000001, with two readings a day from 2025-12-30 to 2027-01-02.
void MakeHistory(const QString& path, const QString& name = QString())
{
    // 369 days counted from 2025-12-30 end on 2027-01-02: 2 days in 2025, 365 in 2026 and 2 in
    // 2027. At two readings a day that makes the 738 readings the tests expect.
    OpenedHistory opened = OpenSqliteHistory(path);
    // By default a failed check returns from this helper only. The test is marked as failed, but
    // its caller runs on.
    QVERIFY2(opened.store, qPrintable(opened.failure.message));
    DocumentRecord record = MakeRecord(QStringLiteral("KV0000001"), QDate(2025, 12, 30), 369);
    record.PersonName = name;
    QVERIFY(opened.store->Import(record, HistorySource::Download()).failure.Ok());
}

// Runs "Open History..."; while its dialog is open, `act` gets it.
bool WithOpenHistoryDialog(AppFixture& f, const std::function<void(COpenHistoryDlg&)>& act)
{
    // The result tells whether the dialog came up. Callers have to check it, because the checks
    // inside `act` run only when there is a dialog.
    return WithModalDialog(f, CommandId::OpenHistory, act).seen;
}
} // namespace

// Every test builds its own AppFixture, so folder, profile and program are not shared. The
// environment variable is the one thing that could leak from one test to the next.
class TestHistoryCommands : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test and each data row. A variable set outside, or left behind
    // by a test that failed before its own unset, would otherwise redirect the history file.
    void init() { qunsetenv("KELVORA_HISTORY"); }

    void everyDownloadIsKeptAndTheStatusBarSaysWhat()
    {
        AppFixture f;
        QVERIFY(f.Start());
        f.prompter.messages.clear(); // the disclaimer
        // Starting the program does not make the file, and the command stays greyed for as long as
        // there is none.
        QVERIFY(!QFile::exists(f.historyPath));
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::OpenHistory));

        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        QCOMPARE(StatusText(f), QStringLiteral("1 new readings kept in the history (0 were there already)"));
        QVERIFY(QFile::exists(f.historyPath));
        // Kept whether or not it is ever saved: the document is still unsaved.
        QVERIFY(f.Frame().ActiveDocument()->IsModified());

        // The second download brings the same reading again. It is recognised and counted as
        // already there, so the pair goes from 1 and 0 to 0 and 1.
        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        QCOMPARE(StatusText(f), QStringLiteral("0 new readings kept in the history (1 were there already)"));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.Frame().IsCommandEnabled(CommandId::OpenHistory));
    }

    void keepingSwitchedOffNeverMakesTheFile()
    {
        AppFixture f;
        // Written before Start(), so that the setting already holds for the first download.
        QVERIFY(f.profile.WriteInt(QStringLiteral("History"), QStringLiteral("KeepDownloads"), 0));
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        QVERIFY(f.Frame().ActiveDocument());
        QVERIFY(StatusText(f).isEmpty());
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(!QFile::exists(f.historyPath));
        // The wildcard looks wider than the one path: it would also find a file with another
        // ending, such as a journal beside the database.
        QVERIFY(QDir(f.folder.path()).entryList({QStringLiteral("history*")}, QDir::Files).isEmpty());
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::OpenHistory));
    }

    void theEnvironmentChoosesTheFileOverTheProfile()
    {
        AppFixture f;
        const QString chosen = f.folder.filePath(QStringLiteral("chosen.sqlite"));
        // The variable has to be set before the start and stay set through the download.
        qputenv("KELVORA_HISTORY", chosen.toLocal8Bit());
        QVERIFY(f.Start());
        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        // Unset ahead of the checks, since a failing check returns at once and would skip it.
        qunsetenv("KELVORA_HISTORY");
        QVERIFY(QFile::exists(chosen));
        // The chosen file replaces the usual one; the download is not kept in both.
        QVERIFY(!QFile::exists(f.historyPath));
    }

    void aHistoryThatCannotBeUsedIsSaidOnceAndTheDownloadStays_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // what the history file holds; empty: no file
        QTest::addColumn<QString>("under");    // a folder the file is put in
        QTest::addColumn<int>("message");
        QTest::newRow("not a history") << QByteArray("a shopping list, not a database\n") << QString()
                                       << int(TextId::HistoryNotAHistory);
        // KVR.INI is a file, so no folder can be made beneath it. This row leaves `bytes` empty
        // because there is no place to write a history file.
        QTest::newRow("its folder is a file")
            << QByteArray() << QStringLiteral("KVR.INI/history") << int(TextId::HistoryFolderFailed);
    }

    void aHistoryThatCannotBeUsedIsSaidOnceAndTheDownloadStays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, under);
        QFETCH(int, message);
        AppFixture f;
        const QString path = under.isEmpty() ? f.historyPath : f.folder.filePath(under + "/history.sqlite");
        QVERIFY(f.profile.WriteText(QStringLiteral("History"), QStringLiteral("File"), path));
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        // A message is put up first, so that the empty status bar further down proves that the
        // failed attempt cleared it, not merely that nothing was ever shown.
        f.Frame().statusBar()->showMessage(QStringLiteral("before"));

        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
        // This has to hold before front() is used below, which needs at least one message.
        QCOMPARE(f.prompter.messages.size(), 1);
        const ScriptedPrompter::Message& said = f.prompter.messages.front();
        QCOMPARE(said.icon, PromptIcon::Warning);
        // Takes the text up to its first placeholder, so the test need not rebuild the path or the
        // details filled in. A text "Cannot use %1." would give "Cannot use ".
        const QString head = Text(TextId(message)).section(u'%', 0, 0);
        QVERIFY2(said.text.startsWith(head), qPrintable(said.text));
        // Reason and consequence come in one message: the text starts with what is wrong with the
        // history and ends with what that means for the download.
        QVERIFY2(said.text.endsWith(Text(TextId::HistoryDownloadNotKept)), qPrintable(said.text));
        QVERIFY(StatusText(f).isEmpty());
        // The download is open and unsaved, as without a history; the file is untouched.
        auto* document = dynamic_cast<CKvrDoc*>(f.Frame().ActiveDocument());
        QVERIFY(document);
        QCOMPARE(document->GetReadingCount(), 1u);
        QVERIFY(document->IsModified());
        // In the row without a file both sides are empty, as the path cannot be opened.
        QCOMPARE(Contents(path), bytes);
    }

    void addToHistoryKeepsTheOpenDocument()
    {
        AppFixture f;
        QVERIFY(f.Start());
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::AddToHistory));
        QVERIFY(f.app->Documents().OpenDocumentFile(TestFile("two-readings.kvr")));
        QVERIFY(f.Frame().IsCommandEnabled(CommandId::AddToHistory));
        f.prompter.messages.clear();

        QVERIFY(f.Frame().RunCommand(CommandId::AddToHistory));
        // Two new readings also show that opening the file had kept nothing by itself; only
        // downloads are kept unasked.
        QCOMPARE(StatusText(f), QStringLiteral("2 new readings kept in the history (0 were there already)"));
        QVERIFY(f.Frame().RunCommand(CommandId::AddToHistory));
        QCOMPARE(StatusText(f), QStringLiteral("0 new readings kept in the history (2 were there already)"));
        QVERIFY(f.prompter.messages.isEmpty());

        // Opened a second time, apart from the program and for reading only, so that the checks
        // see what is in the file and not just what the status bar claims.
        OpenedHistory opened = OpenSqliteHistory(f.historyPath, HistoryAccess::ReadOnly);
        QVERIFY(opened.store);
        const MetersOutcome meters = opened.store->ListMeters();
        QCOMPARE(int(meters.meters.size()), 1);
        QCOMPARE(meters.meters[0].SerialNumber, QStringLiteral("S12345678"));
        QCOMPARE(meters.meters[0].Name, QStringLiteral("Ann Müller"));

        // A chart window's document is no readings document.
        QVERIFY(f.Frame().RunCommand(CommandId::MainChart));
        QVERIFY(!f.Frame().IsCommandEnabled(CommandId::AddToHistory));
    }

    void addToHistoryOfAnUnwritableHistoryIsSaidOnce()
    {
        AppFixture f;
        const QByteArray bytes("not a database at all, and long enough to be looked at\n");
        {
            // The inner block closes the file, and so flushes the bytes, before the program starts
            // and looks at it.
            QFile file(f.historyPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(f.Start({TestFile("two-readings.kvr")}));
        f.prompter.messages.clear();
        QVERIFY(f.Frame().RunCommand(CommandId::AddToHistory));
        // The whole text is compared here: the reason with the path filled in, a blank line, then
        // the sentence for a document, which differs from the one for a download.
        QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::HistoryNotAHistory).arg(f.historyPath) + "\n\n" +
                                                 Text(TextId::HistoryDocumentNotKept)});
        QVERIFY(StatusText(f).isEmpty());
        QCOMPARE(Contents(f.historyPath), bytes);
    }

    void openHistoryOpensAPeriodAsANewUntitledDocument()
    {
        AppFixture f;
        // Made before the start, so the file exists and the command is enabled from the beginning.
        MakeHistory(f.historyPath, QStringLiteral("Ada Lovelace"));
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        QVERIFY(f.Frame().IsCommandEnabled(CommandId::OpenHistory));

        // A failing check in here leaves only the lambda, before accept() is reached, so no
        // document is opened and the checks after it fail as well.
        const bool seen = WithOpenHistoryDialog(f, [](COpenHistoryDlg& dialog) {
            QCOMPARE(dialog.Meter()->count(), 1);
            QCOMPARE(dialog.Meter()->currentText(),
                     QStringLiteral("KV0000001 (Ada Lovelace): 738 readings, 2025-12-30 to 2027-01-02"));
            QVERIFY(dialog.All()->isChecked());
            // "All" is the first choice, and the two dates count only once "Days" is chosen.
            dialog.Days()->setChecked(true);
            dialog.FromEdit()->setDate(QDate(2026, 1, 1));
            dialog.ToEdit()->setDate(QDate(2026, 12, 31));
            dialog.accept();
        });
        QVERIFY(seen);
        QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.Texts().join('|')));
        auto* document = dynamic_cast<CKvrDoc*>(f.Frame().ActiveDocument());
        QVERIFY(document);
        QCOMPARE(document->GetTitle(), QStringLiteral("History KV0000001 2026-01-01 to 2026-12-31"));
        QVERIFY(document->GetPathName().isEmpty());
        // Both end days are included: 365 days of 2026 at two readings each make 730. The 8 left
        // out belong to the two days before and the two days after.
        QCOMPARE(document->GetReadingCount(), 730u);
        // Readings are ordered newest first, so index 0 is the last day and 729 the first. Dates
        // are numbers of the form year, month, day: 2026-12-31 is 20261231.
        QCOMPARE(document->GetReading(ReadingIndex(0)).Date, 20261231);
        QCOMPARE(document->GetReading(ReadingIndex(729)).Date, 20260101);
        // The person's name stays in the documents.
        QVERIFY(document->GetFirstName().isEmpty());
        // Opening it kept nothing new in the history.
        QVERIFY(StatusText(f).isEmpty());

        // Saved, it is an ordinary readings file.
        const QString saved = f.folder.filePath(QStringLiteral("year.kvr"));
        // The document has no path, so saving asks for one. The answer must be ready before the
        // command runs.
        f.files.answers = {saved};
        QVERIFY(f.Frame().RunCommand(CommandId::FileSave));
        QCOMPARE(f.files.requests.size(), 1);
        QCOMPARE(f.files.requests[0].suggestedName, QStringLiteral("History KV0000001 2026-01-01 to 2026-12-31.kvr"));
        // Closed before it is opened again, so the counts below come from the saved file and not
        // from the document in memory.
        QVERIFY(f.app->Documents().Close(*document));
        auto* reopened = dynamic_cast<CKvrDoc*>(f.app->Documents().OpenDocumentFile(saved));
        QVERIFY(reopened);
        QCOMPARE(reopened->GetReadingCount(), 730u);
        QCOMPARE(reopened->GetSerialNumber(), QStringLiteral("KV0000001"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void openHistoryWithAllReadingsAndWithNone()
    {
        AppFixture f;
        MakeHistory(f.historyPath);
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        QVERIFY(WithOpenHistoryDialog(f, [](COpenHistoryDlg& dialog) { dialog.accept(); }));
        auto* document = dynamic_cast<CKvrDoc*>(f.Frame().ActiveDocument());
        QVERIFY(document);
        // With "All" the title names the first and last day that the history holds.
        QCOMPARE(document->GetTitle(), QStringLiteral("History KV0000001 2025-12-30 to 2027-01-02"));
        QCOMPARE(document->GetReadingCount(), 738u);

        // A period without readings opens nothing and says so.
        QVERIFY(WithOpenHistoryDialog(f, [](COpenHistoryDlg& dialog) {
            dialog.Days()->setChecked(true);
            dialog.FromEdit()->setDate(QDate(2024, 1, 1));
            dialog.ToEdit()->setDate(QDate(2024, 12, 31));
            dialog.accept();
        }));
        QCOMPARE(
            f.prompter.Texts(),
            QStringList{"The readings history holds no readings of meter KV0000001 from 2024-01-01 to 2024-12-31."});
        // Still the one document from the first round; the empty period added none.
        QCOMPARE(int(f.app->Documents().Documents().size()), 1);
    }

    void openHistoryRefusesAReversedPeriodAndStays()
    {
        AppFixture f;
        MakeHistory(f.historyPath);
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        // Starts as false, so a check that fails early in the lambda also fails the test.
        bool stayed = false;
        QVERIFY(WithOpenHistoryDialog(f, [&](COpenHistoryDlg& dialog) {
            dialog.FromEdit()->setDate(QDate(2026, 6, 2));
            dialog.ToEdit()->setDate(QDate(2026, 6, 1));
            // Setting the dates has switched the choice from "All" to "Days" without a click.
            QVERIFY(dialog.Days()->isChecked());
            dialog.accept();
            // A dialog still visible after accept() has refused to close.
            stayed = dialog.isVisible();
        }));
        QVERIFY(stayed);
        QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::OpenHistoryReversed)});
        QVERIFY(f.app->Documents().Documents().empty());
    }

    void openHistoryOfARefusedFileSaysSoOnce()
    {
        AppFixture f;
        const QByteArray bytes("not a database at all, and long enough to be looked at\n");
        {
            QFile file(f.historyPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(f.Start());
        f.prompter.messages.clear();
        // The file exists, so the command is enabled; its content is judged only when the command
        // runs. True here means that the command was carried out, not that a history was opened.
        QVERIFY(f.Frame().RunCommand(CommandId::OpenHistory));
        QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::HistoryNotAHistory).arg(f.historyPath)});
        QVERIFY(f.app->Documents().Documents().empty());
        QCOMPARE(Contents(f.historyPath), bytes);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the slots
// to be found.
QTEST_MAIN(TestHistoryCommands)
#include "test_history_commands.moc"
