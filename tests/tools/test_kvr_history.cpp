// kvr and the readings history end to end: the real kvr on a real SQLite
// file in the test's folder. Imports of overlapping documents, what an
// export holds, the meters listed, periods, units, refusals, the history
// chosen, downloads and the summary kept and read through it.
#include <QtTest>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "framework/DocumentFile.h"
#include "history/HistoryDocument.h"
#include "history/HistoryFixture.h"
#include "history/SqliteHistory.h"
#include "support/PdfText.h"
#include "tools/KvrRun.h"

namespace {

// The meter most tests use. The number is also spelled out in the command table of
// refusedHistoryIsLeftAsItIs and in several expected outputs, so a change here has to be made
// there as well.
const QString Serial = QStringLiteral("KV0000001");

// A readings file made of `record`, as a download would have saved it.
QString WriteDocument(KvrBench& bench, const DocumentRecord& record, const QString& name)
{
    bench.settings->Load();
    CKvrDoc document(*bench.settings, bench.prompter);
    ExportOutcome made;
    made.record = record;
    const QString path = bench.dir.filePath(name);
    if (!FillDocument(made, document) || !SaveDocumentFile(document, path).Ok())
        return QString();
    return path;
}

// Puts the global option in front of the command, where --history takes a file. The --history that
// download and summary take after their name is a separate switch without a value, so some calls
// below carry both.
QStringList WithHistory(const QString& history, const QStringList& arguments)
{
    return QStringList{"--history", history} + arguments;
}

// Reads a document back through "kvr dump". A failed run or unreadable output gives an empty
// object, so callers also check something that an empty object cannot satisfy, such as a serial
// number or a number of readings.
QJsonObject Dump(const KvrBench& bench, const QString& path)
{
    return QJsonDocument::fromJson(bench.Run({"dump", path}).out).object();
}

// A history of one meter whose file says it was written by a newer version.
bool MakeNewerHistory(const QString& path)
{
    {
        // The history is first made by the real store, so that it has a proper schema and one
        // import. The inner block ends the store's life, and with it its hold on the file, before
        // a second connection changes the version.
        OpenedHistory opened = OpenSqliteHistory(path);
        if (!opened.store ||
            !opened.store->Import(MakeRecord(Serial, QDate(2026, 1, 1), 2), HistorySource::Download()).failure.Ok())
            return false;
    }
    bool marked = false;
    {
        // A connection under its own name, apart from the default one. The block makes sure that
        // the database handle and the query are gone before removeDatabase, since Qt warns about a
        // connection still in use when it is removed while a handle exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        marked = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    return marked;
}

} // namespace

// Drives the real kvr against a history file in each bench's own folder and checks what comes out
// at the far end. Most tests follow one path: a record is saved as a .kvr file, imported into the
// history, then listed, exported or summarised, and the result is compared with fixed text or with
// a document made directly. The tests of refusals and usage errors also check that files stay
// unchanged or are not made. Each test has its own bench, so no history is shared between them.
class TestKvrHistory : public QObject
{
    Q_OBJECT

private slots:
    // The export of two overlapping imports is the union made by hand: the
    // same statistics and readings, each reading once, the counts summed.
    void overlappingImportsExportTheirUnion()
    {
        // The records cover 1 to 20 and 11 to 30 January with two readings a day. Each file holds
        // 40 readings, the ten shared days account for 20, and the union is 30 x 2 = 60.
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        DocumentRecord january = MakeRecord(Serial, QDate(2026, 1, 1), 20); // 1 to 20 January
        DocumentRecord later = MakeRecord(Serial, QDate(2026, 1, 11), 20);  // 11 to 30 January
        DocumentRecord union_ = MakeRecord(Serial, QDate(2026, 1, 1), 30);
        // The counts belong to a download and not to single readings, so the union has to add
        // them: check strips 2 + 3 = 5, high 1 + 0 = 1, controls 0 + 4 = 4. The overlap in days
        // plays no part in this.
        january.CheckStripCount = 2;
        january.HighCount = 1;
        later.CheckStripCount = 3;
        later.ControlCount = 4;
        union_.CheckStripCount = 5;
        union_.HighCount = 1;
        union_.ControlCount = 4;
        const QString first = WriteDocument(bench, january, "january.kvr");
        const QString second = WriteDocument(bench, later, "later.kvr");
        const QString byHand = WriteDocument(bench, union_, "union.kvr");
        QVERIFY(!first.isEmpty() && !second.isEmpty() && !byHand.isEmpty());

        // Both files go into one command. The second is measured against what the first has just
        // put in: 20 of its 40 readings are new.
        const KvrResult imported = bench.Run(WithHistory(history, {"history", "import", first, second}));
        QVERIFY2(imported.exitCode == 0, imported.err);
        QCOMPARE(imported.err, QByteArray());
        QCOMPARE(QString::fromUtf8(imported.out),
                 first + ": 40 new, 0 already in the history\n" + second + ": 20 new, 20 already in the history\n");
        // The same files in the other order. Nothing may be new, so telling a known reading must
        // not depend on which file brought it in first.
        const KvrResult again = bench.Run(WithHistory(history, {"history", "import", second, first}));
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(QString::fromUtf8(again.out),
                 second + ": 0 new, 40 already in the history\n" + first + ": 0 new, 40 already in the history\n");

        const QString exported = bench.dir.filePath("export.kvr");
        const KvrResult run = bench.Run(WithHistory(history, {"history", "export", "--meter", Serial, "-o", exported}));
        QVERIFY2(run.exitCode == 0, run.err);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(run.out), exported + '\n');

