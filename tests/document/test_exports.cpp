/*
 * Checks the comma-delimited, text and plain CSV exports of a readings document, first as built
 * bytes and then as whole commands. MgdlDoc and MmolDoc make documents with known contents, and
 * the results are compared byte for byte with stored data files. The command tests go through
 * RunExport with a scripted file chooser and prompter, so they can also follow a cancelled
 * question, an existing file and a failed write. The builder and command tests share data files,
 * so a change of format shows up in both.
 */
#include <QTemporaryDir>
#include <QTest>

#include "document/CommaDelimitedExport.h"
#include "document/ExportCommands.h"
#include "document/ReadingLine.h"
#include "document/ReadingsFixture.h"
#include "support/ScriptedFileChooser.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "framework/Text.h"
#include "resources/CommandIds.h"

namespace {
// Three mg/dL readings, newest first: 9:30 on Tuesday, midnight on
// Monday, 17:45 on Sunday; the serial number, clocks and counts of a download.
std::unique_ptr<CKvrDoc> MgdlDoc(ReadingsFixture& f)
{
    // Each reading is day of week with 0 for Sunday, date as year-month-day digits, time as hours
    // times 100 plus minutes, value and event. Row 0 is the newest; textExport and RunExport rely
    // on these positions.
    auto doc = f.DocWith({{2, 19990413, 930, 120, 2}, {1, 19990412, 0, 85, 0}, {0, 19990411, 1745, 5, 12}});
    doc->SetSerialNumber(QStringLiteral("ABC123456"));
    doc->SetComputerDate(19990413);
    doc->SetComputerTime(1015);
    doc->SetMeterDate(19990413);
    doc->SetMeterTime(930);
    doc->SetCheckStripCount(2);
    doc->SetControlCount(1);
    doc->SetSuspectCount(1);
    return doc;
}

// Two mmol/L readings in Dutch, shown day-month-year on the 24-hour clock.
std::unique_ptr<CKvrDoc> MmolDoc(ReadingsFixture& f)
{
    // Storage unit 0 is mmol/L with values in tenths: 55 is 5.5 and 123 is 12.3.
    auto doc = f.DocWith({{2, 20000315, 905, 55, 1}, {3, 20000316, 1345, 123, 15}}, 0);
    doc->SetSerialNumber(QStringLiteral("XYZ"));
    doc->SetMeterLanguage(4);
    // DocWith has already set month-first order and the A.M./P.M. clock, so these two calls have
    // to come after it.
    doc->SetDateOrder(0);
    doc->SetClockFormat(0);
    doc->SetComputerDate(20000315);
    doc->SetComputerTime(1135);
    doc->SetMeterDate(20000315);
    doc->SetMeterTime(1130);
    return doc;
}

// Row numbers 0 to count - 1, as an unsorted list would show them; an empty document gives no
// rows.
std::vector<ReadingIndex> DocumentOrder(const CKvrDoc& doc)
{
    std::vector<ReadingIndex> rows(doc.GetReadingCount());
    for (ReadingIndex r = 0; r < rows.size(); ++r)
        rows[r] = r;
    return rows;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // DataFile returns empty bytes for a file it cannot open. A different answer here keeps a
    // missing export from matching a missing data file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

class TestExports : public QObject
{
    Q_OBJECT

private slots:
    void commaDelimited();
    void commaDelimitedConvertsToTheShownUnit();
    void readingLine_data();
    void readingLine();
    void textExport();
    void commands_data();
    void commands();
    void commandCancelled();
    void commandReplacesAnEarlierFile();
    void commandWriteFailure_data();
    void commandWriteFailure();
};

void TestExports::commaDelimited()
{
    ReadingsFixture f;
    auto doc = MgdlDoc(f);
    QCOMPARE(BuildCommaDelimitedExport(*doc, CommaExportOrder::NewestFirst),
             ReadingsFixture::DataFile("comma-newest-first.cdf"));
    QCOMPARE(BuildCommaDelimitedExport(*doc, CommaExportOrder::OldestFirst),
             ReadingsFixture::DataFile("comma-oldest-first.cdf"));
    // A document without readings gives no bytes at all, not even a heading.
    QCOMPARE(BuildCommaDelimitedExport(*f.DocWithValues({}), CommaExportOrder::NewestFirst), QByteArray());
}

void TestExports::commaDelimitedConvertsToTheShownUnit()
{
    // Stored in mmol/L, and the same values stored in mg/dL but shown in
    // mmol/L (99 mg/dL is 5.5, 221 mg/dL 12.3): one file.
    ReadingsFixture f;
    auto mmol = MmolDoc(f);
    QCOMPARE(BuildCommaDelimitedExport(*mmol, CommaExportOrder::NewestFirst),
             ReadingsFixture::DataFile("comma-mmol.cdf"));

    // This document also differs from MmolDoc in serial number, date order and clock format. As
    // both have to match one file, none of these may change the export.
    auto mgdl = f.DocWith({{2, 20000315, 905, 99, 1}, {3, 20000316, 1345, 221, 15}}, 1);
    // The application's setting wins over the document's own display unit, which DocWith set to
    // mg/dL. 221 mg/dL is about 12.27 mmol/L, so the value has to be rounded to 12.3, not cut to
    // 12.2.
    f.ShowUnit(2);
    QCOMPARE(BuildCommaDelimitedExport(*mgdl, CommaExportOrder::NewestFirst),
             ReadingsFixture::DataFile("comma-mmol.cdf"));
}

void TestExports::readingLine_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("clockFormat");
    QTest::addColumn<QString>("expected");

    const Reading morning{2, 19990413, 930, 120, 2};
    QTest::newRow("mg/dL, month first, A.M./P.M.")
        << morning << 1 << 1 << 1 << "  1      TUE   04-13-1999   AM  9:30   120.0      2 )  Pre Breakfast";
    // The 24-hour time is three characters shorter: three more blanks.
    QTest::newRow("day first, 24 hour")
        << morning << 1 << 0 << 0 << "  1      TUE   13-04-1999    9:30      120.0      2 )  Pre Breakfast";
    // The day name comes from the reading's own field, 6 for SAT, and is not worked out from the
    // date: 15 March 2000 was a Wednesday.
    QTest::newRow("mmol/L") << Reading{6, 20000315, 1345, 55, 15} << 0 << 1 << 1
                            << "  1      SAT   03-15-2000   PM  1:45    5.5       15 )  Other";
    // Time 0 is midnight and prints as 12:00 with AM, while the 24-hour clock shows it as 0:00.
    // Event 0 still prints its number and the name None.
    QTest::newRow("event 0, midnight")
        << Reading{0, 19990411, 0, 85, 0} << 1 << 1 << 1 << "  1      SUN   04-11-1999   AM 12:00    85.0      0 )  None";
    // Over range (stored as 0): "HIGH" in the value's width, the columns after it in place.
    QTest::newRow("over range, mg/dL")
        << Reading{0, 19990411, 0, 0, 0} << 1 << 1 << 1 << "  1      SUN   04-11-1999   AM 12:00    HIGH      0 )  None";
    QTest::newRow("over range, mmol/L, 24 hour")
        << Reading{0, 19990411, 0, 0, 0} << 0 << 0 << 0 << "  1      SUN   11-04-1999    0:00      HIGH        0 )  None";
}

void TestExports::readingLine()
{
    QFETCH(Reading, reading);
    QFETCH(int, storageUnit);
    QFETCH(int, dateOrder);
    QFETCH(int, clockFormat);
    QFETCH(QString, expected);

    ReadingsFixture f;
    // DocWith shows the document in its storage unit, so no conversion takes part here. The row's
    // date order and clock format then replace the ones DocWith set.
    auto doc = f.DocWith({reading}, storageUnit);
    doc->SetDateOrder(dateOrder);
    doc->SetClockFormat(clockFormat);
    QCOMPARE(FormatReadingLine(*doc, 0), expected);
}

void TestExports::textExport()
{
    ReadingsFixture f;
    // Rows as a list sorted by value shows them: the numbers are the readings' own.
    auto mgdl = MgdlDoc(f);
    const StatisticsResult mgdlFigures = ComputeStatistics(*mgdl, StatisticsMode::AllReadings).Result;
    // Rows 2, 1, 0 hold the values 5, 85 and 120, which is the ascending order of a list sorted by
    // value.
    QCOMPARE(BuildTextExport(*mgdl, {2, 1, 0}, mgdlFigures), ReadingsFixture::DataFile("text-export-sorted.txt"));

    auto mmol = MmolDoc(f);
    const StatisticsResult mmolFigures = ComputeStatistics(*mmol, StatisticsMode::AllReadings).Result;
    QCOMPARE(BuildTextExport(*mmol, DocumentOrder(*mmol), mmolFigures),
             ReadingsFixture::DataFile("text-export-24h-mmol.txt"));
}

void TestExports::commands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultSuffix");

