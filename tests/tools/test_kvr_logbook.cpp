// kvr logbook and kvr print --logbook: the logbook the program writes, with
// the time ranges and the delimiter the profile holds, as text and as PDF
// pages; their failures.
#include <QtTest>

#include "document/ExportCommands.h"
#include "document/Logbook.h"
#include "settings/ProfileKeys.h"
#include "support/PdfText.h"
#include "support/ScriptedFileChooser.h"
#include "tools/KvrRun.h"

namespace {
// Breakfast from 06:00 to 12:00, so that the fixture's 11:30 is a breakfast
// reading, and "|" between the columns.
void StoreOwnLogbookSettings(ProfileStore& store)
{
    // The eight numbers are four pairs of first and last time, written as hours times 100 plus
    // minutes: 600 to 1200 is breakfast, so 1130 falls in it, and 1201 opens the next range. The
    // helper returns void because a failing QVERIFY leaves through a plain return.
    QVERIFY(WriteTimeRangeBounds(store, {600, 1200, 1201, 1300, 1600, 1859, 1900, 2100}));
    QVERIFY(WriteSetting(store, ProfileKey::Delimiter, '|'));
}
} // namespace

class TestKvrLogbook : public QObject
{
    Q_OBJECT

private slots:
    // Gets the expected bytes in this process from RunLogbookExport and compares them with kvr's
    // output, once on standard output and once through -o. The settings are stored first because
    // both sides take their ranges and delimiter from the bench's profile.
    void logbookIsTheProgramsFile()
    {
        KvrBench bench;
        StoreOwnLogbookSettings(*bench.store);
        const std::unique_ptr<CKvrDoc> document = bench.Load(Fixture());
        QVERIFY(document);
        // The program's export, its time ranges dialog closed with OK on the stored ranges.
        const QString programs = bench.dir.filePath("program.lbf");
        ScriptedFileChooser chooser;
        // The one scripted answer takes the place of the file dialog and names where the export
        // goes, so it must be there before RunLogbookExport runs.
        chooser.answers = {programs};
        const ProfileStore& store = *bench.store;
        RunLogbookExport(
            *document, [&store] { return ReadLogbookRanges(store); }, store, chooser, bench.prompter);
        const QByteArray expected = ReadAll(programs);
        // Shows that the stored settings had an effect before anything is compared: without it two
        // empty or two default logbooks would pass as equal.
        QVERIFY(expected.contains("|145 -AM11:30|"));

        const KvrResult run = bench.Run({"logbook", Fixture()});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected);

        const QString out = bench.dir.filePath("logbook.lbf");
        const KvrResult toFile = bench.Run({"logbook", Fixture(), "-o", out});
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(ReadAll(out), expected);
    }

    void printWritesTheLogbookPages()
    {
        KvrBench bench;
        StoreOwnLogbookSettings(*bench.store);
        const QString out = bench.dir.filePath("logbook.pdf");
        const KvrResult run = bench.Run({"print", Fixture(), "--logbook", "-o", out});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray());
        QVERIFY(ReadAll(out).startsWith("%PDF"));
        const QString text = PdfText(out, QStringLiteral("6"));
        // The cells are 12 characters wide, the length of "145 -AM11:30", so "Breakfast" is
        // followed by 3 blanks and "Lunch" by 7. In the next check the three empty cells after the
        // reading show that 11:30 fell under breakfast alone.
        QVERIFY2(text.contains("Day MM-DD-YY|Breakfast   |Lunch       |Dinner      |Bedtime     |Other"),
                 qPrintable(text));
        QVERIFY2(text.contains("|145 -AM11:30|            |            |            |"), qPrintable(text));
        QVERIFY(text.contains("Meter serial number:  S12345678"));
    }

    void writeFailuresLeaveNothing_data()
    {
        // The argument lists end in a bare -o; the test adds the path, which is known only once
        // its bench has been made.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("logbook") << QStringList{"logbook", Fixture(), "-o"}
                                 << QByteArray("kvr: error: Could not write/export to file.");
        QTest::newRow("print") << QStringList{"print", Fixture(), "--logbook", "-o"}
                               << QByteArray("kvr: error: Could not write the printed pages.");
    }

    void writeFailuresLeaveNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        KvrBench bench;
        // The folder is not created, so the output cannot be opened. The error must begin with the
        // message and name the path, and no file may be left behind.
        const QString out = bench.dir.filePath("no-such-folder/logbook.pdf");
        const KvrResult run = bench.Run(arguments << out);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(message), run.err);
        QVERIFY2(run.err.contains(out.toLocal8Bit()), run.err);
        QVERIFY(!QFile::exists(out));
    }

    void commandLinesRefused_data()
    {
        // a.kvr is not created here: exit code 64, instead of the 2 of a file error, shows that
        // the line was refused for its form before a file was missed.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");

        QTest::newRow("--logbook with --selected-none")
            << QStringList{"print", "a.kvr", "--logbook", "--selected-none", "-o", "a.pdf"}
            << QByteArray("kvr: --logbook and --selected-none cannot be given together\n");
        QTest::newRow("print without -o")
            << QStringList{"print", "a.kvr", "--logbook"} << QByteArray("kvr: print needs -o FILE.pdf\n");
        QTest::newRow("print to a picture")
            << QStringList{"print", "a.kvr", "--logbook", "-o", "a.png"}
            << QByteArray("kvr: print writes a PDF file: the name after -o must end in .pdf, not 'a.png'\n");
        QTest::newRow("--logbook with a value") << QStringList{"print", "a.kvr", "--logbook=yes", "-o", "a.pdf"}
                                                << QByteArray("kvr: --logbook takes no value\n");
        QTest::newRow("--logbook on logbook") << QStringList{"logbook", "a.kvr", "--logbook"}
                                              << QByteArray("kvr: logbook does not take the option --logbook\n");
    }

    void commandLinesRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QVERIFY2(run.err.startsWith(error), run.err);
        QVERIFY2(run.err.endsWith("Try 'kvr " + arguments.first().toLocal8Bit() + " --help'.\n"), run.err);
    }

    void helpOfEach()
    {
        KvrBench bench;
        for (const char* command : {"logbook", "print"}) {
            const KvrResult run = bench.Run({command, "--help"});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith(QByteArray("Usage: kvr ") + command), run.out);
        }
        QVERIFY(bench.Run({"--help"}).out.contains("\n  logbook FILE [-o OUT]"));
    }
};

// The test runs under a QCoreApplication and needs no display. The moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestKvrLogbook)
#include "test_kvr_logbook.moc"
