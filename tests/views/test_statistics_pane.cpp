/*
 * Checks that the statistics pane shows the right texts, first from hand-made figures and then
 * from a live list. The texts test passes outcomes straight to MakeStatisticsPaneTexts, so number
 * formats and blanks are checked without a window. The other tests open the same four readings in
 * a fixture of their own, change the selection through the selection model, the list's methods or
 * key presses, and compare the pane's fields or the clipboard.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "document/Statistics.h"
#include "views/ListFixture.h"
#include "views/StatisticsPaneTexts.h"

namespace {
// The braces fill the struct by position, so this order has to stay that of its members and of the
// expected values below: count, average, minimum, maximum, median, deviation, coefficient.
StatisticsPaneTexts PaneOf(const CStatView& pane)
{
    return {pane.FieldText(CStatView::SetSize), pane.FieldText(CStatView::Average),
            pane.FieldText(CStatView::Minimum), pane.FieldText(CStatView::Maximum),
            pane.FieldText(CStatView::Median),  pane.FieldText(CStatView::StdDev),
            pane.FieldText(CStatView::CoefVar)};
}

// Readings of 120, 100, 180, 100 mg/dL, newest first.
std::unique_ptr<CKvrDoc> FourReadings(ReadingsFixture& f)
{
    // Each entry holds weekday (0 is Sunday), date, time as hhmm, value and remark number, so the
    // first is Tuesday 04-13-1999, 9:30, 120. The two values of 100 give a zero spread when
    // selected together and a tie when sorted.
    return f.DocWith({{2, 19990413, 930, 120, 2},
                      {1, 19990412, 0, 100, 0},
                      {0, 19990411, 1745, 180, 12},
                      {6, 19990410, 2359, 100, 9}});
}
} // namespace

// Test data columns carry their values in a QVariant, which needs this declaration. It specialises
// a Qt template, so it stands outside the unnamed namespace and ahead of the first addColumn with
// this type.
Q_DECLARE_METATYPE(StatisticsPaneTexts)

class TestStatisticsPane : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void paneFollowsTheSelection_data();
    void paneFollowsTheSelection();
    void paneFollowsKeys();
    void selectAll();
    void copy();
    void copyNothingSelected();
    void copyAndSelectAllKeys();
};

void TestStatisticsPane::texts_data()
{
    QTest::addColumn<uint32_t>("count");
    QTest::addColumn<StatisticsOutcome>("outcome");
    QTest::addColumn<StatisticsPaneTexts>("expected");

    StatisticsOutcome one;
    one.Result = {120, 120, 120, 120, 0, 0};
    StatisticsOutcome several;
    // Order here is minimum, maximum, mean, median, deviation, coefficient, unlike the texts,
    // which put the average first: 7.126 becomes "7.13" and 6.66 becomes "6.7".
    several.Result = {4.4f, 12.3f, 7.126f, 6.66f, 2.5f, 33.333f};
    StatisticsOutcome noMedian = several;
    noMedian.MedianComputed = false;
    noMedian.Result.Median = 0;

    // The figures passed are those of one reading, so the blank texts prove that a count of 0
    // overrides them.
    QTest::newRow("nothing selected") << 0u << one << StatisticsPaneTexts{};
    // A single reading has no spread to show: both last fields stay blank, while two equal
    // readings give "0.00" and "0.00%".
    QTest::newRow("one reading") << 1u << one
                                 << StatisticsPaneTexts{"1", "120.00", "120.0", "120.0", "120.0", "", ""};
    QTest::newRow("several") << 3u << several
                             << StatisticsPaneTexts{"3", "7.13", "4.4", "12.3", "6.7", "2.50", "33.33%"};
    QTest::newRow("no median") << 3u << noMedian
                               << StatisticsPaneTexts{"3", "7.13", "4.4", "12.3", "", "2.50", "33.33%"};
    // Figures that are over-range readings read as those readings do; the
    // average and the spread are numbers all the same.
    StatisticsOutcome highest = several;
    // The value alone would print as "33.3"; the flag set next is what turns it into "HIGH".
    highest.Result.Max = 33.3f;
    highest.MaxOverRange = true;
    QTest::newRow("maximum over range") << 3u << highest
                                        << StatisticsPaneTexts{"3", "7.13", "4.4", "HIGH", "6.7", "2.50", "33.33%"};
    StatisticsOutcome allHigh;
    allHigh.Result = {600, 600, 600, 600, 0, 0};
    allHigh.MinOverRange = allHigh.MaxOverRange = allHigh.MedianOverRange = true;
    QTest::newRow("all over range") << 2u << allHigh
                                    << StatisticsPaneTexts{"2", "600.00", "HIGH", "HIGH", "HIGH", "0.00", "0.00%"};
}

void TestStatisticsPane::texts()
{
    QFETCH(uint32_t, count);
    QFETCH(StatisticsOutcome, outcome);
    QFETCH(StatisticsPaneTexts, expected);
    QCOMPARE(MakeStatisticsPaneTexts(count, outcome), expected);
}

void TestStatisticsPane::paneFollowsTheSelection_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<StatisticsPaneTexts>("expected");

    QTest::newRow("one") << QList<int>{0} << StatisticsPaneTexts{"1", "120.00", "120.0", "120.0", "120.0", "", ""};
    QTest::newRow("several equal")
        << QList<int>{1, 3} << StatisticsPaneTexts{"2", "100.00", "100.0", "100.0", "100.0", "0.00", "0.00%"};
    // Mean 400 / 3 = 133.33. The squared differences add up to 3466.67; divided by n - 1 = 2 and
    // rooted, that gives 41.63, which is 31.22% of the mean.
    QTest::newRow("several") << QList<int>{0, 1, 2}
                             << StatisticsPaneTexts{"3", "133.33", "100.0", "180.0", "120.0", "41.63", "31.22%"};
    QTest::newRow("none") << QList<int>{} << StatisticsPaneTexts{};
}

void TestStatisticsPane::paneFollowsTheSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(StatisticsPaneTexts, expected);

    ListFixture f;
    f.Open(FourReadings(f));
    QCOMPARE(PaneOf(f.Pane()), StatisticsPaneTexts{}); // empty until the selection changes
    // Fills the pane first, so that the case with no rows has something to clear; otherwise it
    // would pass on a pane that never changed.
    f.SelectRows({0, 1, 2, 3});
    QItemSelection selection;
    for (int row : rows)
        selection.select(f.Model().index(row, 0), f.Model().index(row, ReadingColumnCount - 1));
    // The whole selection goes in as one change, replacing the four rows selected above.
    f.List().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(PaneOf(f.Pane()), expected);
}

void TestStatisticsPane::paneFollowsKeys()
{
    ListFixture f;
    f.Open(FourReadings(f));
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.List().setFocus();
    // Setting the current index also selects its row, which gives the key presses a known start.
    f.List().setCurrentIndex(f.Model().index(0, 0));
    QCOMPARE(f.Pane().FieldText(CStatView::Average), QStringLiteral("120.00"));

    QTest::keyClick(&f.List(), Qt::Key_Down);
    QCOMPARE(f.List().SelectedReadings(), std::vector<ReadingIndex>{1});
    QCOMPARE(f.Pane().FieldText(CStatView::Average), QStringLiteral("100.00"));

    // Ctrl+Space adds the current row: the pane shows the new selection at once.
    QTest::keyClick(&f.List(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(&f.List(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.List().SelectedReadings(), std::vector<ReadingIndex>({1, 2}));
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QStringLiteral("2"));
    // Ctrl+Down moved the current row without selecting it, so reading 1 stayed selected: (100 +
    // 180) / 2 = 140.
    QCOMPARE(f.Pane().FieldText(CStatView::Average), QStringLiteral("140.00"));

    // And takes it away again.
    QTest::keyClick(&f.List(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QStringLiteral("1"));
}

void TestStatisticsPane::selectAll()
{
    ListFixture f;
    f.Open(FourReadings(f));
    f.List().SortByColumn(6);
    f.List().SelectAllReadings();
    // Sorted by value, 100, 100, 120, 180; the tied readings 1 and 3 keep their document order.
    QCOMPARE(f.List().SelectedReadings(), std::vector<ReadingIndex>({1, 3, 0, 2}));
    // With an even count the median is the mean of the middle two: (100 + 120) / 2 = 110.
    QCOMPARE(PaneOf(f.Pane()), (StatisticsPaneTexts{"4", "125.00", "100.0", "180.0", "110.0", "37.86", "30.29%"}));
}

void TestStatisticsPane::copy()
{
    ListFixture f;
    f.Open(FourReadings(f));
    f.List().SortByColumn(6); // readings 1, 3, 0, 2
    // These are rows of the sorted list, so they pick readings 1, 0 and 2, copied with the numbers
    // 2, 1 and 3.
    f.SelectRows({0, 2, 3});
    f.List().CopySelectionToClipboard();
    // List order, the readings' own numbers, each line ended by a bare line feed.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("  2      MON   04-12-1999   AM 12:00   100.0      0 )  None\n"
                            "  1      TUE   04-13-1999   AM  9:30   120.0      2 )  Pre Breakfast\n"
                            "  3      SUN   04-11-1999   PM  5:45   180.0     12 )  After Exercise\n"));
}

void TestStatisticsPane::copyNothingSelected()
{
    ListFixture f;
    f.Open(FourReadings(f));
    // Old text makes the check meaningful: copying an empty selection has to replace it with
    // nothing, not leave it there.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    f.List().CopySelectionToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestStatisticsPane::copyAndSelectAllKeys()
{
    ListFixture f;
    f.Open(FourReadings(f));
    f.splitter->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.splitter.get()));
    f.List().setFocus();
    QTest::keyClick(&f.List(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.Pane().FieldText(CStatView::SetSize), QStringLiteral("4"));
    // Every selected line, not the text of the current cell.
    QTest::keyClick(&f.List(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 4);
    // The list is unsorted here, so the first line is reading 0, the Tuesday one.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("  1      TUE")));
}

QTEST_MAIN(TestStatisticsPane)
#include "test_statistics_pane.moc"