    QTest::newRow("newest first") << 108 << "comma-newest-first.cdf" << Text(TextId::CommaExportFilter) << "";
    QTest::newRow("oldest first") << 109 << "comma-oldest-first.cdf" << Text(TextId::CommaExportFilter) << "";
    QTest::newRow("text") << 32781 << "text-export-sorted.txt" << Text(TextId::TextExportFilter) << "";
    // Only the plain CSV command hands the chooser a default suffix; the others have to pass an
    // empty one.
    QTest::newRow("csv") << int(CommandId::ExportPlainCsv) << "plain-mgdl.csv" << Text(TextId::PlainCsvExportFilter)
                         << "csv";
}

namespace {
// The last branch takes whatever is left, and anything but 108 there means oldest first, so a new
// command needs a branch of its own. The text export's fixed rows need a document with at least
// three readings.
void RunExport(int command, const CKvrDoc& doc, FileChooser& chooser, Prompter& prompter)
{
    if (command == 32781)
        RunTextExport(doc, {2, 1, 0}, chooser, prompter);
    else if (command == int(CommandId::ExportPlainCsv))
        RunPlainCsvExport(doc, chooser, prompter);
    else
        RunCommaDelimitedExport(doc, command == 108 ? CommaExportOrder::NewestFirst : CommaExportOrder::OldestFirst,
                                chooser, prompter);
}
} // namespace

