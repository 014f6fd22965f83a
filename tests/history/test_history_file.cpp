// The history as a file: a killed import, two programs writing at once,
// files that are refused and left alone, the first schema carried forward,
// the owner-only modes, the check and the backup.
#include <csignal>

#include <sys/stat.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "HistoryFixture.h"
#include "history/HistorySchema.h"
#include "history/SqliteHistory.h"

namespace {
// The meter most fixtures here belong to. The killed child imports under KV0000009 instead, so a
// trace of its import would show up as a second meter.
const QString Serial = QStringLiteral("KV0000001");

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from the function they stand in, so a failure here is recorded and
// ends this helper, while the calling test runs on. They also need a function returning void,
// which is why this one hands nothing back.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Keeps the permission bits and drops the file type: a regular file's 0100600 becomes 0600. A path
// that cannot be examined gives 0, which fails a comparison with 0600 or 0700.
mode_t ModeOf(const QString& path)
{
    // The word struct is needed because stat is also the name of the function called below.
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(0);
}

// Gives a null pointer when the history is refused and prints the reason, so a test that goes on
// to use the store should verify the pointer first.
std::unique_ptr<HistoryStore> Open(const QString& path, HistoryAccess access = HistoryAccess::ReadWrite)
{
    OpenedHistory opened = OpenSqliteHistory(path, access);
    if (!opened.store)
        qWarning("%s %s", qPrintable(opened.failure.message), qPrintable(opened.failure.detail));
    // A member of a local object is not moved on return by itself, so the move is spelled out.
    return std::move(opened.store);
}

// Every reading of a meter, newest first, as the export gives them.
std::vector<Reading> Everything(HistoryStore& store, const QString& serial = Serial)
{
    // An empty period has both bounds at 0, which leaves both ends open.
    return store.ExportPeriod(serial, {}).record.Readings;
}

// A history file that some test is about to spoil: two downloads of one meter.
QString MakeHistory(const QString& path)
{
    // The downloads cover 1 January to 9 February and 1 February to 12 March, 80 readings apiece.
    // The nine shared days hold the same 18 readings, so the history ends up with 142. The store
    // closes when the function returns, before the caller touches the file. That matters to
    // callers that read or rewrite the raw bytes, since SQLite folds its write-ahead log into the
    // main file when the last connection closes.
    auto store = Open(path);
    store->Import(MakeRecord(Serial, QDate(2026, 1, 1), 40), HistorySource::Download());
    store->Import(MakeRecord(Serial, QDate(2026, 2, 1), 40), HistorySource::Download());
    return path;
}

// Runs raw SQL on a file, for fixtures the store would never write.
void RunSql(const QString& path, const QStringList& statements)
{
    {
        // The connection has a fixed name, used again by each call. Both it and the queries on it
        // must be destroyed before removeDatabase, or Qt warns that the connection is still in
        // use; the inner braces see to that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}
} // namespace

// The tests share one temporary directory and nothing else, so each can run alone or in a
// different order as long as the file names differ. Most follow one pattern: build a file through
// MakeHistory, RunSql or Write, let the store or a child process act on it, then reopen it and
// compare what it holds with what it held before. Stores are closed by scope or reset wherever the
// next step needs the file settled.
class TestHistoryFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Names must not repeat between tests, because the directory lives as long as the test object.
    QString PathOf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Kills a child in the middle of its transaction and expects the two earlier downloads, and
    // nothing of the child's, to be there afterwards.
    void aKilledImportLeavesTheHistoryAsBefore()
    {
        const QString path = MakeHistory(PathOf("killed.sqlite"));
        std::vector<Reading> before;
        {
            // The scope closes this store before the child starts, so the child's writes meet no
            // connection of this process.
            auto store = Open(path);
            before = Everything(*store);
        }
        QProcess child;
        // 20000 readings make 5000 days of four. The child's progress callback stops for good once
        // half the total is done, so the transaction stays open until the kill.
        child.start(QStringLiteral(HISTORY_CHILD), {QStringLiteral("hang"), path, QStringLiteral("20000")});
        QVERIFY(child.waitForStarted());
        // Waits without a time limit, because the child speaks up only when it is halfway. It
        // flushes its output itself; a pipe would otherwise hold the line back in the buffer.
        QVERIFY(child.waitForReadyRead(-1));
        QCOMPARE(child.readLine(), QByteArray("in transaction\n"));
        {
            // Meanwhile a reader sees the history as it was, and is not kept waiting.
            auto reader = Open(path, HistoryAccess::ReadOnly);
            QVERIFY(reader);
            // In write-ahead mode a reader sees the last committed state, whatever an open write
            // transaction has added since.
            QVERIFY(Everything(*reader) == before);
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        // SIGKILL cannot be caught, so the child runs no destructor and no rollback. CrashExit
        // shows that the signal ended it, not its own return of 3.
        QVERIFY(child.waitForFinished(-1));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Opening after the kill is the recovery step: SQLite ignores pages in the write-ahead log
        // that no commit follows. The check, the readings and the meter list then have to agree
        // that nothing was left behind.
        auto store = Open(path);
        QVERIFY(store);
        QVERIFY(store->Check().Ok());
        QVERIFY(Everything(*store) == before);
        const MetersOutcome meters = store->ListMeters();
        QCOMPARE(meters.meters.size(), size_t(1)); // the child's meter came to nothing
        QCOMPARE(meters.meters[0].DownloadCount, 2u);
        // And the history takes the next import as usual.
        QCOMPARE(store->Import(MakeRecord(Serial, QDate(2027, 3, 1), 1), HistorySource::Download()).added, 2u);
    }

    // Two children import into one file while this process lists meters and takes a backup. One
    // child takes days 0, 2, 4 up to 118 and the other 1, 3, 5 up to 119, so no reading is shared,
    // and a child exits with 1 as soon as an import adds other than three.
    void twoProgramsWriteAtOnce()
    {
        const QString path = PathOf("shared.sqlite");
        // The returned store is destroyed at the end of the statement, which leaves a created and
        // closed file. Without it the read-only open below could come before either child has made
        // the file and be refused.
        Open(path); // created before, as the program would have
        constexpr int Imports = 60;
        QProcess even;
        QProcess odd;
        even.start(QStringLiteral(HISTORY_CHILD),
                   {QStringLiteral("loop"), path, Serial, QStringLiteral("0"), QString::number(Imports)});
        odd.start(QStringLiteral(HISTORY_CHILD),
                  {QStringLiteral("loop"), path, Serial, QStringLiteral("1"), QString::number(Imports)});
        // This process reads meanwhile, as the program's window would.
        // and takes a backup in the middle of it all.
        auto reader = Open(path, HistoryAccess::ReadOnly);
        QVERIFY(reader);
        const QString backup = PathOf("shared-backup.sqlite");
        bool backedUp = false;
        // The state changes as Qt handles the children's events, which the qWait at the end of the
        // loop lets it do. Without that wait the loop would not notice that they have ended.
        while (even.state() != QProcess::NotRunning || odd.state() != QProcess::NotRunning) {
            const MetersOutcome meters = reader->ListMeters();
            QVERIFY2(meters.failure.Ok(), qPrintable(meters.failure.message + meters.failure.detail));
            // The backup waits until a meter is listed, because the check of the copy reads its
            // first meter.
            if (!backedUp && !meters.meters.empty()) {
                const HistoryFailure failure = reader->Backup(backup);
                QVERIFY2(failure.Ok(), qPrintable(failure.message + failure.detail));
                backedUp = true;
            }
            QTest::qWait(5);
        }
        // Should both children finish before a pass of the loop lists a meter, there is no backup
        // to open.
        if (backedUp) {
            auto copy = Open(backup, HistoryAccess::ReadOnly);
            QVERIFY(copy);
            QVERIFY(copy->Check().Ok());
            // Whole imports only: three readings a download.
            const MetersOutcome copied = copy->ListMeters();
            // An import caught halfway would break this ratio, for example 10 readings for 4
            // downloads.
            QCOMPARE(copied.meters[0].ReadingCount, 3 * copied.meters[0].DownloadCount);
        }
        // The exit code means something only after a normal exit, so the status is compared first.
        // A child writes the reason for a failed import to its standard error, which becomes the
        // message here.
        for (QProcess* child : {&even, &odd}) {
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QVERIFY2(child->exitCode() == 0, child->readAllStandardError().constData());
        }
        auto store = Open(path);
        const MetersOutcome meters = store->ListMeters();
        // 2 children times 60 imports times 3 readings is 360, from 120 downloads. A smaller
        // number would mean that one writer's work was lost to the other.
        QCOMPARE(meters.meters[0].ReadingCount, uint32_t(2 * Imports * 3));
        QCOMPARE(meters.meters[0].DownloadCount, uint32_t(2 * Imports));
        QVERIFY(store->Check().Ok());
    }

    // The file name also chooses how the test spoils the file, so a new row needs a branch there.
    // The message is the expected beginning, with %1 standing for the full path.
    void refusedFilesAreLeftAsTheyAre_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << QStringLiteral("notes.txt") << QStringLiteral("%1 is not a Kelvora readings history.");
        QTest::newRow("another program's database")
            << QStringLiteral("other.sqlite") << QStringLiteral("%1 is not a Kelvora readings history.");
        QTest::newRow("newer schema") << QStringLiteral("newer.sqlite")
                                      << QStringLiteral("%1 was written by a newer version of Kelvora");
        QTest::newRow("damaged pages") << QStringLiteral("damaged.sqlite")
                                       << QStringLiteral("The readings history %1 is damaged.");
        QTest::newRow("cut short") << QStringLiteral("short.sqlite")
                                   << QStringLiteral("The readings history %1 is damaged.");
        QTest::newRow("damaged header") << QStringLiteral("header.sqlite")
                                        << QStringLiteral("%1 is not a Kelvora readings history.");
    }

    // Makes one unusable file a row, tries to open it for writing and for reading, and expects a
    // refusal both times with the bytes unchanged.
    void refusedFilesAreLeftAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(name);
        if (name == QLatin1String("notes.txt")) {
            // 24 bytes repeated 300 times make 7200, well past the 100 bytes of an SQLite header,
            // so the refusal has to come from the content and not from a short file.
            Write(path, QByteArray("Breakfast 5.5\nLunch 7.1\n").repeated(300));
        } else if (name == QLatin1String("other.sqlite")) {
            // This one is a sound SQLite database, so being readable is not enough to be taken for
            // a history.
            RunSql(path, {QStringLiteral("CREATE TABLE notes (line TEXT)"),
                          QStringLiteral("INSERT INTO notes VALUES ('kept')")});
        } else if (name == QLatin1String("newer.sqlite")) {
            MakeHistory(path);
            // Counted from the current version, so the file stays one step ahead when the schema
            // moves on.
            RunSql(path, {QStringLiteral("PRAGMA user_version = %1").arg(HistorySchemaVersion() + 1)});
        } else {
            QByteArray bytes = Bytes(MakeHistory(path));
            // The damage below reaches up to byte 16383, so the file has to be longer than that.
            QVERIFY(bytes.size() > 4 * 4096);
            if (name == QLatin1String("damaged.sqlite")) {
                // Starts at byte 8292 and changes every seventh byte up to the end of the fourth
                // 4096-byte block. An XOR with a value other than 0 changes the byte whatever it
                // was. The first two blocks stay whole, so the file still begins as an SQLite
                // database and the damage lies further in.
                for (qsizetype i = 2 * 4096 + 100; i < 4 * 4096; i += 7)
                    bytes[i] = char(bytes[i] ^ 0x5a);
            } else if (name == QLatin1String("short.sqlite")) {
                // Takes off 5096 bytes, so with 4096-byte pages one page is gone and the one
                // before it is cut at 3096.
                bytes.truncate(bytes.size() - 4096 - 1000);
            } else {
                // An SQLite file begins with "SQLite format 3"; this turns it into "SQLXte format
                // 3", so the file no longer counts as a database at all and gets the other
                // message.
                bytes[3] = 'X';
            }
            Write(path, bytes);
        }
        // Read after the spoiling, so the comparison at the end covers just what the two attempts
        // to open did.
        const QByteArray before = Bytes(path);
        for (HistoryAccess access : {HistoryAccess::ReadWrite, HistoryAccess::ReadOnly}) {
            const OpenedHistory opened = OpenSqliteHistory(path, access);
            QVERIFY(!opened.store);
            // Compares the beginning, since a message may go on after the expected part, as in the
            // newer schema row.
            QVERIFY2(opened.failure.message.startsWith(message.arg(path)), qPrintable(opened.failure.message));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        }
        QCOMPARE(Bytes(path), before);
    }