        // Each entry is a command followed by its options; the file is put between them. Both
        // documents go through the same command and their outputs must agree byte for byte, which
        // covers the readings, the statistics and the layouts at once.
        for (const QStringList& command : {QStringList{"stats"}, QStringList{"export-csv", "--plain"},
                                           QStringList{"export-csv"}, QStringList{"logbook"}}) {
            const KvrResult ofExport = bench.Run(QStringList{command.first(), exported} + command.mid(1));
            const KvrResult ofUnion = bench.Run(QStringList{command.first(), byHand} + command.mid(1));
            QCOMPARE(ofExport.exitCode, 0);
            QVERIFY(!ofExport.out.isEmpty());
            QCOMPARE(ofExport.out, ofUnion.out);
        }
        // Only the fields listed are compared, so others in the dump may differ between the two
        // documents. Missing fields on both sides would also compare equal; the count of 60 below
        // rules that out.
        const QJsonObject json = Dump(bench, exported);
        const QJsonObject expected = Dump(bench, byHand);
        for (const char* key : {"Readings", "SerialNumber", "ComputerDate", "MeterDate", "StorageUnit", "MeterLanguage",
                                "HighCount", "SuspectCount", "CheckStripCount", "ControlCount"})
            QCOMPARE(json[key], expected[key]);
        QCOMPARE(json["Readings"].toArray().size(), 60);

        // It is a document like any other: its print and charts are made.
        QCOMPARE(bench.Run({"print", exported, "-o", bench.dir.filePath("print.pdf")}).exitCode, 0);
        QCOMPARE(bench.Run({"chart", exported, "--kind", "main", "-o", bench.dir.filePath("main.kvg")}).exitCode, 0);
    }

