// The values and counts the main and target charts compute from their
// readings.
#include <QtTest>

#include "graphs/ChartData.h"

using Values = std::vector<uint32_t>;
using Floats = std::vector<float>;
Q_DECLARE_METATYPE(Values)
Q_DECLARE_METATYPE(Floats)

namespace {
std::vector<ChartReading> Readings(const Values& values, const std::vector<int32_t>& dates = {})
{
    std::vector<ChartReading> readings;
    for (size_t i = 0; i < values.size(); ++i)
        readings.push_back({0, i < dates.size() ? dates[i] : 20000101, 800, values[i], 0});
    return readings;
}

GraphData Band(int32_t unit, uint32_t low, uint32_t high)
{
    GraphData data;
    data.ShownUnit = unit;
    data.TargetLow = low;
    data.TargetHigh = high;
    return data;
}
} // namespace

class TestChartData : public QObject
{
    Q_OBJECT

private slots:
    void targetCounts_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<uint>("low");
        QTest::addColumn<uint>("high");
        QTest::addColumn<Values>("values");
        QTest::addColumn<Floats>("counts");
        QTest::newRow("mg/dL, boundaries within") << 1 << 80u << 120u << Values{75, 80, 100, 120, 121} << Floats{1, 3, 1};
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
        QCOMPARE(Floats(data.TargetCounts.begin(), data.TargetCounts.end()), counts);
        QVERIFY(data.YValues.empty());
    }

    void mainValues_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Values>("values");
        QTest::addColumn<Floats>("plotted");
        QTest::newRow("mg/dL as they are") << 1 << Values{75, 600, 121} << Floats{75, 600, 121};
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
        QCOMPARE(data.YValues, plotted);
    }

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

QTEST_MAIN(TestChartData)
#include "test_chart_data.moc"