    // Builds a version 1 file, sees it refused for reading, opened and upgraded for writing, and
    // then used like any other history.
    void theFirstSchemaIsCarriedForward()
    {
        // A history as the first release wrote it, laid out here by hand.
        const QString path = PathOf("first.sqlite");
        // The layout is written out as literal SQL so that later changes to the schema code cannot
        // alter the fixture. The user_version statement is what marks it as version 1, and the
        // download's check strip count of 2 is looked for again after the upgrade.
        RunSql(path,
               {QStringLiteral("CREATE TABLE meters (meter_id INTEGER NOT NULL PRIMARY KEY, serial_number TEXT NOT "
                               "NULL UNIQUE, first_seen_date INTEGER NOT NULL, first_seen_time INTEGER NOT NULL, "
                               "last_seen_date INTEGER NOT NULL, last_seen_time INTEGER NOT NULL)"),
                QStringLiteral(
                    "CREATE TABLE downloads (download_id INTEGER NOT NULL PRIMARY KEY, meter_id INTEGER NOT NULL "
                    "REFERENCES meters (meter_id), computer_date INTEGER NOT NULL, computer_time INTEGER NOT NULL, "
                    "meter_date INTEGER NOT NULL, meter_time INTEGER NOT NULL, storage_unit INTEGER NOT NULL, "
                    "meter_language INTEGER NOT NULL, date_order INTEGER NOT NULL, clock_format INTEGER NOT NULL, "
                    "extended_events INTEGER NOT NULL, download_type INTEGER NOT NULL, high_count BIGINT NOT NULL, "
                    "suspect_count BIGINT NOT NULL, check_strip_count BIGINT NOT NULL, control_count BIGINT NOT "
                    "NULL, source_kind SMALLINT NOT NULL, file_sha256 TEXT NOT NULL)"),
                QStringLiteral("CREATE INDEX downloads_by_meter ON downloads (meter_id, meter_date, meter_time)"),
                QStringLiteral(
                    "CREATE TABLE readings (meter_id INTEGER NOT NULL REFERENCES meters (meter_id), reading_date "
                    "INTEGER NOT NULL, reading_time INTEGER NOT NULL, stored_value BIGINT NOT NULL, stored_unit "
                    "SMALLINT NOT NULL, event_code SMALLINT NOT NULL, occurrence INTEGER NOT NULL, day_of_week "
                    "SMALLINT NOT NULL, over_range SMALLINT NOT NULL, download_id INTEGER NOT NULL REFERENCES "
                    "downloads (download_id), PRIMARY KEY (meter_id, reading_date, reading_time, stored_value, "
                    "stored_unit, event_code, occurrence))"),
                QStringLiteral("INSERT INTO meters VALUES (1, 'KV0000001', 20260102, 800, 20260102, 800)"),
                QStringLiteral("INSERT INTO downloads VALUES (1, 1, 20260102, 800, 20260102, 759, 1, 0, 1, 1, 0, 0, "
                               "0, 0, 2, 0, 1, '')"),
                QStringLiteral("INSERT INTO readings VALUES (1, 20260101, 2200, 123, 1, 9, 0, 4, 0, 1)"),
                QStringLiteral("PRAGMA user_version = 1"), QStringLiteral("PRAGMA application_id = 1263948360")});

        // Read-only, it is not brought forward, and says so.
        const OpenedHistory readOnly = OpenSqliteHistory(path, HistoryAccess::ReadOnly);
        // The refusal has to be tested before the writing open below, which upgrades the file for
        // good.
        QVERIFY(!readOnly.store);
        QVERIFY(readOnly.failure.message.contains(QStringLiteral("earlier version")));

        auto store = Open(path);
        QVERIFY(store);
        const MetersOutcome meters = store->ListMeters();
        QCOMPARE(meters.meters.size(), size_t(1));
        // The old tables have no column for a name, so the meter comes out with an empty one.
        QCOMPARE(meters.meters[0].Name, QString());
        QCOMPARE(meters.meters[0].ReadingCount, 1u);
        QCOMPARE(store->ExportPeriod(Serial, {}).record.CheckStripCount, 2u);
        // The reading it held is the same reading as before.
        DocumentRecord again = MakeRecord(Serial, QDate(2026, 1, 1), 1, 0);
        // With no readings a day MakeRecord fills in just the header, in unit 1 like the stored
        // reading. The first reading set here equals the stored one in date, time, value, unit and
        // event, so it counts as already there; the one at 21:00 is new.
        again.ComputerDate = 20260105;
        again.Readings = {Reading{4, 20260101, 2200, 123, 9}, Reading{4, 20260101, 2100, 99, 0}};
        again.PersonName = QStringLiteral("Ada");
        const ImportOutcome outcome = store->Import(again, HistorySource::Download());
        QCOMPARE(outcome.added, 1u);
        QCOMPARE(outcome.alreadyThere, 1u);
        QCOMPARE(store->ListMeters().meters[0].Name, QStringLiteral("Ada"));
        // Closes the store before a raw connection opens the same file.
        store.reset();
        RunSql(path, {}); // still a readable SQLite file
        // The same access that was refused above now works, so the upgrade was written to the
        // file.
        auto reopened = Open(path, HistoryAccess::ReadOnly);
        QVERIFY(reopened);
    }

