// The values and counts the main and target charts compute from their
// readings.
#include <numeric>

#include <QtTest>

#include "graphs/ChartData.h"
#include "graphs/GraphFixtures.h"

using Values = std::vector<uint32_t>;
using Floats = std::vector<float>;
// A QTest column carries its values by meta-type, so both vector aliases are declared here, ahead
// of the data functions that use them as columns.
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Floats)

namespace {
// Turns plain values into readings whose fields run day of the week, date, time, value, event. The
// date falls back to 20000101 where the list of dates is shorter than the values; day 0, time 800
// and event 0 are fixed.
std::vector<ChartReading> Readings(const Values& values, const std::vector<int32_t>& dates = {})
{
    std::vector<ChartReading> readings;
    // The values set the length, so surplus dates are ignored.
    for (size_t i = 0; i < values.size(); ++i)
        readings.push_back({0, i < dates.size() ? dates[i] : 20000101, 800, values[i], 0});
    return readings;
}

// Fills in the unit (1 for mg/dL, 0 for mmol/L) and the target band alone. Ranges, groups and
// events keep their defaults until a test sets them, which has to happen before the Build call
// that reads them.
GraphData Band(int32_t unit, uint32_t low, uint32_t high)
{
    GraphData data;
    data.ShownUnit = unit;
    data.TargetLow = low;
    data.TargetHigh = high;
    return data;
}
} // namespace

