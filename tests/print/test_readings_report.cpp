// The readings report laid out at fixed metrics, without a device: the
// header block, the lines of each page and where they stand, the selected
// mode's page starts, the list's order, the page header's padding and pages
// too small for the header block.
#include <QTest>

#include <numeric>

#include "document/ReadingLine.h"
#include "document/ReadingsFixture.h"
#include "print/ReadingsReport.h"

namespace {
constexpr int Lh = 10;
constexpr int Width = 1000;
constexpr int Ruler = 810;
constexpr int Left = (Width - Ruler) / 2;

// A page of `linesPerPage` report lines: seven more for the header and margins.
ReportMetrics PageOf(int linesPerPage)
{
    return {Lh, Width, (linesPerPage + 7) * Lh, Ruler};
}

const PageFont Font{QStringLiteral("Courier New"), 14, false};

// `count` mg/dL readings, one a day, newest first.
std::unique_ptr<CKvrDoc> DocOf(ReadingsFixture& f, int count)
{
    auto doc = f.NewDoc();
    doc->AllocateRecords(uint32_t(count));
    for (int i = 0; i < count; ++i)
        doc->AddReading(uint8_t(i % 7), 20000101 + (i % 28), 800 + i % 60, uint32_t(60 + i), 0);
    doc->SetStorageUnit(1);
    doc->SetDisplayUnit(1);
    doc->SetDateOrder(1);
    doc->SetClockFormat(1);
    return doc;
}

std::vector<ReadingIndex> DocumentOrder(const CKvrDoc& doc)
{
    std::vector<ReadingIndex> rows(doc.GetReadingCount());
    std::iota(rows.begin(), rows.end(), ReadingIndex(0));
    return rows;
}

// The report of `rows` with every `step`-th row selected, from the first,
// `selectedCount` of them (step 0: none).
ReadingsReport ReportOf(const CKvrDoc& doc, const std::vector<ReadingIndex>& rows, int step, int selectedCount)
{
    std::vector<bool> selected(rows.size(), false);
    for (int n = 0; step > 0 && n < selectedCount; ++n)
        selected[size_t(n * step)] = true;
    return MakeReadingsReport(doc, rows, selected);
}

struct PrintedLine {
    int y;
    ReadingIndex reading;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// The reading lines of a page, top to bottom, by the reading they show.
QList<PrintedLine> ReadingLinesOf(const ReadingsReport& report, const PageLayout& page)
{
    QList<PrintedLine> lines;
    for (const PageText& text : page.Texts) {
        for (const ShownReading& reading : report.Rows.Readings) {
            if (text.Text == FormatReadingLine(report.Rows, reading)) {
                lines.append({text.Y, reading.Number});
                break;
            }
        }
    }
    return lines;
}

const PageText* TextAt(const PageLayout& page, int y)
{
    for (const PageText& text : page.Texts) {
        if (text.Y == y)
            return &text;
    }
    return nullptr;
}
} // namespace

class TestReadingsReport : public QObject
{
    Q_OBJECT

private slots:
    void oneReadingIsTwentyThreeLinesOnOnePage()
    {
        ReadingsFixture f;
        auto doc = f.DocWith({{2, 19990413, 930, 120, 2}});
        const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 0, 0);
        const ReadingsPrintPlan plan = PlanReadingsPrint(report, PrintChoice::AllReadings, PageOf(30));
        QCOMPARE(plan.TotalLines, 23u);
        QCOMPARE(plan.LinesPerPage, 30u);
        QCOMPARE(plan.PageCount, 1);
        QCOMPARE(plan.LeftMargin, Left);

