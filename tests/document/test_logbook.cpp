/*
 * Checks the logbook, which sorts readings by time of day into columns and writes a block of lines
 * for a run of readings with one date. The tests climb from the column of a time through a single
 * cell, a day's lines and the header to the whole export, which is compared with a hand-written
 * file. The last ones drive the export command with scripted answers and look at the messages and
 * the files on disk. Document fields and the unit setting are put in place before
 * MakeShownReadings or MakeLogbookText is called, since the text is made from their results.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "document/ExportCommands.h"
#include "document/Logbook.h"
#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "framework/Text.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedRangesQuestion.h"

using Readings = QList<Reading>;
// Lets a test table carry a list of readings as a column. The macro specializes a Qt template, so
// it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Readings)

namespace {
// Times are hours * 100 + minutes, and both ends belong to the range. The ranges leave gaps: 831
// to 1059, for example, falls in none of them and goes to Other.
const LogbookRanges DefaultRanges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};
// An empty cell, as wide as a filled one such as "120 -AM 9:30".
const QString Blank12(12, ' ');

// Seven mg/dL readings, newest first: three days, 13 April twice; an
// over-range reading at 08:31; the serial number, clocks and counts of a
// download. tests/data/document/logbook-export.lbf is its logbook.
std::unique_ptr<CKvrDoc> LogbookDoc(ReadingsFixture& f)
{
    // With DefaultRanges the readings fall, from the top, in Dinner, Other, Breakfast, Breakfast,
    // Other, Lunch and Bedtime, so no column stays empty. The last reading returns to 13 April
    // after the 12th and so forms a third day. Value 0 stands for over range.
    auto doc = f.DocWith(Readings{{2, 19990413, 1745, 150, 6},
                                  {2, 19990413, 831, 0, 0},
                                  {2, 19990413, 830, 120, 3},
                                  {2, 19990413, 700, 95, 2},
                                  {1, 19990412, 2230, 180, 9},
                                  {1, 19990412, 1200, 110, 4},
                                  {2, 19990413, 1900, 140, 9}});
    doc->SetSerialNumber(QStringLiteral("ABC123456"));
    doc->SetComputerDate(19990413);
    doc->SetComputerTime(1015);
    doc->SetMeterDate(19990413);
    doc->SetMeterTime(930);
    doc->SetCheckStripCount(2);
    doc->SetControlCount(1);
    doc->SetSuspectCount(1);
    doc->SetHighCount(1);
    return doc;
}

QStringList DayLines(const CKvrDoc& doc, char delimiter = '\\')
{
    const ShownReadings shown = MakeShownReadings(doc);
    QStringList lines;
    for (const LogbookDay& day : LogbookDays(shown)) {
        for (const std::string& line : LogbookDayLines(shown, day, DefaultRanges, delimiter))
            lines.append(QString::fromStdString(line));
        // Marks the end of a day, so that an expected list also shows which lines belong together
        // and not just their order.
        lines.append(QStringLiteral("--"));
    }
    return lines;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// The tests that need a document make their own ReadingsFixture, so a unit or delimiter set for
// one row does not carry over to the next.
class TestLogbook : public QObject
{
    Q_OBJECT

private slots:
    void columnOfATime_data();
    void columnOfATime();
    void readingCell_data();
    void readingCell();
    void dayLines_data();
    void dayLines();
    void headerLine_data();
    void headerLine();
    void exportMatchesHandWrittenFile();
    void serialNumberStaysOneTextCell_data();
    void serialNumberStaysOneTextCell();
    void documentWithoutReadings();
    void exportCommand();
    void exportCancelled_data();
    void exportCancelled();
    void exportFailureKeepsTheOlderFile();
};

void TestLogbook::columnOfATime_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("column");

    // The rows test both sides of a limit: 630 and 830 are Breakfast, 629 and 831 are not.
    // Midnight is 0, below the first range, and does not wrap round to Bedtime.
    QTest::newRow("Breakfast's first minute") << 630 << 0;
    QTest::newRow("Breakfast's last minute") << 830 << 0;
    QTest::newRow("a minute after Breakfast") << 831 << OtherColumn;
    QTest::newRow("a minute before Breakfast") << 629 << OtherColumn;
    QTest::newRow("Lunch") << 1200 << 1;
    QTest::newRow("Dinner's last minute") << 1859 << 2;
    QTest::newRow("Bedtime's first minute") << 1900 << 3;
    QTest::newRow("midnight") << 0 << OtherColumn;
    QTest::newRow("after Bedtime") << 2101 << OtherColumn;
}

void TestLogbook::columnOfATime()
{
    QFETCH(int, time);
    QFETCH(int, column);
    QCOMPARE(LogbookColumnOf(time, DefaultRanges), column);
    // A range of one minute holds that minute.
    const LogbookRanges oneMinute{{{630, 830}, {1200, 1200}, {1600, 1859}, {1900, 2100}}};
    QCOMPARE(LogbookColumnOf(1200, oneMinute), 1);
}

void TestLogbook::readingCell_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("unitSetting"); // 0 the document's, 1 mg/dL, 2 mmol/L
    QTest::addColumn<int>("clockFormat");
    QTest::addColumn<QString>("cell");

    // A cell is four characters of value, a dash and seven of time. On the 12-hour clock the time
    // is "AM" or "PM" and a five-character time; on the 24-hour clock a blank goes before it and
    // another after it, which keeps the width.
    QTest::newRow("mg/dL, A.M./P.M.") << Reading{2, 19990413, 930, 120, 0} << 1 << 0 << 1 << "120 -AM 9:30";
    // Values stored in mmol/L are tenths, so 55 reads 5.5.
    QTest::newRow("mmol/L, 24 hour") << Reading{2, 19990413, 1345, 55, 0} << 0 << 0 << 0 << " 5.5- 13:45 ";
    QTest::newRow("three-digit mmol/L") << Reading{2, 19990413, 1345, 123, 0} << 0 << 0 << 0 << "12.3- 13:45 ";
    // Time 5 is 00:05, and hour 0 is written as 12 with AM; the next row shows that hour 12 keeps
    // its number and gets PM.
    QTest::newRow("five past midnight, A.M./P.M.") << Reading{2, 19990413, 5, 85, 0} << 1 << 0 << 1 << " 85 -AM12:05";
    QTest::newRow("half past noon, A.M./P.M.") << Reading{2, 19990413, 1230, 85, 0} << 1 << 0 << 1 << " 85 -PM12:30";
    QTest::newRow("afternoon, A.M./P.M.") << Reading{2, 19990413, 2359, 85, 0} << 1 << 0 << 1 << " 85 -PM11:59";
    // The hour piece of hour 0 is two blanks.
    QTest::newRow("five past midnight, 24 hour") << Reading{2, 19990413, 5, 85, 0} << 1 << 0 << 0 << " 85 -   :05 ";
    QTest::newRow("mg/dL shown in mmol/L") << Reading{2, 19990413, 930, 99, 0} << 1 << 2 << 1 << " 5.5-AM 9:30";
    // The stored 100 is 10.0 mmol/L, which makes 180 mg/dL.
    QTest::newRow("mmol/L shown in mg/dL") << Reading{2, 19990413, 930, 100, 0} << 0 << 1 << 1 << "180 -AM 9:30";
    // A stored 0 becomes the word HIGH in either unit and is not converted or printed as a number.
    QTest::newRow("over range, mg/dL") << Reading{2, 19990413, 930, 0, 0} << 1 << 0 << 1 << "HIGH-AM 9:30";
    QTest::newRow("over range, mmol/L") << Reading{2, 19990413, 930, 0, 0} << 0 << 0 << 0 << "HIGH-  9:30 ";
}

void TestLogbook::readingCell()
{
    QFETCH(Reading, reading);
    QFETCH(int, storageUnit);
    QFETCH(int, unitSetting);
    QFETCH(int, clockFormat);
    QFETCH(QString, cell);

    ReadingsFixture f;
    auto doc = f.DocWith(Readings{reading}, storageUnit);
    doc->SetClockFormat(clockFormat);
    // Goes before MakeShownReadings, so that the shown readings are built with the unit the row
    // asks for.
    f.ShowUnit(unitSetting);
    const ShownReadings shown = MakeShownReadings(*doc);
    const std::string text = LogbookReadingCell(shown, shown.Readings[0]);
    QCOMPARE(QString::fromStdString(text), cell);
    // The width is what keeps the columns lined up, so it is checked apart from the text.
    QCOMPARE(int(text.size()), LogbookCellWidth);
}

void TestLogbook::dayLines_data()
{
    QTest::addColumn<Readings>("readings");
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<QStringList>("lines"); // each day's lines, then "--"

    const QString b = Blank12;
    // Newest first, as the meter gives them; each column starts with the day's earliest.
    QTest::newRow("three breakfasts and a dinner")
        << Readings{{2, 19990413, 1730, 150, 0},
                    {2, 19990413, 820, 130, 0},
                    {2, 19990413, 745, 110, 0},
                    {2, 19990413, 700, 95, 0}}
        << 1
        << QStringList{"TUE 04-13-99\\ 95 -AM 7:00\\" + b + "\\150 -PM 5:30\\" + b + "\\",
                       b + "\\110 -AM 7:45\\" + b + "\\" + b + "\\" + b + "\\",
                       b + "\\130 -AM 8:20\\" + b + "\\" + b + "\\" + b + "\\", "--"};
    // A line with an Other reading has no delimiter after it.
    QTest::newRow("08:30 is Breakfast, 08:31 Other")
        << Readings{{2, 19990413, 831, 140, 0}, {2, 19990413, 830, 120, 0}} << 1
        << QStringList{"TUE 04-13-99\\120 -AM 8:30\\" + b + "\\" + b + "\\" + b + "\\140 -AM 8:31", "--"};
    // Days are runs of neighbouring readings with the same date, not all readings of a date. The
    // 7:00 reading of 13 April comes after one of the 12th, so it gets a block of its own and is
    // not merged into the first.
    QTest::newRow("two runs of one date")
        << Readings{{2, 19990413, 1200, 120, 0}, {1, 19990412, 1200, 110, 0}, {2, 19990413, 700, 100, 0}} << 1
        << QStringList{"TUE 04-13-99\\" + b + "\\120 -PM12:00\\" + b + "\\" + b + "\\", "--",
                       "MON 04-12-99\\" + b + "\\110 -PM12:00\\" + b + "\\" + b + "\\", "--",
                       "TUE 04-13-99\\100 -AM 7:00\\" + b + "\\" + b + "\\" + b + "\\", "--"};
    // The day name comes from the reading's first field and not from its date: 5 gives FRI, though
    // 15 March 2000 was a Wednesday.
    QTest::newRow("day first") << Readings{{5, 20000315, 2000, 200, 0}} << 0
                               << QStringList{"FRI 15-03-00\\" + b + "\\" + b + "\\" + b + "\\200 -PM 8:00\\", "--"};
}

void TestLogbook::dayLines()
{
    QFETCH(Readings, readings);
    QFETCH(int, dateOrder);
    QFETCH(QStringList, lines);

    ReadingsFixture f;
    auto doc = f.DocWith(readings);
    doc->SetDateOrder(dateOrder);
    QCOMPARE(DayLines(*doc), lines);
}

void TestLogbook::headerLine_data()
{
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QString>("header");

    QTest::newRow("month first") << 1 << '\\'
                                 << "Day MM-DD-YY\\Breakfast   \\Lunch       \\Dinner      \\Bedtime     \\Other";
    QTest::newRow("day first, another delimiter")
        << 0 << '|' << "Day DD-MM-YY|Breakfast   |Lunch       |Dinner      |Bedtime     |Other";
}

void TestLogbook::headerLine()
{
    QFETCH(int, dateOrder);
    QFETCH(char, delimiter);
    QFETCH(QString, header);

    ReadingsFixture f;
    auto doc = f.DocWith({});
    doc->SetDateOrder(dateOrder);
    const std::string line = LogbookHeaderLine(MakeShownReadings(*doc), delimiter);
    QCOMPARE(QString::fromStdString(line), header);
    // The header's delimiters stand where those of the lines below stand.
    for (int k = 0; k < LogbookColumnCount; ++k)
        QCOMPARE(line.at(size_t(k * (LogbookCellWidth + 1) + LogbookCellWidth)), delimiter);
}

void TestLogbook::exportMatchesHandWrittenFile()
{
    ReadingsFixture f;
    auto doc = LogbookDoc(f);
    // The delimiter must be the one the hand-written file was made with.
    QCOMPARE(BuildLogbookExport(MakeLogbookText(*doc, DefaultRanges, '\\')),
             ReadingsFixture::DataFile("logbook-export.lbf"));
}

void TestLogbook::serialNumberStaysOneTextCell_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QByteArray>("line"); // the report's first line
    // With a backslash as delimiter the label and the number share one cell, which starts with a
    // letter, so the number needs no mark.
    QTest::newRow("a meter's serial number") << "ABC123456" << '\\' << QByteArray("Meter serial number:  ABC123456");
    QTest::newRow("a formula between delimiters")
        << "\\=2+5\\ab" << '\\' << QByteArray("Meter serial number:   =2+5 ab");
    // The label ends in a blank, so with a blank as delimiter the serial number starts a cell of
    // its own. The apostrophe in front makes a spreadsheet take it as text.
    QTest::newRow("a formula after a blank delimiter") << "=2+5" << ' ' << QByteArray("Meter serial number:  '=2+5");
    // A delimiter inside the number is otherwise replaced by a blank, which would not help when
    // the blank is the delimiter.
    QTest::newRow("blanks become underscores") << "A B" << ' ' << QByteArray("Meter serial number:  A_B");
    // The cell starts after the colon, with blanks before the formula. The apostrophe goes in
    // front of the serial number's own blank.
    QTest::newRow("after the colon as delimiter, with blanks before")
        << " @SUM(A1)" << ':' << QByteArray("Meter serial number:  ' @SUM(A1)");
    QTest::newRow("- and + inside a cell stay") << "-5+1" << '|' << QByteArray("Meter serial number:  -5+1");
    // CR, LF and tab each turn into one blank, so CR LF leaves two.
    QTest::newRow("line ends and a tab") << "AB\r\n=1\t+2" << '\\' << QByteArray("Meter serial number:  AB  =1 +2");
    // char(0xA7) is negative where char is signed, so this row also covers a delimiter outside
    // ASCII when it is matched against the serial number.
    QTest::newRow("a high delimiter") << QString::fromLatin1("1\xA7=2") << char(0xA7)
                                      << QByteArray("Meter serial number:  1 =2");
}

void TestLogbook::serialNumberStaysOneTextCell()
{
    // A spreadsheet that imports the logbook with its delimiter must never
    // find a formula in the serial number, which comes from the file.
    QFETCH(QString, serial);
    QFETCH(char, delimiter);
    QFETCH(QByteArray, line);
    ReadingsFixture f;
    auto doc = LogbookDoc(f);
    doc->SetSerialNumber(serial);
    const QByteArray bytes = BuildLogbookExport(MakeLogbookText(*doc, DefaultRanges, delimiter));
    // Just the first line is compared, because the serial number stands there and the rest does
    // not depend on it.
    QCOMPARE(bytes.left(bytes.indexOf("\r\n")), line);
    // The number of line ends must match the reference file, so a CR LF within the serial number
    // cannot add a line to the report.
    QCOMPARE(bytes.count("\r\n"), ReadingsFixture::DataFile("logbook-export.lbf").count("\r\n"));
}

void TestLogbook::documentWithoutReadings()
{
    // The report with zeros, then the header and its dash line.
    ReadingsFixture f;
    auto doc = f.DocWith({});
    const QByteArray bytes = BuildLogbookExport(MakeLogbookText(*doc, DefaultRanges, '\\'));
    QVERIFY(bytes.contains("\r\nReadings used:  0\r\n"));
    QVERIFY(bytes.contains("\r\nRange (Min. - Max.):  0.0 - 0.0\r\nMean [Average]:  0.00\r\nMedian:  0.0\r\n"));
    // The dash line spans six cells of 12 and five delimiters, 72 + 5 = 77, although the header
    // itself ends after the unpadded "Other".
    QVERIFY(
        bytes.endsWith("%\r\n\r\n\r\nDay MM-DD-YY\\Breakfast   \\Lunch       \\Dinner      \\Bedtime     \\Other\r\n" +
                       QByteArray(77, '-') + "\r\n"));
    QCOMPARE(bytes.count("\r\n"), 22);
}

void TestLogbook::exportCommand()
{
    // The delimiter is the profile's at the start of the export.
    ReadingsFixture f;
    auto doc = LogbookDoc(f);
    // Stored before the command runs. The document is expected to hold this delimiter afterwards,
    // and the file to use it.
    QVERIFY(WriteSetting(f.store, ProfileKey::Delimiter, '|'));
    QTemporaryDir dir;
    ScriptedFileChooser chooser;
    chooser.answers = {dir.filePath("logbook")}; // no extension is added
    ScriptedRangesQuestion answer{DefaultRanges};
    RunLogbookExport(*doc, answer.Question(), f.store, chooser, f.prompter);

    QCOMPARE(answer.asked, 1);
    QCOMPARE(chooser.requests.size(), 1);
    // The chooser has to be offered the filters of the logbook text, taken from the same text
    // table the program uses.
    QCOMPARE(chooser.requests[0].filters, ParseFileFilters(Text(TextId::LogbookFilter)));
    QVERIFY(chooser.requests[0].defaultSuffix.isEmpty());
    QCOMPARE(doc->GetLogbookDelimiter(), '|');
    // The expected bytes are the reference file with its delimiter exchanged, which works as long
    // as a backslash there is nothing but a delimiter.
    QCOMPARE(ReadFile(dir.filePath("logbook")), ReadingsFixture::DataFile("logbook-export.lbf").replace('\\', '|'));
    QCOMPARE(f.prompter.Texts(), QStringList{"Export of data was successful."});
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Information);

    // The ranges the dialog gave, not the stored ones: Breakfast to 08:31.
    chooser.answers = {dir.filePath("wider")};
    // Moving the end of Breakfast by one minute takes the 8:31 reading out of Other. The day's
    // first line then ends in its delimiter and CR LF, with no sixth cell.
    answer.ranges = LogbookRanges{{{630, 831}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};
    RunLogbookExport(*doc, answer.Question(), f.store, chooser, f.prompter);
    QVERIFY(ReadFile(dir.filePath("wider"))
                .contains("TUE 04-13-99| 95 -AM 7:00|            |150 -PM 5:45|"
                          "            |\r\n            |120 -AM 8:30|"));
}

void TestLogbook::exportCancelled_data()
{
    QTest::addColumn<bool>("rangesCancelled");
    QTest::newRow("time ranges dialog") << true;
    QTest::newRow("save dialog") << false;
}

void TestLogbook::exportCancelled()
{
    QFETCH(bool, rangesCancelled);

    ReadingsFixture f;
    auto doc = LogbookDoc(f);
    QTemporaryDir dir;
    ScriptedFileChooser chooser; // nothing scripted: Cancel
    ScriptedRangesQuestion answer{DefaultRanges};
    // An empty answer stands for Cancel in the ranges dialog.
    if (rangesCancelled)
        answer.ranges.reset();
    RunLogbookExport(*doc, answer.Question(), f.store, chooser, f.prompter);

    QCOMPARE(answer.asked, 1);
    // The ranges are asked for first, so cancelling there means the save dialog never opens; in
    // the other row it opens once and is cancelled.
    QCOMPARE(chooser.requests.size(), rangesCancelled ? 0 : 1);
    QVERIFY(f.prompter.messages.isEmpty());
    // A cancelled export leaves no file behind, not even an empty one.
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestLogbook::exportFailureKeepsTheOlderFile()
{
    ReadingsFixture f;
    auto doc = LogbookDoc(f);
    QTemporaryDir dir;
    const QString path = dir.filePath("logbook.lbf");
    const QByteArray older(512, 'x');
    {
        // The block closes the file before the export starts, so the 512 bytes are on disk by
        // then.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    ScriptedFileChooser chooser;
    chooser.answers = {path};
    ScriptedRangesQuestion answer{DefaultRanges};
    {
        // 1024 lies below the 1,189 bytes of the logbook, so the write can begin and then fails
        // partway. The limit object lives just for the export and is gone before the checks.
        const FileSizeLimit limit(1024); // the logbook takes 1,189 bytes
        RunLogbookExport(*doc, answer.Question(), f.store, chooser, f.prompter);
    }
    QCOMPARE(f.prompter.Texts(), QStringList{"Could not write/export to file."});
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Warning);
    QVERIFY(!f.prompter.messages[0].detail.isEmpty()); // the system's reason
    // The old content must survive in full, which opening the target and writing over it would not
    // allow.
    QCOMPARE(ReadFile(path), older);
    // No partly written or temporary file may stay next to the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"logbook.lbf"});
}

QTEST_GUILESS_MAIN(TestLogbook)
#include "test_logbook.moc"