// QtTest runs each private slot, and calls a slot once for each row of the slot that has the same
// name plus _data, so such a pair must be renamed together. A test fills a GraphData, passes it
// with the readings to one Build function and reads the results from the same object.
class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void targetCounts_data()
    {
        QTest::addColumn<int>("unit");
        // A row's values must have exactly the type of their column, hence 80u and not 80 in the
        // rows below.
        QTest::addColumn<uint>("low");
        QTest::addColumn<uint>("high");
        QTest::addColumn<Values>("values");
        QTest::addColumn<Floats>("counts");
        // The counts stand in the order below, within, above, and both ends of the band belong to
        // it: 75 is below, 80, 100 and 120 are within, 121 is above, which gives 1, 3, 1.
        QTest::newRow("mg/dL, boundaries within") << 1 << 80u << 120u << Values{75, 80, 100, 120, 121} << Floats{1, 3, 1};
        // In mmol/L readings and band are whole tenths, so 44 to 66 means 4.4 to 6.6 and 43 is
        // just below.
        QTest::newRow("mmol/L tenths") << 0 << 44u << 66u << Values{43, 44, 66, 67} << Floats{1, 2, 1};
        QTest::newRow("no readings") << 1 << 80u << 120u << Values{} << Floats{0, 0, 0};
        QTest::newRow("the meter's upper limit is high") << 1 << 80u << 120u << Values{600, 600} << Floats{0, 0, 2};
        QTest::newRow("a band of one value") << 1 << 100u << 100u << Values{99, 100, 101} << Floats{1, 1, 1};
    }
    void targetCounts()
    {
        QFETCH(int, unit);
        QFETCH(uint, low);
        QFETCH(uint, high);
        QFETCH(Values, values);
        QFETCH(Floats, counts);
        GraphData data = Band(unit, low, high);
        data.TargetCounts = {9, 9, 9}; // counting starts afresh
        BuildTargetChartData(data, Readings(values));
        // QCOMPARE wants one type on both sides, so the counts are copied into the vector type of
        // the column.
        QCOMPARE(Floats(data.TargetCounts.begin(), data.TargetCounts.end()), counts);
        // The target chart delivers its result in the counts and adds no plotted values.
        QVERIFY(data.YValues.empty());
    }

    void mainValues_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Values>("values");
        QTest::addColumn<Floats>("plotted");
        QTest::newRow("mg/dL as they are") << 1 << Values{75, 600, 121} << Floats{75, 600, 121};
        // Unit 0 divides the stored tenths by ten, so 333 is plotted as 33.3, while unit 1 leaves
        // a value such as 600 alone.
        QTest::newRow("mmol/L tenths divided") << 0 << Values{55, 44, 333} << Floats{5.5f, 4.4f, 33.3f};
        QTest::newRow("no readings") << 1 << Values{} << Floats{};
    }
    void mainValues()
    {
        QFETCH(int, unit);
        QFETCH(Values, values);
        QFETCH(Floats, plotted);
        GraphData data = Band(unit, 80, 120);
        BuildMainChartData(data, Readings(values));
        // Vectors compare with ==, element by element, so there is no tolerance here: the division
        // must give the very float written as 33.3f.
        QCOMPARE(data.YValues, plotted);
    }

    // Times are hours times 100 plus minutes. Both ends belong to a range, so 830 is still range
    // 0, while 831 lies in the gap before Lunch and gets 4, the index for times outside the four
    // ranges.
    void timeRanges_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("range");
        // The default ranges: Breakfast 6:30-8:30, Lunch 11:00-13:00,
        // Dinner 16:00-18:59, Bedtime 19:00-21:00.
        for (const auto& [time, range] : std::initializer_list<std::pair<int, int>>{
                 {630, 0}, {830, 0}, {831, 4}, {1859, 2}, {1900, 3}, {2100, 3}, {2101, 4}, {200, 4}})
            QTest::addRow("%04d", time) << time << range;
    }
    void timeRanges()
    {
        QFETCH(int, time);
        // QTEST fetches the expected column itself; the cast matches the index to that column's
        // int.
        QTEST(int(TimeRangeOf(DefaultTimeRanges, time)), "range");
    }

    // 900 ends the first range and starts the second; the lower index wins, so a reading is
    // counted once.
    void sharedTimeGoesToTheLowerRange()
    {
        const std::array<TimeRange, 4> ranges{{{600, 900}, {900, 1200}, {1300, 1400}, {1500, 1600}}};
        QCOMPARE(TimeRangeOf(ranges, 900), size_t(0));
    }

    void timeRangeAverages()
    {
        GraphData data = Band(1, 80, 120);
        data.TimeRanges = DefaultTimeRanges;
        // 700 and 800 fall in Breakfast, 1200 in Lunch and 200 in none of the ranges.
        std::vector<ChartReading> readings{{0, 20000101, 700, 100, 0}, {0, 20000102, 800, 121, 0},
                                           {0, 20000103, 1200, 90, 0}, {0, 20000104, 200, 300, 0}};
        BuildTimeRangeChartData(data, readings);
        // Breakfast averages (100 + 121) / 2 = 110.5. Dinner and Bedtime have no readings and give
        // 0, not a division by zero; the counts below tell such a 0 from a measured one.
        QCOMPARE(data.YValues, (Floats{110.5f, 90, 0, 0, 300}));
        QCOMPARE(data.RangeCounts, (std::array<uint32_t, 5>{2, 1, 0, 0, 1}));
        QCOMPARE(data.FirstDate, 20000101);
        QCOMPARE(data.LastDate, 20000104);
    }

    void dayOfWeekAverages()
    {
        GraphData data = Band(0, 44, 66);
        // Stored tenths 55 and 66 on one day average 6.05 mmol/L; a day
        // without readings has 0 and the count 0; a damaged day counts
        // nowhere.
        std::vector<ChartReading> readings{{2, 20000101, 800, 55, 0}, {2, 20000102, 900, 66, 0},
                                           {6, 20000103, 900, 100, 0}, {9, 20000104, 900, 70, 0}};
        BuildDayOfWeekChartData(data, readings);
        QCOMPARE(data.YValues.size(), size_t(7));
        // (55 + 66) / 2 is 60.5 tenths, so the average must keep its fraction. Single floats
        // compare with QCOMPARE's small tolerance, unlike whole vectors.
        QCOMPARE(data.YValues[2], 6.05f);
        QCOMPARE(data.YValues[6], 10.0f);
        QCOMPARE(data.YValues[0], 0.0f);
        QCOMPARE(data.DayCounts, (std::array<uint32_t, 7>{0, 0, 2, 0, 0, 0, 1}));
        // The reading with day 9 is left out of the averages and counts, yet its date still widens
        // the range.
        QCOMPARE(data.LastDate, 20000104);
    }

    void xyHoursOfTheDay_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<float>("hours");
        // The minutes become a fraction of an hour: 1345 is 13 + 45 / 60 = 13.75.
        QTest::newRow("13:45") << 1345 << 13.75f;
        QTest::newRow("00:00") << 0 << 0.0f;
        // The sum is spelled out in floats because the test compares vectors, which must match
        // exactly.
        QTest::newRow("23:59") << 2359 << 23.0f + 59.0f / 60.0f;
    }
    void xyHoursOfTheDay()
    {
        QFETCH(int, time);
        QFETCH(float, hours);
        GraphData data = Band(0, 44, 66);
        const std::vector<ChartReading> readings{{0, 20000101, time, 55, 0}};
        BuildXYScatterChartData(data, readings);
        QCOMPARE(data.XValues, Floats{hours});
        QCOMPARE(data.YValues, Floats{5.5f});
    }

    void stackedBands_data()
    {
        // The bands: 1 the mg/dL defaults, 0 the mmol/L ones; 2 and 3 the same
        // with a top band up to the meter's limit (mg/dL, mmol/L).
        QTest::addColumn<int>("bandSet");
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("overRange");
        // Bands 0 to 3 are the four ranges with both ends included, and 4 is Other, which takes
        // values below the first range (9) as well as above the last (251).
        const struct {
            uint value;
            int band;
        } mgdl[] = {{10, 0}, {60, 0}, {61, 1}, {250, 3}, {251, 4}, {9, 4}, {600, 4}};
        for (const auto& row : mgdl)
            QTest::addRow("%u mg/dL", row.value) << 1 << row.value << row.band << false;
        QTest::newRow("3.4 mmol/L") << 0 << 34u << 1 << false;
        // A band that reaches the meter's limit still leaves over-range
        // readings above it.
        QTest::newRow("over range, band up to 600 mg/dL") << 2 << 600u << 4 << true;
        QTest::newRow("over range, band up to 33.3 mmol/L") << 3 << 333u << 4 << true;
    }
    void stackedBands()
    {
        QFETCH(int, bandSet);
        QFETCH(uint, value);
        QFETCH(int, band);
        QFETCH(bool, overRange);
        // Sets 1 and 2 are in mg/dL, sets 0 and 3 in mmol/L; the unit has to agree with the scale
        // of the ranges chosen next.
        GraphData data = Band(bandSet == 1 || bandSet == 2 ? 1 : 0, 0, 0);
        data.GlucoseRanges = bandSet == 1   ? DefaultMgdlBands
                             : bandSet == 0 ? std::array<GlucoseRange, 4>{{{6, 33}, {34, 61}, {62, 88}, {89, 139}}}
                             : bandSet == 2 ? std::array<GlucoseRange, 4>{{{10, 60}, {61, 110}, {111, 160}, {161, 600}}}
                                         : std::array<GlucoseRange, 4>{{{6, 33}, {34, 61}, {62, 88}, {89, 333}}};
        // With ByEvents set, the reading's event picks the group, so event 3 below lands in group
        // 3.
        data.ByEvents = 1;
        data.GroupCount = 10;
        const std::vector<ChartReading> readings{{0, 20000101, 800, value, 3, overRange}};
        BuildStackedBarChartData(data, readings);
        // Five bands of ten groups each.
        QCOMPARE(data.YValues.size(), size_t(50));
        // The table is laid out band by band, at band * GroupCount + group: 61 mg/dL is band 1, so
        // index 13 holds 1 and the same group in the other bands holds 0.
        for (int b = 0; b < 5; ++b)
            QCOMPARE(data.YValues[size_t(b * 10 + 3)], b == band ? 1.0f : 0.0f);
    }

    void stackedGroups()
    {
        GraphData data = Band(1, 0, 0);
        data.GlucoseRanges = DefaultMgdlBands;
        data.ByEvents = 1;
        data.GroupCount = 10;
        // Event 12 is counted but shown in no group of ten; event 200 (a
        // damaged file) stays out of the table.
        const std::vector<ChartReading> events{{0, 20000101, 800, 100, 12}, {0, 20000102, 800, 100, 200},
                                               {0, 20000103, 800, 100, 9}};
        BuildStackedBarChartData(data, events);
        // Of the three readings just the one with event 9 reaches the table.
        QCOMPARE(std::accumulate(data.YValues.begin(), data.YValues.end(), 0.0f), 1.0f);
        QCOMPARE(data.YValues[1 * 10 + 9], 1.0f);
        QCOMPARE(data.LastDate, 20000103);

        // The same object is built again with five groups, so the second build must replace the 50
        // earlier values instead of adding to them.
        data.ByEvents = 0;
        data.GroupCount = 5;
        data.TimeRanges = DefaultTimeRanges;
        const std::vector<ChartReading> times{{0, 20000101, 700, 100, 0}, {0, 20000101, 2300, 300, 0}};
        BuildStackedBarChartData(data, times);
        QCOMPARE(data.YValues.size(), size_t(25));
        // With ByEvents at 0 the time picks the group: 700 is group 0, and 2300, outside the
        // ranges, is group 4.
        QCOMPARE(data.YValues[1 * 5 + 0], 1.0f); // 100 mg/dL at breakfast
        QCOMPARE(data.YValues[4 * 5 + 4], 1.0f); // 300 mg/dL, Other at Other
    }

    void overlappingBandsCountInTheLower()
    {
        GraphData data = Band(1, 0, 0);
        // 100 lies in both of the first two ranges. With 16 groups they start at index 0 and 16,
        // and the reading may count at 0 alone.
        data.GlucoseRanges = {{{50, 200}, {61, 110}, {300, 400}, {500, 600}}};
        data.ByEvents = 1;
        data.GroupCount = 16;
        const std::vector<ChartReading> readings{{0, 20000101, 800, 100, 0}};
        BuildStackedBarChartData(data, readings);
        QCOMPARE(data.YValues[0], 1.0f);
        QCOMPARE(data.YValues[16], 0.0f);
    }

    // Dates are year, month and day in one number, so number order is date order. The starting
    // values lie beyond real dates on either side, so the first reading replaces both.
    void datesWidenToTheReadings_data()
    {
        QTest::addColumn<std::vector<int32_t>>("dates");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("any order") << std::vector<int32_t>{19990412, 19990401, 19990405} << 19990401 << 19990412;
        QTest::newRow("one reading") << std::vector<int32_t>{20261222} << 20261222 << 20261222;
        QTest::newRow("none: the starting values") << std::vector<int32_t>{} << 999999999 << 0;
        // Damaged dates compare as signed numbers.
        QTest::newRow("negative") << std::vector<int32_t>{-5, 20000101} << -5 << 20000101;
    }
    void datesWidenToTheReadings()
    {
        QFETCH(std::vector<int32_t>, dates);
        Values values(dates.size(), 100);
        for (const bool target : {false, true}) {
            // A fresh object for each builder, since dates left by the first would hide a second
            // that sets none.
            GraphData data = Band(1, 80, 120);
            if (target)
                BuildTargetChartData(data, Readings(values, dates));
            else
                BuildMainChartData(data, Readings(values, dates));
            QTEST(data.FirstDate, "first");
            QTEST(data.LastDate, "last");
        }
    }
};

// Supplies main. The class is declared in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestChartData)
#include "test_chart_data.moc"