    // Each import names the file's bytes by their SHA-256, from standard input too.
    void importKeepsTheFilesHash()
    {
        // Two files that share no day are imported, one by name and one through standard input.
        // The stored hash has to be that of the bytes received, whichever way they came.
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        const QString first = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 2), "first.kvr");
        const QString second = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 3), 2), "second.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", first})).exitCode, 0);
        // The bench writes these bytes to kvr's standard input and then closes it, so that kvr
        // sees the end of the file. The "-" argument is what makes import read from there, and it
        // stands in the output in place of a file name.
        KvrRunOptions piped;
        piped.input = ReadAll(second);
        const KvrResult run = bench.Run(WithHistory(history, {"history", "import", "-"}), piped);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("-: 4 new, 0 already in the history\n"));

        QStringList hashes;
        {
            // Reads the history's table directly, because the hash is not part of what the
            // commands in this test print. The block ends the life of the handle and the query
            // before the named connection is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hashes"));
            db.setDatabaseName(history);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Sorted by download_id, the rows come in the order of the two imports, which the
            // comparison below depends on.
            QVERIFY(query.exec(QStringLiteral("SELECT source_kind, file_sha256 FROM downloads ORDER BY download_id")));
            while (query.next())
                hashes << query.value(0).toString() + u' ' + query.value(1).toString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("hashes"));
        // The expected hash is worked out here from the file on disk, as lower-case hexadecimal
        // digits, the form the column must hold.
        const auto sha = [](const QString& path) {
            return QString::fromLatin1(QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256).toHex());
        };
        // Each entry is the source kind and the hash. The kind is 1 for both, so a document from
        // standard input is recorded as the same kind of source as a named file.
        QCOMPARE(hashes, QStringList({"1 " + sha(first), "1 " + sha(second)}));
    }

    // The meter has ten days with two readings each, and newest and oldest are days written as
    // numbers, 20260105 for 5 January 2026. Counting both ends, 3 to 5 January is three days and
    // gives 6 readings, while 9 January onward is two days and gives 4. A period without readings
    // is no error: the export succeeds and holds none.
    void periodBoundsOfOneMeter_data()
    {
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("newest");
        QTest::addColumn<int>("oldest");
        QTest::newRow("all") << QStringList{} << 20 << 20260110 << 20260101;
        QTest::newRow("both ends included")
            << QStringList{"--from", "2026-01-03", "--to", "2026-01-05"} << 6 << 20260105 << 20260103;
        QTest::newRow("one day") << QStringList{"--from=2026-01-10", "--to=2026-01-10"} << 2 << 20260110 << 20260110;
        QTest::newRow("from alone") << QStringList{"--from", "2026-01-09"} << 4 << 20260110 << 20260109;
        QTest::newRow("to alone") << QStringList{"--to", "2026-01-01"} << 2 << 20260101 << 20260101;
        QTest::newRow("no readings in it") << QStringList{"--from", "2025-01-01", "--to", "2025-12-31"} << 0 << 0 << 0;
    }
    void periodBoundsOfOneMeter()
    {
        QFETCH(QStringList, period);
        QFETCH(int, count);
        QFETCH(int, newest);
        QFETCH(int, oldest);
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        // Another meter's readings on the same days stay out of the export.
        const QString mine = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 10), "mine.kvr");
        // Three readings a day for the same ten days, 30 in all. If the export did not keep to one
        // meter, the first row would give 50 readings instead of 20.
        const QString other =
            WriteDocument(bench, MakeRecord(QStringLiteral("KV0000002"), QDate(2026, 1, 1), 10, 3), "other.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", mine, other})).exitCode, 0);

        const QString exported = bench.dir.filePath("period.kvr");
        const KvrResult run = bench.Run(
            WithHistory(history, QStringList{"history", "export", "--meter", Serial, "-o", exported} + period));
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject json = Dump(bench, exported);
        QCOMPARE(json["SerialNumber"].toString(), Serial);
        // The readings are dumped newest first, each as an array with the day at index 1. The
        // first entry therefore shows the upper bound of the period and the last one the lower
        // bound.
        const QJsonArray readings = json["Readings"].toArray();
        QCOMPARE(readings.size(), count);
        // An empty period has no first or last reading to look at; for that row the count of 0 and
        // the serial number are the whole check.
        if (count > 0) {
            QCOMPARE(readings.first().toArray()[1].toInt(), newest);
            QCOMPARE(readings.last().toArray()[1].toInt(), oldest);
        }
    }

    // Compares the complete table, so the headings, the column widths and the order of the lines
    // are fixed here too.
    void listShowsEveryMeter()
    {
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        // A document with a serial number and no readings. Its meter must still be listed, with 0
        // readings, a dash for each date and one download.
        DocumentRecord empty = MakeRecord(QStringLiteral("KV12"), QDate(2026, 3, 1), 1);
        empty.Readings.clear();
        // The first two files belong to one meter and overlap: 1 to 10 and 5 to 14 January make 14
        // days, so 28 readings from 2 downloads. The third has four readings a day over three days
        // from 30 December, which is 12 and crosses the year. The shorter number KV12 shows that
        // the columns are padded.
        const QStringList files{
            WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 10), "a.kvr"),
            WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 5), 10), "b.kvr"),
            WriteDocument(bench, MakeRecord(QStringLiteral("KV0000002"), QDate(2025, 12, 30), 3, 4), "c.kvr"),
            WriteDocument(bench, empty, "d.kvr"),
        };
        QCOMPARE(bench.Run(WithHistory(history, QStringList{"history", "import"} + files)).exitCode, 0);
        const KvrResult run = bench.Run(WithHistory(history, {"history", "list"}));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray("Serial number  Readings  First reading  Last reading  Downloads\n"
                                     "KV0000001            28  2026-01-01     2026-01-14            2\n"
                                     "KV0000002            12  2025-12-30     2026-01-01            1\n"
                                     "KV12                  0  -              -                     1\n"));
    }

    // A period in both units comes out in the newer unit, with a warning;
    // a period in one unit as it is stored.
    void unitChangeConvertsAndSaysSo_data()
    {
        // The unit is the number expected in the export's StorageUnit: 1 for mg/dL, 0 for mmol/L.
        // The two periods with a bound each reach into one month only, so they touch one unit and
        // nothing is converted.
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<int>("unit");
        QTest::newRow("both units") << QStringList{} << true << 0;
        QTest::newRow("mg/dL only") << QStringList{"--to", "2026-01-05"} << false << 1;
        QTest::newRow("mmol/L only") << QStringList{"--from", "2026-02-01"} << false << 0;
    }
    void unitChangeConvertsAndSaysSo()
    {
        QFETCH(QStringList, period);
        QFETCH(bool, converted);
        QFETCH(int, unit);
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        // January is stored in mg/dL and February in mmol/L, five days each. February is the
        // newer, so a period that covers both months must come out in mmol/L.
        const QString mgdl = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 5, 2, 1), "mgdl.kvr");
        const QString mmol = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 2, 1), 5, 2, 0), "mmol.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", mgdl, mmol})).exitCode, 0);

        const QString exported = bench.dir.filePath("both.kvr");
        const KvrResult run = bench.Run(
            WithHistory(history, QStringList{"history", "export", "--meter", Serial, "-o", exported} + period));
        QVERIFY2(run.exitCode == 0, run.err);
        // The conversion is reported on standard error while the exit status stays 0. In the other
        // two rows standard error must be empty, so a warning given without need fails as well.
        QCOMPARE(run.err, converted ? QByteArray("kvr: warning: The period holds readings in both units: those in "
                                                 "mg/dL are shown converted to mmol/L.\n")
                                    : QByteArray());
        const QJsonObject json = Dump(bench, exported);
        QCOMPARE(json["StorageUnit"].toInt(), unit);
        // The last reading is the oldest one, which is the one stored in mg/dL when the period is
        // open. Index 3 is its value, and the dump gives mmol/L in tenths: 4.3 appears as 43.
        const QJsonArray oldest = json["Readings"].toArray().last().toArray();
        // 1 January 08:00: 77 mg/dL stored, 4.3 mmol/L once converted.
        if (period.isEmpty())
            QCOMPARE(oldest[3].toInt(), 43);
    }

    // A history that is refused reaches the user once, in the store's words,
    // with exit status 2; the history and the place of the output stay as
    // they were.
    void refusedHistoryIsLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("command");
        // Rows are built before a bench exists, so they cannot hold its paths. A word that starts
        // with @ stands for a file: @doc is the readings file the test writes, and any other is a
        // name inside the bench folder.
        const QStringList commands[] = {
            {"history", "import", "@doc"},
            {"history", "list"},
            {"history", "export", "--meter", "KV0000001", "-o", "@out.kvr"},
            {"history", "check"},
            {"history", "backup", "@out.sqlite"},
            {"summary", "--history", "--meter", "KV0000001", "-o", "@out.pdf"},
            // Refused before the meter is asked: the device is never opened.
            {"download", "--history", "--device", "@no-such-device", "-o", "@out.kvr"},
        };
        // Two kinds of refused history with seven commands each make 14 rows. The row name takes
        // the first two words of the command, and those must stay different within a kind for the
        // rows to be told apart.
        for (const char* kind : {"not a history", "newer schema"}) {
            for (const QStringList& command : commands)
                QTest::addRow("%s: %s %s", kind, qPrintable(command[0]), qPrintable(command[1])) << kind << command;
        }
    }
    // Builds the unsuitable history, copies its bytes, runs the command and compares. The order
    // matters: the bytes are taken after the history is complete and before kvr first sees it.
    void refusedHistoryIsLeftAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, command);
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        QByteArray message;
        // The expected text stops after the version number, because the error is checked by its
        // beginning only; what follows the semicolon may be reworded.
        if (kind == QLatin1String("newer schema")) {
            QVERIFY(MakeNewerHistory(history));
            message = history.toUtf8() + " was written by a newer version of Kelvora (history version 99;";
        } else {
            // Here the history is a copy of the readings fixture: a file with real content that is
            // not a database. Overwriting it would lose somebody's document, so it has to come
            // through unchanged.
            QVERIFY(QFile::copy(Fixture(), history));
            message = history.toUtf8() + " is not a Kelvora readings history.  It was left as it is.";
        }
        const QByteArray before = ReadAll(history);
        // Written for each row, although the import command is the only one that reads it.
        const QString document = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 2, 1), 3), "doc.kvr");
        QStringList arguments;
        for (const QString& word : command) {
            arguments << (word == QLatin1String("@doc") ? document
                          : word.startsWith(u'@')       ? bench.dir.filePath(word.mid(1))
                                                        : word);
        }

        const KvrResult run = bench.Run(WithHistory(history, arguments));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("kvr: error: " + message), run.err);
        // Counting the prefix shows that the refusal is said once. A second message from a later
        // step, such as a failed export, would raise the count.
        QCOMPARE(run.err.count("kvr: "), 1);
        // The bytes must be equal, so even opening the file must not write to it: no schema, no
        // version and no repair.
        QCOMPARE(ReadAll(history), before);
        for (const char* output : {"out.kvr", "out.sqlite", "out.pdf"})
            QVERIFY(!QFile::exists(bench.dir.filePath(output)));
    }

    // An unreadable file, or one without a serial number, is said for that
    // file; the others go in, and the exit status is 2 at the end.
    void unreadableFileLetsTheOthersIn()
    {
        // Five files go in as good, missing, without a serial number, not a readings file, good.
        // The last good one stands after the three bad ones, so it gets in only if import carries
        // on after an error.
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        const QString first = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 2), "first.kvr");
        const QString last = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 3), 2), "last.kvr");
        const QString missing = bench.dir.filePath("missing.kvr");
        // An empty serial number makes a valid document that saves without trouble. The refusal
        // comes from the history, which files readings under their meter.
        const QString noSerial = WriteDocument(bench, MakeRecord(QString(), QDate(2026, 1, 5), 2), "no-serial.kvr");
        const QString text = bench.dir.filePath("text.kvr");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not readings\n") > 0);
        file.close();

        const KvrResult run =
            bench.Run(WithHistory(history, {"history", "import", first, missing, noSerial, text, last}));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.out),
                 first + ": 4 new, 0 already in the history\n" + last + ": 4 new, 0 already in the history\n");
        // One error for each bad file. The checks below look for each by its text, so the order in
        // which they are printed is left open.
        QCOMPARE(run.err.count("kvr: error: "), 3);
        QVERIFY2(run.err.contains("kvr: error: Unable to open " + missing.toUtf8() + '.'), run.err);
        QVERIFY2(run.err.contains("kvr: error: The readings have no meter serial number, so they cannot be kept in "
                                  "the history.\n  " +
                                  noSerial.toUtf8() + " was not imported.\n"),
                 run.err);
        QVERIFY2(run.err.contains("kvr: error: " + text.toUtf8() + " was written in a format"), run.err);
        // The list shows what was really kept: two days from each good file at two readings a day,
        // so 8 readings from 1 to 4 January in 2 downloads.
        const KvrResult listed = bench.Run(WithHistory(history, {"history", "list"}));
        QVERIFY2(listed.out.endsWith("KV0000001             8  2026-01-01     2026-01-04            2\n"), listed.out);
    }

    // kvr --history FILE, else KELVORA_HISTORY, else the data folder's file.
    void historyChosen_data()
    {
        // The first two columns say which ways of choosing are used, the third which file must
        // result, relative to the bench folder. The third row gives both, and the option wins. The
        // last gives neither and ends in the bench's data folder, which the bench passes to kvr as
        // XDG_DATA_HOME.
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("--history") << true << false << "option.sqlite";
        QTest::newRow("KELVORA_HISTORY") << false << true << "variable.sqlite";
        QTest::newRow("--history before KELVORA_HISTORY") << true << true << "option.sqlite";
        QTest::newRow("the default") << false << false << "data/Kelvora/history.sqlite";
    }
    // Imports under one choice, looks at which of the three possible files now exists, and lists
    // under the same choice again. The mask 0x0077 covers Qt's permission bits for the group and
    // for others, so none of those may be set on the new file.
    void historyChosen()
    {
        QFETCH(bool, option);
        QFETCH(bool, variable);
        QFETCH(QString, chosen);
        KvrBench bench;
        // The bench takes KELVORA_HISTORY out of the inherited environment before it adds these
        // options. A value set in the shell that runs the tests therefore cannot reach kvr, and
        // the variable is present only in the rows that ask for it.
        KvrRunOptions options;
        if (variable)
            options.environment.insert("KELVORA_HISTORY", bench.dir.filePath("variable.sqlite"));
        // Written as one word with an equals sign, while WithHistory passes the file as a word of
        // its own; both spellings are thus in use in these tests.
        const QStringList choice =
            option ? QStringList{"--history=" + bench.dir.filePath("option.sqlite")} : QStringList{};
        const QString document = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 2), "doc.kvr");
        const KvrResult run = bench.Run(choice + QStringList{"history", "import", document}, options);
        QVERIFY2(run.exitCode == 0, run.err);
        // Goes through the three candidates and not just the chosen one, so a history made in a
        // second place fails too.
        for (const char* name : {"option.sqlite", "variable.sqlite", "data/Kelvora/history.sqlite"})
            QCOMPARE(QFile::exists(bench.dir.filePath(name)), chosen == QLatin1String(name));
        // A person's health record: readable by its owner only.
        QCOMPARE(QFile::permissions(bench.dir.filePath(chosen)) & 0x0077, QFileDevice::Permissions());
        QVERIFY(bench.Run(choice + QStringList{"history", "list"}, options).out.contains("KV0000001             4"));
    }

    // A history without damage passes the check, and its backup is a history in its own right: it
    // can be listed with the same result and passes the check itself. A successful backup prints
    // nothing on either output.
    void checkAndBackup()
    {
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        const QString document = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 30), "doc.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", document})).exitCode, 0);

        const KvrResult check = bench.Run(WithHistory(history, {"history", "check"}));
        QCOMPARE(check.exitCode, 0);
        QCOMPARE(QString::fromUtf8(check.out), history + ": no damage found\n");
        const QString backup = bench.dir.filePath("backup.sqlite");
        const KvrResult backedUp = bench.Run(WithHistory(history, {"history", "backup", backup}));
        QCOMPARE(backedUp.exitCode, 0);
        QCOMPARE(backedUp.out + backedUp.err, QByteArray());
        QCOMPARE(bench.Run(WithHistory(backup, {"history", "list"})).out,
                 bench.Run(WithHistory(history, {"history", "list"})).out);
        QCOMPARE(bench.Run(WithHistory(backup, {"history", "check"})).exitCode, 0);

        // A backup cannot take the history's own place.
        const QByteArray before = ReadAll(history);
        // Source and target are the same file. The command must refuse before it writes, because a
        // backup that began by emptying its target would destroy the history; the bytes are
        // compared afterwards to show it.
        const KvrResult same = bench.Run(WithHistory(history, {"history", "backup", history}));
        QCOMPARE(same.exitCode, 2);
        QCOMPARE(same.err, QByteArray("kvr: error: A backup of the readings history cannot take the history's own "
                                      "place.\n"));
        QCOMPARE(ReadAll(history), before);
    }

    // Damages a history from outside and expects check to report it once, with status 2 and
    // nothing on standard output. The check must not try to mend the file either, so the bytes
    // after the damage and after the check are compared.
    void checkFindsDamage()
    {
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        // 300 days with three readings each, 900 in all, make the file large enough to be damaged
        // well behind its beginning.
        const QString document = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 300, 3), "doc.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", document})).exitCode, 0);
        // The pages after the first, where the readings and their index are, overwritten.
        QFile file(history);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        // With more than 8192 bytes, half the size is at least 4096, so the file's header at the
        // start is spared and it still opens as a database. The 4096 bytes written also end inside
        // the file: at a size of 12288 they cover 6144 to 10239. The damage thus replaces content
        // without making the file longer.
        QVERIFY(size > 8192);
        QVERIFY(file.seek(size / 2) && file.write(QByteArray(4096, '\x5a')) == 4096);
        file.close();
        const QByteArray before = ReadAll(history);

        const KvrResult check = bench.Run(WithHistory(history, {"history", "check"}));
        QCOMPARE(check.exitCode, 2);
        QCOMPARE(check.out, QByteArray());
        QVERIFY2(check.err.startsWith("kvr: error: The readings history " + history.toUtf8() + " is damaged."),
                 check.err);
        QCOMPARE(check.err.count("kvr: "), 1);
        QCOMPARE(ReadAll(history), before);
    }

    // Downloads from one simulated meter three times: into the history, into it again, and without
    // it. The simulator is a separate process that MeterProcess stops when the test ends.
    void downloadIsKeptInTheHistory()
    {
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        MeterProcess meter;
        // The option --keep-serving leaves the meter answering after the first download, which the
        // two later ones need. Start returns the device path the simulator prints, or an empty
        // text when it did not start, and the check for /dev/ catches that.
        const QString device =
            meter.Start({"--datalog", KVR_TOOL_TEST_DIR "/data/download.datalog", "--serial", "KV0000042", "--clock",
                         "2000-03-15 11:35:00", "--prompt-interval", "100", "--keep-serving"});
        QVERIFY(device.startsWith("/dev/"));
        const QString saved = bench.dir.filePath("first.kvr");
        // Both meanings of --history appear here: in front of the command with the file to use,
        // and after it as the switch that asks download to keep its readings.
        const KvrResult run =
            bench.Run(WithHistory(history, {"download", "--device", device, "-o", saved, "--history"}));
        QVERIFY2(run.exitCode == 0, run.err);
        QCOMPARE(QString::fromLocal8Bit(run.out), saved + '\n');
        // Standard output carries just the name of the saved file, so that a script can use it;
        // the note about the history goes to standard error.
        QCOMPARE(run.err, QByteArray("kvr: 3 new readings kept in the history (0 were there already)\n"));

        const KvrResult again = bench.Run(
            WithHistory(history, {"download", "--device", device, "-o", bench.dir.filePath("again.kvr"), "--history"}));
        QVERIFY2(again.exitCode == 0, again.err);
        // The second download brings the same three readings, and none may be added. The document
        // is still saved, this time under another name.
        QCOMPARE(again.err, QByteArray("kvr: 0 new readings kept in the history (3 were there already)\n"));
        // (One download or two: the same meter clock within one computer minute is the same download.)
        const QByteArray listed = bench.Run(WithHistory(history, {"history", "list"})).out;
        QVERIFY2(listed.contains("\nKV0000042             3  2000-03-13     2000-03-15  "), listed);

        // Without --history nothing is kept, and no history is made.
        QCOMPARE(bench.Run({"download", "--device", device, "-o", bench.dir.filePath("third.kvr")}).exitCode, 0);
        // The third download names no history at all, so the place to look is the default one in
        // the bench's data folder.
        QVERIFY(!QFile::exists(bench.dataHome + "/Kelvora/history.sqlite"));
    }

    // The summary of the history is the summary of its export for the same period.
    void summaryOfTheHistoryIsTheSummaryOfItsExport_data()
    {
        // The first row leaves the period to each command's own default. The other two give
        // bounds, which go to the summary of the history, to the export and to the summary of the
        // exported file alike.
        QTest::addColumn<QStringList>("period");
        QTest::newRow("the default") << QStringList{};
        QTest::newRow("from and to") << QStringList{"--from", "2026-01-05", "--to", "2026-01-20"};
        QTest::newRow("to alone") << QStringList{"--to", "2026-01-12"};
    }
    // Makes the summary along two paths, straight from the history and by way of an exported file,
    // and compares the text of the two PDFs.
    void summaryOfTheHistoryIsTheSummaryOfItsExport()
    {
        QFETCH(QStringList, period);
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        // Two files of 20 days with four readings a day, from 1 January and from 15 January. They
        // share 15 to 20 January, so the summary has to work on merged readings and not on those
        // of one download.
        const QString first = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 20, 4), "first.kvr");
        const QString second = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 15), 20, 4), "second.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", first, second})).exitCode, 0);

        const QString fromHistory = bench.dir.filePath("history.pdf");
        const KvrResult run = bench.Run(
            WithHistory(history, QStringList{"summary", "--history", "--meter", Serial, "-o", fromHistory} + period));
        QVERIFY2(run.exitCode == 0, run.err);
        QCOMPARE(run.out + run.err, QByteArray());

        const QString exported = bench.dir.filePath("export.kvr");
        QCOMPARE(
            bench
                .Run(WithHistory(history, QStringList{"history", "export", "--meter", Serial, "-o", exported} + period))
                .exitCode,
            0);
        const QString fromFile = bench.dir.filePath("file.pdf");
        QCOMPARE(bench.Run(QStringList{"summary", exported, "-o", fromFile} + period).exitCode, 0);
        // The text is compared and not the PDF bytes. The pitch of 5.4 points is that of a 9-point
        // fixed-pitch character, so pdftotext keeps the columns and a shifted figure shows up as a
        // difference.
        const QString text = PdfText(fromHistory, QStringLiteral("5.4"));
        // PdfText returns an empty text when pdftotext cannot be run, and two empty texts would be
        // equal. Looking for the serial number first makes sure that there is something to
        // compare.
        QVERIFY2(text.contains(QStringLiteral("Meter serial number: KV0000001")), qPrintable(text));
        QCOMPARE(text, PdfText(fromFile, QStringLiteral("5.4")));
    }

    void summaryOfAMeterTheHistoryDoesNotHold()
    {
        KvrBench bench;
        const QString history = bench.dir.filePath("history.sqlite");
        const QString document = WriteDocument(bench, MakeRecord(Serial, QDate(2026, 1, 1), 2), "doc.kvr");
        QCOMPARE(bench.Run(WithHistory(history, {"history", "import", document})).exitCode, 0);
        const QString out = bench.dir.filePath("out.pdf");
        // Both commands must give the same sentence for an unknown meter. The loop's text merely
        // selects the argument list, since the options stand in different places.
        for (const QString& command : {QStringLiteral("summary"), QStringLiteral("history export")}) {
            const QStringList arguments = command == QLatin1String("summary")
                                              ? QStringList{"summary", "--history", "--meter", "KV9", "-o", out}
                                              : QStringList{"history", "export", "--meter", "KV9", "-o", out};
            const KvrResult run = bench.Run(WithHistory(history, arguments));
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.err, QByteArray("kvr: error: The readings history holds no meter with the serial number "
                                         "KV9.\n"));
            // The meter has to be looked up before the output is opened, or an empty PDF or
            // document would be left behind.
            QVERIFY(!QFile::exists(out));
        }
    }

    // The error column holds the sentence between "kvr: " and the line end, and the command column
    // is the one named in the help hint. For the history commands the hint includes the second
    // word once that word is known, as in "history export"; with an unknown or missing word it is
    // "history" alone.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("history alone") << QStringList{"history"}
                                       << QByteArray("history takes import, list, export, check or backup")
                                       << QByteArray("history");
        QTest::newRow("history of another word")
            << QStringList{"history", "show"}
            << QByteArray("history takes import, list, export, check or backup, not 'show'") << QByteArray("history");
        QTest::newRow("an option for the word")
            << QStringList{"history", "--meter", "KV1"}
            << QByteArray("history takes import, list, export, check or backup") << QByteArray("history");
        QTest::newRow("import without files")
            << QStringList{"history", "import"} << QByteArray("history import needs the .kvr file to read")
            << QByteArray("history import");
        QTest::newRow("import of an empty name")
            << QStringList{"history", "import", "a.kvr", ""} << QByteArray("the file name is empty")
            << QByteArray("history import");
        QTest::newRow("list of a file") << QStringList{"history", "list", "a.kvr"}
                                        << QByteArray("'a.kvr' is one word too many for history list")
                                        << QByteArray("history list");
        QTest::newRow("list --meter") << QStringList{"history", "list", "--meter", "KV1"}
                                      << QByteArray("history list does not take the option --meter")
                                      << QByteArray("history list");
        QTest::newRow("export without --meter")
            << QStringList{"history", "export", "-o", "a.kvr"} << QByteArray("history export needs --meter SERIAL")
            << QByteArray("history export");
        QTest::newRow("export without -o")
            << QStringList{"history", "export", "--meter", "KV1"} << QByteArray("history export needs -o FILE.kvr")
            << QByteArray("history export");
        // The hyphen alone is refused here although import accepts it for standard input. The
        // message names ./- as the way to write to a file that really has this name.
        QTest::newRow("export to standard output")
            << QStringList{"history", "export", "--meter", "KV1", "-o", "-"}
            << QByteArray("history export writes a file, not standard output: name the file after -o (./- for a "
                          "file named -)")
            << QByteArray("history export");
        // Each day is valid by itself; the refusal is about their order, 1 February before 31
        // January.
        QTest::newRow("export from after to")
            << QStringList{"history", "export",     "--meter=KV1", "-o",        "a.kvr",
                           "--from",  "2026-02-01", "--to",        "2026-01-31"}
            << QByteArray("--from is after --to") << QByteArray("history export");
        // The form is right, but February has no 30th day. Days must be checked against the
        // calendar and not just for their digits.
        QTest::newRow("export of no day")
            << QStringList{"history", "export", "--meter", "KV1", "--to", "2026-02-30"}
            << QByteArray("--to takes a day as YYYY-MM-DD, not '2026-02-30'") << QByteArray("history export");
        QTest::newRow("backup without a file")
            << QStringList{"history", "backup"} << QByteArray("history backup needs the name of the backup file")
            << QByteArray("history backup");
        QTest::newRow("check --history after the command")
            << QStringList{"history", "check", "--history"}
            << QByteArray("history check does not take the option --history") << QByteArray("history check");
        QTest::newRow("summary --meter without --history")
            << QStringList{"summary", "a.kvr", "--meter", "KV1", "-o", "a.pdf"}
            << QByteArray("--meter goes with --history") << QByteArray("summary");
        QTest::newRow("summary --history without --meter")
            << QStringList{"summary", "--history", "-o", "a.pdf"}
            << QByteArray("summary --history needs --meter SERIAL") << QByteArray("summary");
        QTest::newRow("summary --history of a file")
            << QStringList{"summary", "--history", "--meter", "KV1", "a.kvr", "-o", "a.pdf"}
            << QByteArray("summary --history reads the history, not the file 'a.kvr'") << QByteArray("summary");
        QTest::newRow("download --history with a value")
            << QStringList{"download", "--history=h.sqlite"} << QByteArray("--history takes no value")
            << QByteArray("download");
        // The global option is accepted in front of any command, so whether it fits can be told
        // only once the command is known. The hint therefore names stats and not history.
        QTest::newRow("a history for stats")
            << QStringList{"--history", "h.sqlite", "stats", "a.kvr"}
            << QByteArray("--history FILE chooses the history of the history commands, and of download and summary "
                          "with --history")
            << QByteArray("stats");
        // Download does take a history, but only together with its own --history switch. Without
        // the switch the chosen file would go unused, and that is refused instead of passed over.
        QTest::newRow("a history for a download that keeps none")
            << QStringList{"--history", "h.sqlite", "download", "--port", "1"}
            << QByteArray("--history FILE chooses the history of the history commands, and of download and summary "
                          "with --history")
            << QByteArray("download");
    }
    // Compares the whole of standard error, so a second message or a changed word fails. Status 64
    // sets a mistake in the command line apart from status 2, which the tests above expect when
    // the work itself fails.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        QFETCH(QByteArray, command);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "kvr: " + error + "\nTry 'kvr " + command + " --help'.\n");
        QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files), QStringList());
        // The bench sets the path of the data folder but never makes the folder. If it exists
        // after the run, kvr has gone as far as creating something for the default history.
        QVERIFY(!QFile::exists(bench.dataHome));
    }

    // These mistakes come before a command is known, so the hint is the general "kvr --help". In
    // the last row h.sqlite is taken as the option's value, which leaves no command.
    void globalOptionWithoutItsValue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("alone") << QStringList{"--history"} << QByteArray("--history needs a value");
        QTest::newRow("empty") << QStringList{"--history=", "history", "list"} << QByteArray("--history needs a value");
        QTest::newRow("no command") << QStringList{"--history", "h.sqlite"} << QByteArray("no command given");
    }
    void globalOptionWithoutItsValue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QCOMPARE(run.err, "kvr: " + error + "\nTry 'kvr --help'.\n");
    }

    // The different ways to ask for the help of the history commands. The row with month 13 shows
    // that a request for help wins over an error in another option.
    void helpOfTheHistory_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help history") << QStringList{"help", "history"};
        QTest::newRow("help history export") << QStringList{"help", "history", "export"};
        QTest::newRow("history --help") << QStringList{"history", "--help"};
        QTest::newRow("history import --help") << QStringList{"history", "import", "--help"};
        QTest::newRow("history export -h beside a bad day")
            << QStringList{"history", "export", "--from", "2026-13-01", "-h"};
        QTest::newRow("with the global option") << QStringList{"--history", "h.sqlite", "history", "list", "--help"};
    }
    // All these forms give one shared text, which begins with the usage of import even when export
    // or list was asked about. Help is a success: status 0, on standard output, with nothing on
    // standard error.
    void helpOfTheHistory()
    {
        QFETCH(QStringList, arguments);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QVERIFY2(run.out.startsWith("Usage: kvr history import FILE...\n"), run.out);
        QVERIFY(run.out.contains("KELVORA_HISTORY"));
        QVERIFY(run.out.contains("\nExit status:"));
        QVERIFY(!QFile::exists(bench.dir.filePath("h.sqlite")));
        // The general help and that of download and summary must mention the history too, so that
        // a user can find it from there.
        const QByteArray overview = bench.Run({"--help"}).out;
        QVERIFY(overview.contains("history import FILE...") && overview.contains("kvr --history FILE COMMAND"));
        QVERIFY(bench.Run({"download", "--help"}).out.contains("--history"));
        QVERIFY(bench.Run({"summary", "--help"}).out.contains("kvr summary --history --meter SERIAL"));
    }
};

// A QCoreApplication is enough here. It also lets this process load Qt's SQLite driver, which the
// tests use when they open a history directly.
QTEST_GUILESS_MAIN(TestKvrHistory)
#include "test_kvr_history.moc"