        const PageLayout page = LayoutReadingsPage(report, plan, Font, 1);
        QCOMPARE(page.Fonts, std::vector<PageFont>{Font});
        QCOMPARE(ReadingLinesOf(report, page), (QList<PrintedLine>{{27 * Lh, 0}}));
        const PageText* header = TextAt(page, 2 * Lh);
        QVERIFY(header);
        QCOMPARE(header->X, Left);
        QVERIFY(header->Text.endsWith(QStringLiteral("Page 1")));
        QCOMPARE(TextAt(page, 5 * Lh)->Text, FormatStatisticsLine(report.Rows, 0, report.AllReadings));
        QCOMPARE(TextAt(page, 24 * Lh)->Text,
                 QStringLiteral(" No.     DOW   MM-DD-YYYY   Time       mg/dL      Event/Insulin Type "));
        // Under the page header, and at line 21 under the column header.
        const std::vector<PageLine> rules{{Left, 35, Left + Ruler, 35}, {Left, 26 * Lh, Left + Ruler, 26 * Lh}};
        QCOMPARE(page.Lines, rules);
        // The empty statistics lines keep their places and print nothing.
        for (int empty : {1, 4, 8, 12, 18})
            QVERIFY2(!TextAt(page, (empty + 5) * Lh), qPrintable(QString::number(empty)));
        QCOMPARE(page.Texts.size(), size_t(1 + 14 + 1 + 1));
        for (const PageText& text : page.Texts)
            QCOMPARE(text.X, Left);
    }

    // Selected mode: rows 0, 2, 4, ... selected in a list of twice as many
    // rows, so that the walk has rows to skip.
    void selectedModeWalksThePageStarts_data()
    {
        QTest::addColumn<int>("linesPerPage");
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<QList<int>>("pageStarts");
        QTest::addColumn<QList<int>>("printedRows");
        QTest::addColumn<int>("firstY"); // in line heights

        auto rows = [](int first, int count) {
            QList<int> list;
            for (int n = 0; n < count; ++n)
                list.append((first + n) * 2);
            return list;
        };
        QTest::newRow("exactly a page's room fills page 1") << 30 << 8 << 1 << 1 << QList<int>{-1} << rows(0, 8) << 27;
        QTest::newRow("one more starts page 2") << 30 << 9 << 2 << 2 << QList<int>{-1, 14} << rows(8, 1) << 5;
        QTest::newRow("page 3 alone") << 30 << 50 << 3 << 3 << QList<int>{-1, 14, 74} << rows(38, 12) << 5;
        QTest::newRow("nothing selected: the header block alone")
            << 30 << 0 << 1 << 1 << QList<int>{-1} << QList<int>{} << 0;
        // Lines 20 to 26 on page 3: the rule, a blank, then five readings.
        QTest::newRow("header block over three pages")
            << 10 << 5 << 3 << 3 << QList<int>{-1, -1, -1} << rows(0, 5) << 7;
    }
    void selectedModeWalksThePageStarts()
    {
        QFETCH(int, linesPerPage);
        QFETCH(int, selectedCount);
        QFETCH(int, page);
        ReadingsFixture f;
        auto doc = DocOf(f, std::max(2 * selectedCount, 4));
        const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 2, selectedCount);
        const ReadingsPrintPlan plan = PlanReadingsPrint(report, PrintChoice::SelectedReadings, PageOf(linesPerPage));
        QTEST(plan.PageCount, "pageCount");
        QCOMPARE(plan.TotalLines, uint32_t(22 + selectedCount));
        QTEST(QList<int>(plan.PageStartTable.begin(), plan.PageStartTable.end()), "pageStarts");

