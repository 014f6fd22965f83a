/*
 * Checks the printed logbook from its arithmetic up to the finished PDF. Small documents made by
 * DaysDoc are turned into logbook text, then into numbered lines, and these are cut into pages
 * whose texts are compared by height and content. The print command runs with a scripted answer
 * for the time ranges and a recording print service, so no dialog opens and the dialogs asked for
 * can be counted. Where a PDF results, its text is read back and compared line by line.
 */
#include <QFontInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "document/Logbook.h"
#include "document/ReadingsFixture.h"
#include "framework/PageDrawing.h"
#include "framework/PdfPages.h"
#include "print/LogbookPages.h"
#include "print/LogbookPrint.h"
#include "support/PdfText.h"
#include "support/RecordingPrintService.h"
#include "support/ScriptedRangesQuestion.h"

namespace {
// Times are written as hour * 100 + minute. DaysDoc's readings at 700 lie between 630 and 830, so
// they land in the first column, Breakfast.
const LogbookRanges DefaultRanges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};
const PageFont Font{QStringLiteral("Courier New"), 40, false};

// One mg/dL reading a day at 07:00, the newest on 13 April 1999.
std::unique_ptr<CKvrDoc> DaysDoc(ReadingsFixture& f, int days)
{
    QList<Reading> readings;
    // The weekday starts at 2, printed as TUE, and goes back one a day; the 70 keeps the sum from
    // going negative, so d = 3 gives 69 % 7 = 6. The date is a plain subtraction that stays within
    // April up to d = 12, so days must not exceed 13. The values rise from 100 at the newest
    // reading.
    for (int d = 0; d < days; ++d)
        readings.append({uint8_t((2 - d + 70) % 7), 19990413 - d, 700, uint32_t(100 + d), 0});
    auto doc = f.DocWith(readings);
    doc->SetSerialNumber(QStringLiteral("ABC123456"));
    doc->SetComputerDate(19990413);
    doc->SetComputerTime(1015);
    doc->SetMeterDate(19990413);
    doc->SetMeterTime(930);
    return doc;
}

// (y, text) of every text of a page, in order.
using Placed = QList<QPair<int, QString>>;
// A text off the left edge, in another font or not left-aligned comes back with y = -1 and a
// marked text, so a comparison with the expected places fails and names it.
Placed PlacedTexts(const PageLayout& layout)
{
    Placed placed;
    for (const PageText& text : layout.Texts) {
        if (text.X != LogbookLeft || text.Font != 0 || text.Align != PageAlign::Left)
            placed.append({-1, QStringLiteral("misplaced: ") + text.Text});
        else
            placed.append({text.Y, text.Text});
    }
    return placed;
}

// Drops blank lines and the spaces around each line, since page margins may show up as either.
// Spaces inside a line stay, so the padding between delimiters can still be checked.
QStringList TrimmedLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

} // namespace

class TestLogbookPages : public QObject
{
    Q_OBJECT

private slots:
    void linesPerPage_data();
    void linesPerPage();
    void pageCount_data();
    void pageCount();
    void numberedLines();
    void pageLayouts();
    void pageStartingInTheReport();
    void printCommand();
    void printCancelled_data();
    void printCancelled();
    void documentWithoutReadings();
};

void TestLogbookPages::linesPerPage_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("lines");

    // 1000 / 10 is 100 lines, less the seven kept free.
    QTest::newRow("seven lines kept free") << 1000 << 10 << 93;
    QTest::newRow("integer division") << 1009 << 10 << 93;
    // A page without room for a line besides the seven has none: nothing
    // is printed on it (it gave one blank page per line).
    QTest::newRow("room for seven lines only") << 70 << 10 << 0;
    // 40 / 10 - 7 would be -3; the result must stop at 0.
    QTest::newRow("less than seven lines") << 40 << 10 << 0;
    QTest::newRow("room for one line") << 80 << 10 << 1;
    // A line height of zero must not be divided by; the answer is one line.
    QTest::newRow("no line height") << 1000 << 0 << 1;
}

void TestLogbookPages::linesPerPage()
{
    QFETCH(int, height);
    QFETCH(int, lineHeight);
    QFETCH(int, lines);
    QCOMPARE(LogbookLinesPerPage(height, lineHeight), lines);
}

void TestLogbookPages::pageCount_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<int>("pages");

    QTest::newRow("one reading") << 25 << 93 << 1;
    QTest::newRow("exactly a page") << 93 << 93 << 1;
    QTest::newRow("one line more") << 94 << 93 << 2;
    // An empty text still takes one page, but a page that holds no lines gives no pages at all, as
    // the next row shows.
    QTest::newRow("no lines") << 0 << 93 << 1;
    QTest::newRow("a page without room") << 1257 << 0 << 0;
}