    // Expects owner-only modes on the folder, the database, its two side files and a backup.
    void theFilesAreTheOwnersAlone()
    {
        // Under this mask new files would usually get 0644 and folders 0755, so 0600 and 0700
        // cannot come from the process's settings. The mask belongs to the whole process and is
        // put back after the files are made.
        const mode_t previous = ::umask(022);
        const QString folder = PathOf("data/Kelvora");
        const QString path = folder + QStringLiteral("/history.sqlite");
        const QString backup = PathOf("backup.sqlite");
        {
            // Neither level of the folder exists yet; opening for writing creates them along with
            // the file.
            auto store = Open(path);
            QVERIFY(store);
            store->Import(MakeRecord(Serial, QDate(2026, 1, 1), 10), HistorySource::Download());
            // While it is open SQLite keeps its write-ahead log and shared memory beside it.
            for (const char* suffix : {"", "-wal", "-shm"})
                QCOMPARE(ModeOf(path + QLatin1String(suffix)), mode_t(0600));
            QVERIFY(store->Backup(backup).Ok());
        }
        ::umask(previous);
        // Checked once more after closing, when the modes have to be the same as during use.
        QCOMPARE(ModeOf(folder), mode_t(0700));
        QCOMPARE(ModeOf(path), mode_t(0600));
        QCOMPARE(ModeOf(backup), mode_t(0600));
    }