void TestExports::commands()
{
    QFETCH(int, command);
    QFETCH(QString, expectedFile);
    QFETCH(QString, filter);
    QFETCH(QString, defaultSuffix);

    ReadingsFixture f;
    auto doc = MgdlDoc(f);
    QTemporaryDir dir;
    ScriptedFileChooser chooser;
    chooser.answers = {dir.filePath("export")}; // no extension is added
    // The text command is given no figures, yet has to produce the same file as textExport, which
    // passes the statistics over all readings.
    RunExport(command, *doc, chooser, f.prompter);

    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests[0].filters, ParseFileFilters(filter));
    QCOMPARE(chooser.requests[0].defaultSuffix, defaultSuffix);
    QCOMPARE(ReadFile(dir.filePath("export")), ReadingsFixture::DataFile(expectedFile));
    // The whole list of messages is compared, so a second message would fail the test as well as a
    // wrong one.
    QCOMPARE(f.prompter.Texts(), QStringList{"Export of data was successful."});
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Information);
}

void TestExports::commandCancelled()
{
    ReadingsFixture f;
    auto doc = MgdlDoc(f);
    ScriptedFileChooser chooser;
    // The chooser has no answers, which counts as cancelling. Each of the four commands asks once,
    // then ends without a message.
    for (int command : {108, 109, 32781, int(CommandId::ExportPlainCsv)})
        RunExport(command, *doc, chooser, f.prompter);
    QCOMPARE(chooser.requests.size(), 4);
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestExports::commandReplacesAnEarlierFile()
{
    ReadingsFixture f;
    auto doc = MgdlDoc(f);
    QTemporaryDir dir;
    const QString path = dir.filePath("readings.cdf");
    {
        // The inner block closes the file, and so flushes it, before the export replaces it.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Old contents that were not dropped would show as x's after the export, as long as the
        // export is shorter than 4096 bytes.
        earlier.write(QByteArray(4096, 'x'));
    }
    ScriptedFileChooser chooser;
    chooser.answers = {path};
    RunExport(108, *doc, chooser, f.prompter);
    QCOMPARE(ReadFile(path), ReadingsFixture::DataFile("comma-newest-first.cdf"));
}

void TestExports::commandWriteFailure_data()
{
    QTest::addColumn<int>("command");
    // A target starting with a slash is used as it stands; the others are taken below the test's
    // temporary folder.
    QTest::addColumn<QString>("target");

    // /dev/full takes the file and refuses its bytes (ENOSPC, even for root).
    QTest::newRow("newest first onto /dev/full") << 108 << "/dev/full";
    QTest::newRow("oldest first onto /dev/full") << 109 << "/dev/full";
    QTest::newRow("text onto /dev/full") << 32781 << "/dev/full";
    QTest::newRow("csv onto /dev/full") << int(CommandId::ExportPlainCsv) << "/dev/full";
    // A folder under a regular file cannot exist (ENOTDIR, even for root).
    QTest::newRow("comma into no folder") << 108 << "file/export.cdf";
    QTest::newRow("text into no folder") << 32781 << "file/export.txt";
    QTest::newRow("csv into no folder") << int(CommandId::ExportPlainCsv) << "file/export.csv";
    // Here the parent folder exists, but the target is itself a folder and cannot be written as a
    // file.
    QTest::newRow("text onto a folder") << 32781 << "folder";
}

void TestExports::commandWriteFailure()
{
    QFETCH(int, command);
    QFETCH(QString, target);

    ReadingsFixture f;
    auto doc = MgdlDoc(f);
    QTemporaryDir dir;
    {
        // An empty regular file, there to be the impossible parent of the "file/..." targets. It
        // has to exist before the export runs, as does the folder made below.
        QFile file(dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString path = target.startsWith('/') ? target : dir.filePath(target);

    ScriptedFileChooser chooser;
    chooser.answers = {path};
    RunExport(command, *doc, chooser, f.prompter);

    // All causes share one text; what tells them apart goes into the message's detail.
    QCOMPARE(f.prompter.Texts(), QStringList{"Could not write/export to file."});
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Warning);
    QVERIFY(!f.prompter.messages[0].detail.isEmpty()); // the system's reason
    // Nothing half-written is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"file", "folder"}));
    QVERIFY(QDir(dir.filePath("folder")).isEmpty());
}

// Starts only a core application, without a GUI. That is enough because the chooser and the
// prompter are scripted and open no windows.
QTEST_GUILESS_MAIN(TestExports)
#include "test_exports.moc"