void TestLogbookPages::pageCount()
{
    QFETCH(int, lineCount);
    QFETCH(int, linesPerPage);
    QFETCH(int, pages);
    QCOMPARE(LogbookPageCount(lineCount, linesPerPage), pages);
}

void TestLogbookPages::numberedLines()
{
    ReadingsFixture f;
    auto doc = DaysDoc(f, 1);
    const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(*doc, DefaultRanges, '\\'));
    QCOMPARE(int(lines.size()), 25); // 23 and the day's line with its dash line
    QCOMPARE(lines[0], QStringLiteral("Meter serial number:  ABC123456"));
    QVERIFY(lines[1].isEmpty());
    QCOMPARE(lines[17], QStringLiteral("Coefficient of variation:  0.00%"));
    QVERIFY(lines[18].isEmpty());
    QCOMPARE(lines[19], QStringLiteral("Day MM-DD-YY\\Breakfast   \\Lunch       \\Dinner      \\Bedtime     \\Other"));
    // Six cells of 12 characters and five delimiters make 77. The header line itself is shorter
    // because its last cell is not padded.
    QCOMPARE(lines[20], QString(77, u'-'));
    QVERIFY(lines[21].isEmpty() && lines[22].isEmpty());
    QCOMPARE(lines[23], QStringLiteral("TUE 04-13-99\\100 -AM 7:00\\") + QString(12, u' ') + u'\\' + QString(12, u' ') +
                            u'\\' + QString(12, u' ') + u'\\');
    QCOMPARE(lines[24], QString(77, u'-'));
}

void TestLogbookPages::pageLayouts()
{
    // Ten days: 43 lines, 30 to a page at a line height of 10.
    ReadingsFixture f;
    auto doc = DaysDoc(f, 10);
    const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(*doc, DefaultRanges, '\\'));
    // 23 lines before the days and two for each of the ten days.
    QCOMPARE(int(lines.size()), 43);
    QCOMPARE(LogbookPageCount(int(lines.size()), 30), 2);

    const Placed first = PlacedTexts(LogbookPageLayout(lines, 1, 30, 10, Font));
    // The report's lines that have text, the header and dash lines, then
    // the days from 26 lines down.
    QList<int> ys;
    for (int y : {20, 40, 50, 70, 80, 90, 110, 120, 130, 150, 160, 170, 180, 190, 240, 250})
        ys.append(y);
    for (int g = 23; g < 30; ++g)
        ys.append((g + 3) * 10);
    QCOMPARE(first.size(), ys.size());
    for (int i = 0; i < ys.size(); ++i)
        QCOMPARE(first[i].first, ys[i]);
    QCOMPARE(first[0].second, lines[0]);
    QCOMPARE(first[14].second, lines[19]);
    QCOMPARE(first[16].second, lines[23]);
    QCOMPARE(first.last().second, lines[29]);

    // Page 2 starts 3 lines down and ends with the last day's dash line.
    const Placed second = PlacedTexts(LogbookPageLayout(lines, 2, 30, 10, Font));
    // 43 lines less the 30 of page 1.
    QCOMPARE(second.size(), 13);
    for (int i = 0; i < second.size(); ++i) {
        QCOMPARE(second[i].first, (i + 3) * 10);
        QCOMPARE(second[i].second, lines[size_t(30 + i)]);
    }
    QCOMPARE(second.last().second, QString(77, u'-'));
    QVERIFY(Font == LogbookPageLayout(lines, 2, 30, 10, Font).Fonts.at(0));
}

void TestLogbookPages::pageStartingInTheReport()
{
    // Ten lines a page: page 2 holds report lines 10 to 18 and the header,
    // page 3 the dash line and the first day.
    ReadingsFixture f;
    auto doc = DaysDoc(f, 1);
    const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(*doc, DefaultRanges, '\\'));
    QCOMPARE(LogbookPageCount(int(lines.size()), 10), 3);
    const Placed second = PlacedTexts(LogbookPageLayout(lines, 2, 10, 10, Font));
    const Placed expected2{{20, lines[10]}, {30, lines[11]}, {50, lines[13]}, {60, lines[14]},
                           {70, lines[15]}, {80, lines[16]}, {90, lines[17]}, {140, lines[19]}};
    QCOMPARE(second, expected2);
    const Placed third = PlacedTexts(LogbookPageLayout(lines, 3, 10, 10, Font));
    const Placed expected3{{50, lines[20]}, {60, lines[23]}, {70, lines[24]}};
    QCOMPARE(third, expected3);
}