    void theCheckAndTheBackup()
    {
        const QString path = MakeHistory(PathOf("checked.sqlite"));
        const QString backup = PathOf("copy.sqlite");
        // The target already exists and is no database, so the backup has to replace it, not open
        // it.
        Write(backup, "an older backup");
        auto store = Open(path);
        QVERIFY(store->Check().Ok());
        QVERIFY(store->Backup(backup).Ok());
        auto copy = Open(backup, HistoryAccess::ReadOnly);
        QVERIFY(copy);
        QVERIFY(Everything(*copy) == Everything(*store));
        QCOMPARE(copy->ListMeters().meters[0].DownloadCount, 2u);

        // The history stays open during both refusals, and the last check shows that neither
        // harmed it.
        const HistoryFailure self = store->Backup(path);
        QCOMPARE(self.message, QStringLiteral("A backup of the readings history cannot take the history's own place."));
        // Unlike opening a history for writing, a backup does not create missing folders.
        const HistoryFailure nowhere = store->Backup(PathOf("missing/folder/copy.sqlite"));
        QVERIFY(nowhere.message.startsWith(QStringLiteral("Unable to write the backup ")));
        QVERIFY(store->Check().Ok());
    }

    // SQLite creates a missing file by default, so the test also looks that the attempt left none
    // behind.
    void aMissingFileIsNotMadeReadOnly()
    {
        const QString path = PathOf("never.sqlite");
        const OpenedHistory opened = OpenSqliteHistory(path, HistoryAccess::ReadOnly);
        QVERIFY(!opened.store);
        QCOMPARE(opened.failure.message, QStringLiteral("There is no readings history at %1.").arg(path));
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Gives the tests a QCoreApplication without a display, which Qt's SQL drivers and the process
// events need.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "test_history_file.moc"