        QFETCH(QList<int>, printedRows);
        QFETCH(int, firstY);
        const QList<PrintedLine> printed = ReadingLinesOf(report, LayoutReadingsPage(report, plan, Font, page));
        QList<PrintedLine> expected;
        for (int n = 0; n < printedRows.size(); ++n)
            expected.append({(firstY + n) * Lh, ReadingIndex(printedRows[n])});
        QCOMPARE(printed, expected);
    }

    void allModePagesFollowOnAfterTheHeaderBlock()
    {
        ReadingsFixture f;
        auto doc = DocOf(f, 40);
        const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 0, 0);
        const ReadingsPrintPlan plan = PlanReadingsPrint(report, PrintChoice::AllReadings, PageOf(30));
        QCOMPARE(plan.PageCount, 3);
        QVERIFY(plan.PageStartTable.empty());
        QList<PrintedLine> all;
        for (int page = 1; page <= 3; ++page) {
            const PageLayout layout = LayoutReadingsPage(report, plan, Font, page);
            const QList<PrintedLine> lines = ReadingLinesOf(report, layout);
            QCOMPARE(lines.first().y, (page == 1 ? 27 : 5) * Lh);
            all += lines;
            // Later pages carry the page header and readings only.
            if (page > 1)
                QCOMPARE(layout.Texts.size(), size_t(lines.size() + 1));
        }
        QCOMPARE(all.size(), 40);
        for (int n = 0; n < all.size(); ++n)
            QCOMPARE(all[n].reading, ReadingIndex(n));
    }

    void sortedListPrintsInItsOrderWhileStatisticsDescribeAll()
    {
        ReadingsFixture f;
        auto doc = f.DocWithValues({120, 85, 180, 40});
        // The list sorted by value, its two lowest rows selected.
        const ReadingsReport report = MakeReadingsReport(*doc, {3, 1, 0, 2}, {true, true, false, false});
        for (PrintChoice choice : {PrintChoice::AllReadings, PrintChoice::SelectedReadings}) {
            const ReadingsPrintPlan plan = PlanReadingsPrint(report, choice, PageOf(30));
            const PageLayout page = LayoutReadingsPage(report, plan, Font, 1);
            QList<ReadingIndex> order;
            for (const PrintedLine& line : ReadingLinesOf(report, page))
                order.append(line.reading);
            const QList<ReadingIndex> expected =
                choice == PrintChoice::AllReadings ? QList<ReadingIndex>{3, 1, 0, 2} : QList<ReadingIndex>{3, 1};
            QCOMPARE(order, expected);
            QCOMPARE(TextAt(page, (9 + 5) * Lh)->Text, QStringLiteral("Readings used:  4"));
            QCOMPARE(TextAt(page, (13 + 5) * Lh)->Text, QStringLiteral("Range (Min. - Max.):  40.0 - 180.0"));
            QCOMPARE(TextAt(page, (14 + 5) * Lh)->Text, QStringLiteral("Mean [Average]:  106.25"));
        }
    }

    void pageHeaderPadsToEightyOneCharacters_data()
    {
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("blanks");
        QTest::newRow("74 + Page 1") << 74 << 1 << 1;
        QTest::newRow("75 + Page 1 reach 81") << 75 << 1 << 0;
        QTest::newRow("73 + Page 10") << 73 << 10 << 1;
        QTest::newRow("74 + Page 10 reach 81") << 74 << 10 << 0;
        QTest::newRow("no title") << 0 << 3 << 75;
    }
    void pageHeaderPadsToEightyOneCharacters()
    {
        QFETCH(int, titleLength);
        QFETCH(int, page);
        QFETCH(int, blanks);
        const QString title(titleLength, u'T');
        const QString pageText = QStringLiteral("Page %1").arg(page);
        QCOMPARE(ReportPageHeader(title, page), title + QString(blanks, u' ') + pageText);
    }

    // A longer title is cut with an ellipsis: the page number stays whole
    // within the 81 characters, a blank before it.
    void longTitleIsCutBeforeThePageNumber_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("header");
        const QString t74(74, u'T');
        QTest::newRow("76 + Page 1") << QString(76, u'T') << 1 << QString(71, u'T') + "... Page 1";
        QTest::newRow("90 + Page 1") << QString(90, u'T') << 1 << QString(71, u'T') + "... Page 1";
        QTest::newRow("75 + Page 10") << QString(75, u'T') << 10 << QString(70, u'T') + "... Page 10";
        QTest::newRow("300 + Page 1000") << QString(300, u'T') << 1000 << QString(68, u'T') + "... Page 1000";
        // A character outside the BMP is never cut in half.
        QTest::newRow("a pair at the cut")
            << QString(70, u'T') + QStringLiteral("\U0001F600") + t74 << 1 << QString(70, u'T') + "... Page 1";
    }
    void longTitleIsCutBeforeThePageNumber()
    {
        QFETCH(QString, title);
        QFETCH(int, page);
        QFETCH(QString, header);
        const QString made = ReportPageHeader(title, page);
        QCOMPARE(made, header);
        QVERIFY(made.size() <= ReportWidthInChars);
    }

    // A page without room for one line below its header and margins has
    // no pages: nothing is printed (it gave one blank page per line).
    void pageTooSmallForOneLineHasNoPages_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("room for the margins only") << 7 * Lh;
        QTest::newRow("smaller than the margins") << 3 * Lh;
        QTest::newRow("no height") << 0;
    }
    void pageTooSmallForOneLineHasNoPages()
    {
        QFETCH(int, height);
        ReadingsFixture f;
        auto doc = DocOf(f, 1000);
        for (PrintChoice choice : {PrintChoice::AllReadings, PrintChoice::SelectedReadings}) {
            const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 1, 1000);
            const ReadingsPrintPlan plan = PlanReadingsPrint(report, choice, {Lh, Width, height, Ruler});
            QCOMPARE(plan.PageCount, 0);
        }
    }

    // Pages that hold fewer lines than the header block still end: at
    // least one line a page, one page per line at worst.
    void smallPagesStillEnd_data()
    {
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<uint32_t>("linesPerPage");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("readingY"); // of the reading on the last page, in line heights
        QTest::newRow("room for one line") << Lh << 8 * Lh << 1u << 23 << 5;
        QTest::newRow("a font that measured nothing") << 0 << 100 << 93u << 1 << 27;
        QTest::newRow("thirteen lines") << Lh << 20 * Lh << 13u << 2 << 14;
    }
    void smallPagesStillEnd()
    {
        QFETCH(int, lineHeight);
        QFETCH(int, height);
        QFETCH(int, pageCount);
        QFETCH(int, readingY);
        ReadingsFixture f;
        auto doc = f.DocWith({{2, 19990413, 930, 120, 2}});
        const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 0, 0);
        const ReadingsPrintPlan plan =
            PlanReadingsPrint(report, PrintChoice::AllReadings, {lineHeight, Width, height, Ruler});
        QTEST(plan.LinesPerPage, "linesPerPage");
        QCOMPARE(plan.PageCount, pageCount);
        const int lh = plan.LineHeight;
        QVERIFY(lh >= 1);
        const PageLayout last = LayoutReadingsPage(report, plan, Font, pageCount);
        QCOMPARE(ReadingLinesOf(report, last), (QList<PrintedLine>{{readingY * lh, 0}}));
        // Every line of the report is on exactly one page.
        int printed = 0;
        for (int page = 1; page <= pageCount; ++page)
            printed += int(LayoutReadingsPage(report, plan, Font, page).Texts.size()) - 1;
        QCOMPARE(printed, 14 + 1 + 1);
    }

    void pagesOutsideThePlanHoldTheHeaderOnly()
    {
        ReadingsFixture f;
        auto doc = f.DocWith({{2, 19990413, 930, 120, 2}});
        const ReadingsReport report = ReportOf(*doc, DocumentOrder(*doc), 0, 0);
        const ReadingsPrintPlan plan = PlanReadingsPrint(report, PrintChoice::AllReadings, PageOf(30));
        for (int page : {0, 2, -1}) {
            const PageLayout layout = LayoutReadingsPage(report, plan, Font, page);
            QCOMPARE(layout.Texts.size(), size_t(1));
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingsReport)
#include "test_readings_report.moc"