void TestLogbookPages::printCommand()
{
    ReadingsFixture f;
    auto doc = DaysDoc(f, 2);
    // Stored before the command runs, so that the document's delimiter can be seen to come from
    // the settings.
    QVERIFY(WriteSetting(f.store, ProfileKey::Delimiter, '|'));
    RecordingPrintService printing;
    ScriptedRangesQuestion answer{DefaultRanges};
    RunLogbookPrint(*doc, answer.Question(), f.store, printing, nullptr);

    QCOMPARE(answer.asked, 1);
    QCOMPARE(printing.printDialogs.size(), 1);
    QCOMPARE(printing.printDialogs[0].PageRange, false);
    QCOMPARE(printing.printDialogs[0].Selection, false);
    QCOMPARE(printing.printDialogs[0].PrintToFile, true);
    QCOMPARE(doc->GetLogbookDelimiter(), '|');
    QCOMPARE(printing.pageCounts, QVector<int>{1});
    QCOMPARE(printing.names, QStringList{doc->GetTitle() + QStringLiteral(" logbook")});

    // The printed columns are the export's, character for character.
    const QString text = PdfTextOf(printing.pdf, QStringLiteral("6"));
    const QStringList printed = TrimmedLines(text);
    const QString b(12, u' ');
    QVERIFY2(printed.contains(QStringLiteral("Day MM-DD-YY|Breakfast   |Lunch       |Dinner      |Bedtime     |Other")),
             qPrintable(text));
    QVERIFY(printed.contains(QStringLiteral("TUE 04-13-99|100 -AM 7:00|") + b + u'|' + b + u'|' + b + u'|'));
    QVERIFY(printed.contains(QStringLiteral("MON 04-12-99|101 -AM 7:00|") + b + u'|' + b + u'|' + b + u'|'));
    QVERIFY(printed.contains(QStringLiteral("Meter serial number:  ABC123456")));
    QCOMPARE(printed.last(), QString(77, u'-'));
    // One dash line under the header and one after each of the two days.
    QCOMPARE(printed.count(QString(77, u'-')), 3);
}

void TestLogbookPages::printCancelled_data()
{
    QTest::addColumn<bool>("rangesCancelled");
    QTest::newRow("time ranges dialog") << true;
    QTest::newRow("print dialog") << false;
}

void TestLogbookPages::printCancelled()
{
    QFETCH(bool, rangesCancelled);

    ReadingsFixture f;
    auto doc = DaysDoc(f, 2);
    RecordingPrintService printing;
    // The print dialog is refused in both rows. In the first the empty answer for the ranges must
    // end the command before that dialog is asked for.
    printing.accept = false;
    ScriptedRangesQuestion answer{DefaultRanges};
    if (rangesCancelled)
        answer.ranges.reset();
    RunLogbookPrint(*doc, answer.Question(), f.store, printing, nullptr);

    QCOMPARE(answer.asked, 1);
    QCOMPARE(printing.printDialogs.size(), rangesCancelled ? 0 : 1);
    QCOMPARE(printing.starts, 0);
    QVERIFY(printing.pdf.isEmpty());
    // Cancelling is no error, so nothing is reported to the user.
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestLogbookPages::documentWithoutReadings()
{
    // One page: the report with zeros, the header and its dash line, in
    // the fixed-pitch font the columns need.
    ReadingsFixture f;
    auto doc = f.DocWith({});
    LogbookPages pages(MakeLogbookText(*doc, DefaultRanges, '\\'));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.pdf"));
    QString reason;
    QVERIFY2(WritePdfPages(pages, path, reason), qPrintable(reason));
    QVERIFY(pages.LineHeight() > 0);
    QCOMPARE(LogbookPageCount(23, pages.LinesPerPage()), 1);

    // The probe has a path of its own so that it does not overwrite the PDF read below. It has the
    // resolution of the PDF pages, and QFontInfo tells the family really used, which can differ
    // from the one asked for.
    QPdfWriter writer(path + QStringLiteral(".probe"));
    writer.setResolution(PdfResolution);
    QCOMPARE(QFontInfo(DeviceFont(LogbookPrintFont(writer), writer)).family(), QStringLiteral("Liberation Mono"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList printed = TrimmedLines(PdfTextOf(file.readAll(), QStringLiteral("6")));
    QVERIFY(printed.contains(QStringLiteral("Readings used:  0")));
    QVERIFY(printed.contains(QStringLiteral("Range (Min. - Max.):  0.0 - 0.0")));
    // value() gives an empty string for an index out of range, so a page with too few lines fails
    // the comparison instead of stopping the program.
    QCOMPARE(printed.value(printed.size() - 2),
             QStringLiteral("Day MM-DD-YY\\Breakfast   \\Lunch       \\Dinner      \\Bedtime     \\Other"));
    QCOMPARE(printed.last(), QString(77, u'-'));
}

// Fonts and PDF painting need a GUI application object, which must exist before the first test
// runs.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestLogbookPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_logbook_pages.moc"
