// A chart in words and numbers: the accessible name and description of each
// kind, and its data as a table and as clipboard text.
#include <QtTest>

#include "graphs/ChartDescription.h"
#include "graphs/GraphFixtures.h"

namespace {
// Looks a fixture up by its exact file name. An unknown name gives a default GraphData, so a
// misspelt row fails in the comparison of texts and not here.
GraphData Fixture(const QString& file)
{
    for (const GraphFixture& fixture : GraphFixtures())
        if (fixture.File == file)
            return fixture.Data;
    return {};
}
} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data adds,
// and QFETCH reads that row's columns by name. A column's type must match the type it is fetched
// as.
class TestChartDescription : public QObject
{
    Q_OBJECT

private slots:
    void eachKindSaysItsNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The readings are 75.0, 80.0, 120.5 and 121.0: their sum of 396.5 over 4 is 99.125, shown
        // as 99.1. The 80.0 counts as within, so the lower boundary belongs to the target, while
        // 120.5 is above it.
        QTest::newRow("main") << "main-4.kvg"
                              << "Main Chart: Lee, Ann [123456789]"
                              << "4 readings, 04-01-1999 to 04-12-1999. Lowest 75.0, highest 121.0, average 99.1 "
                                 "mg/dL. Target 80.0 to 120.0 mg/dL: 1 below, 1 within, 2 above.";
        // The highest reading equals the upper boundary of 6.6 and still counts as within. The
        // average of 5.5 and 6.6 keeps two decimals here, 6.05, where the readings keep one.
        QTest::newRow("main mmol/L") << "main-mmol.kvg"
                                     << QString::fromUtf8("Main Chart: M\u00fcller, Zo\u00eb [987654321]")
                                     << "2 readings, 01-01-2001 to 31-01-2001. Lowest 5.5, highest 6.6, average 6.05 "
                                        "mmol/L. Target 4.4 to 6.6 mmol/L: 0 below, 2 within, 0 above.";
        // Without dates the sentence goes straight from the count to the numbers, with no empty
        // range left behind.
        QTest::newRow("undated main") << "undated-main.kvg"
                                      << "Main Chart: Lee, Ann [123456789]"
                                      << "3 readings. Lowest 90.0, highest 110.0, average 100.0 mg/dL. Target 80.0 "
                                         "to 120.0 mg/dL: 0 below, 3 within, 0 above.";
        QTest::newRow("target") << "target.kvg"
                                << "Target Chart: Lee, Ann [123456789]"
                                << "5 readings, 04-01-1999 to 04-12-1999. Target 80.0 to 120.0 mg/dL: 1 below (20%), "
                                   "3 within (60%), 1 above (20%).";
        // A day without readings is said in words, not as an average of 0.0, and one reading takes
        // the singular. The counts 2, 2, 4, 1 and 3 add up to the 12 at the start.
        QTest::newRow("day of week") << "day-of-week.kvg"
                                     << "Day Of Week Chart: Lee, Ann [123456789]"
                                     << "12 readings, 04-01-1999 to 04-12-1999. Average mg/dL by day of week: ZO no "
                                        "readings; MA 100.0 (2 readings); DI 6.1 (2 readings); WO no readings; DO "
                                        "150.5 (4 readings); VR 99.0 (1 reading); ZA 200.0 (3 readings).";
        QTest::newRow("time range")
            << "time-range.kvg"
            << "Time Range Chart: Lee, Ann [123456789]"
            << "8 readings, 01-04-1999 to 12-04-1999. Average mg/dL by time range: Breakfast (6:30-8:30) 110.0 (2 "
               "readings); Lunch (11:00-13:00) no readings; Dinner (16:00-18:59) 140.0 (1 reading); Bedtime "
               "(19:00-21:00) 95.5 (2 readings); Other 180.0 (3 readings).";
        QTest::newRow("undated time range") << "undated-time-range.kvg"
                                            << "Time Range Chart: Lee, Ann [123456789]"
                                            << "8 readings. Average mg/dL by time range: Breakfast (6:30-8:30) 110.0 "
                                               "(2 readings); Lunch (11:00-13:00) no readings; Dinner (16:00-18:59) "
                                               "140.0 (1 reading); Bedtime (19:00-21:00) 95.5 (2 readings); Other "
                                               "180.0 (3 readings).";
        // The average is (100 + 55 + 250) / 3 = 135.0, from the same three readings that the table
        // test lists.
        QTest::newRow("xy") << "xy-3.kvg"
                            << "XY Scatter Chart: Lee, Ann [123456789]"
                            << "3 readings, 04-01-1999 to 04-12-1999. Times of day from AM 12:00 to PM 11:59. Lowest "
                               "55.0, highest 250.0, average 135.0 mg/dL. Target 80.0 to 120.0 mg/dL: 1 below, 1 "
                               "within, 1 above.";
        // Each reading count is summed twice, over the groups for a band and over the bands for a
        // group. Both give 10, 15, 20, 25 and 30 because the cell of group g and band b holds g +
        // b, both counted from 0. The 50 at the start is not the sum of the cells, which is 100.
        QTest::newRow("stacked by time range")
            << "stacked-ranges-5.kvg"
            << "Stacked Bar Chart: Lee, Ann [123456789]"
            << "50 readings, 04-01-1999 to 04-12-1999. Readings by glucose band (mg/dL): 10.0-60.0 10; 61.0-110.0 "
               "15; 111.0-160.0 20; 161.0-250.0 25; Other 30. Readings by group: Breakfast 10; Lunch 15; Dinner 20; "
               "Bedtime 25; Other 30.";
    }
    void eachKindSaysItsNumbers()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const GraphData data = Fixture(file);
        QCOMPARE(ChartAccessibleName(data), name);
        QCOMPARE(ChartDescription(data), description);
    }

    void aChartWithoutReadings()
    {
        GraphData data = FixtureHead(5, 0);
        // The missing first date has a marker value of its own; the last date is simply 0.
        data.FirstDate = GraphData::NoFirstDate;
        data.LastDate = 0;
        QCOMPARE(ChartDescription(data), QStringLiteral("No readings."));
        // A kind without a name of its own: the accessible name falls back to the patient's line
        // alone, and the description is empty even though the chart still has no readings.
        data.ChartKind = 11;
        QCOMPARE(ChartAccessibleName(data), QStringLiteral("Lee, Ann [123456789]"));
        QCOMPARE(ChartDescription(data), QString());
    }

    // The same numbers as a table, and as text that pastes into a spreadsheet.
    void eachKindAsATable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        // The rows are numbered downwards, so the first value in the file is reading 4 and the
        // last is reading 1.
        QTest::newRow("main") << "main-4.kvg"
                              << "Main\nReading\tmg/dL\n4\t75.0\n3\t80.0\n2\t120.5\n1\t121.0\n";
        QTest::newRow("target") << "target.kvg"
                                << "Main\nBand\tmg/dL\tReadings\tPercent\nBelow target\t< 80.0\t1\t20\n"
                                   "In target\t80.0-120.0\t3\t60\nAbove target\t> 120.0\t1\t20\n";
        // Unlike the description, the table gives an empty day as 0.0 with a count of 0, so that
        // each column stays numeric when pasted.
        QTest::newRow("day of week") << "day-of-week.kvg"
                                     << "Main\nDay of Week\tAverage mg/dL\tReadings\nZO\t0.0\t0\nMA\t100.0\t2\n"
                                        "DI\t6.1\t2\nWO\t0.0\t0\nDO\t150.5\t4\nVR\t99.0\t1\nZA\t200.0\t3\n";
        QTest::newRow("time range") << "time-range.kvg"
                                    << "Main\nTime Range\tAverage mg/dL\tReadings\nBreakfast (6:30-8:30)\t110.0\t2\n"
                                       "Lunch (11:00-13:00)\t0.0\t0\nDinner (16:00-18:59)\t140.0\t1\n"
                                       "Bedtime (19:00-21:00)\t95.5\t2\nOther\t180.0\t3\n";
        // The rows keep the order of the readings and are not sorted by time. An hour of one digit
        // is padded with a second blank, as in "PM  1:45".
        QTest::newRow("xy") << "xy-3.kvg"
                            << "Main\nTime (24 hour day)\tmg/dL\nPM  1:45\t100.0\nAM 12:00\t55.0\nPM 11:59\t250.0\n";
        // The last column is the sum of the row: Lunch has 1 + 2 + 3 + 4 + 5 = 15. The Other band
        // carries no unit in its heading because it has no range.
        QTest::newRow("stacked") << "stacked-ranges-5.kvg"
                                 << "Main\nGroup\t10.0-60.0 mg/dL\t61.0-110.0 mg/dL\t111.0-160.0 mg/dL\t"
                                    "161.0-250.0 mg/dL\tOther\tTotal\nBreakfast\t0\t1\t2\t3\t4\t10\n"
                                    "Lunch\t1\t2\t3\t4\t5\t15\nDinner\t2\t3\t4\t5\t6\t20\n"
                                    "Bedtime\t3\t4\t5\t6\t7\t25\nOther\t4\t5\t6\t7\t8\t30\n";
    }
    void eachKindAsATable()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        const ChartTable table = ChartDataTable(Fixture(file));
        // A row shorter or longer than the headings would shift cells under the wrong column;
        // checking the widths first names that cause before the whole text is compared.
        for (const QStringList& row : table.Rows)
            QCOMPARE(row.size(), table.Headers.size());
        QCOMPARE(ChartTableText(QStringLiteral("Main"), table), text);
    }

    // Events groups are named as the chart names them; a group count beyond
    // the table (only a damaged file) stops at its 16 columns.
    void stackedByEvents()
    {
        GraphData data = Fixture(QStringLiteral("stacked-events-16.kvg"));
        // 40 is well above the 16 groups that the table can hold, so a loop that trusted the count
        // would read past the end. Ev0 and Ev15 at the two ends show that exactly the first 16
        // rows remain.
        data.GroupCount = 40;
        const ChartTable table = ChartDataTable(data);
        QCOMPARE(table.Rows.size(), size_t(16));
        QCOMPARE(table.Rows.front().front(), QStringLiteral("Ev0"));
        QCOMPARE(table.Rows.back().front(), QStringLiteral("Ev15"));
    }
};

// Runs with a core application only, so the test needs no display; what it calls must not need
// fonts, pixmaps or widgets.
QTEST_GUILESS_MAIN(TestChartDescription)
#include "test_chart_description.moc"
