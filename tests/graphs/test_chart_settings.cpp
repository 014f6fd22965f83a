// What a graph view sends its chart, call for call, against the tables of
// each kind: the common settings, then the title and the kind's settings.
#include <QtTest>

#include "graphs/ChartKind.h"
#include "graphs/ChartSettings.h"
#include "graphs/GraphFixtures.h"
#include "graphs/RecordingChart.h"

using Calls = std::vector<ChartCall>;
// The tables below carry these types as columns. QTest moves columns through QVariant, which needs
// the types declared at namespace scope, so these lines can't go into the unnamed namespace.
Q_DECLARE_METATYPE(Calls)
Q_DECLARE_METATYPE(GraphData)

namespace {
const QString Title = QStringLiteral("Lee, Ann [123456789]");
// %1 takes the number of readings: Dated.arg(3) gives "Readings: 3;  04-01-1999 To 04-12-1999".
// Both blanks after the semicolon count in the comparison.
const QString Dated = QStringLiteral("Readings: %1;  04-01-1999 To 04-12-1999");

ChartCall Int(int property, int value)
{
    return {"SetInt", property, QString::number(value)};
}
ChartCall Text(int property, const QString& text)
{
    return {"SetText", property, text};
}
// Array settings are compared as text that opens with the element type, so doubles sent where
// floats are expected make a difference even if the numbers agree.
ChartCall Block(int property, const QString& value)
{
    return {"SetBlock", property, value};
}
ChartCall Element(int property, const QString& value)
{
    return {"SetElement", property, value};
}

// Returns the calls of SendChartOfKind alone, recorded on a fresh component. The object type is
// dereferenced without a check, so the data must be of a kind that has a chart; the test for kind
// 11 calls SendChartOfKind directly.
Calls SentFor(const GraphData& data)
{
    RecordingChartComponent component;
    const ChartHandle chart =
        component.CreateChart(*ChartObjectTypeOf(data.ChartKind), true, QRect(0, 0, 10, 10), nullptr, 100);
    // Drops whatever creating the chart recorded; otherwise it would come before step 1 of the
    // expected sequence.
    component.Calls.clear();
    SendChartOfKind(component, chart, data);
    return component.Calls;
}

// Compares by position up to the longer length, with "(none)" for the side that has ended. Two
// calls sent against three expected report step 3 as "sent (none)". One extra call early on shifts
// those after it, so the first line reported is the one to look at.
QString Diff(const Calls& actual, const Calls& expected)
{
    QStringList lines;
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? ChartCallText(actual[i]) : QStringLiteral("(none)");
        const QString e = i < expected.size() ? ChartCallText(expected[i]) : QStringLiteral("(none)");
        // The two-argument arg() fills both places in one pass, so a percent sign inside a sent
        // value is not taken for a place to fill.
        if (a != e)
            lines << QStringLiteral("step %1: sent %2, expected %3").arg(i + 1).arg(a, e);
    }
    return lines.join('\n');
}
} // namespace

class TestChartSettings : public QObject
{
    Q_OBJECT

private slots:
    void commonSettings()
    {
        RecordingChartComponent component;
        const ChartHandle chart = component.CreateChart(ChartObjectType::Graph, true, QRect(), nullptr, 100);
        component.Calls.clear();
        ApplyCommonSettings(component, chart);
        // The sum for 2320 puts 192 into each of the three low bytes, 12632256 in all. "floats: "
        // with nothing after it is an empty array, which differs from "doubles: 0", an array of
        // one zero. The vectors compare in order, so swapping two settings fails the test too.
        const Calls expected{
            Int(2155, 1), Int(2320, 192 + 192 * 256 + 192 * 65536), Int(3282, 3), Int(2621, 1), Int(2632, 0),
            Block(2634, "floats: "), Int(3210, 1), Int(2600, 1), Int(2605, 1), Int(3400, 1), Int(2240, 0),
            Block(3055, "doubles: 0"), Int(3050, 1),
        };
        QVERIFY2(component.Calls == expected, qPrintable(Diff(component.Calls, expected)));
    }

    // FixtureHead takes the kind and the number of readings. A row then adds the values its kind
    // plots, followed by the exact sequence of calls they must cause.
    void kinds_data()
    {
        QTest::addColumn<GraphData>("data");
        QTest::addColumn<Calls>("expected");

        GraphData main = FixtureHead(5, 3);
        main.YValues = {75.0f, 80.5f, 121.0f};
        // Shared by the dated and the undated main chart, which differ just in the arguments.
        // Title and data count come from the fixture, so YValues has to hold ChartedCount values
        // for the row to agree with itself.
        const auto mainSequence = [](const GraphData& d, const QString& values, const QString& labels,
                                     const QString& lines, const QString& subtitle, const QString& unit) {
            return Calls{
                Block(2190, "colours: 255,0,0"), Int(2115, 1), Int(2120, int(d.ChartedCount)),
                Block(2140, "floats: " + values), Block(2130, labels), Int(3416, 1), Int(2623, 1), Int(3290, 1),
                Int(3244, 75), Block(3213, lines), Block(3216, "ints: 5 5"), Block(3217, "colours: 0,0,255 0,0,255"),
                Int(3090, 9), Int(3032, 2), Int(3100, 0), Int(2425, 1), Text(2105, Title), Text(2110, subtitle),
                Text(3000, "Reading"), Text(3005, unit),
            };
        };
        QTest::newRow("main") << main
                              << mainSequence(main, "75 80.5 121", "labels 3: 3\t2\t1\t", "doubles: 120 80",
                                              Dated.arg(3), "mg/dL");
        GraphData undatedMmol = FixtureHead(0, 2);
        undatedMmol.ShownUnit = 0;
        undatedMmol.TargetLow = 44;
        undatedMmol.TargetHigh = 66;
        undatedMmol.YValues = {5.5f, 6.1f};
        QTest::newRow("undated main in mmol/L")
            << undatedMmol
            << mainSequence(undatedMmol, "5.5 6.1", "labels 2: 2\t1\t", "doubles: 6.6 4.4", "Readings: 2", "mmol/L");

        GraphData target = FixtureHead(6, 5);
        target.TargetCounts = {1, 3, 1};
        // What both target charts send after their titles. Value and label alternate for each of
        // the three counts, unlike the main chart, which sends its values as one block.
        const Calls targetTail{
            Block(2190, "colours: 0,0,255 0,255,0 255,0,0"), Int(2115, 1), Int(2120, 3),
            Element(2135, "[0] 1"), Element(2130, "[0] Low (-)"), Element(2135, "[1] 3"),
            Element(2130, "[1] Target (o)"), Element(2135, "[2] 1"), Element(2130, "[2] High (+)"),
            Int(2435, 0), Int(2425, 1), Int(3920, 1),
        };
        // Here subtitle and title come first, and the dates go into a call of their own ahead of
        // them. The limits are padded to five characters with one decimal, hence the blank in "(
        // 80.0".
        Calls targetCalls{Block(2630, "labels 1: |From 04-01-1999 To 04-12-1999|"),
                          Text(2110, "Readings: 5;  Target: ( 80.0-120.0) mg/dL"), Text(2105, Title)};
        targetCalls.insert(targetCalls.end(), targetTail.begin(), targetTail.end());
        QTest::newRow("target") << target << targetCalls;

        // The counts still add up to 5 while ChartedCount is 4, so the subtitle "Readings: 4"
        // shows that the number is taken from ChartedCount and not summed from the counts.
        GraphData undatedTarget = target;
        undatedTarget.ChartKind = 1;
        undatedTarget.ChartedCount = 4;
        undatedTarget.ShownUnit = 0;
        undatedTarget.TargetLow = 44;
        undatedTarget.TargetHigh = 66;
        undatedTarget.TargetCounts = {1, 3, 1};
        Calls undatedTargetCalls{Text(2110, "Readings: 4;  Target: ( 4.4- 6.6) mmol/L"), Text(2105, Title)};
        undatedTargetCalls.insert(undatedTargetCalls.end(), targetTail.begin(), targetTail.end());
        QTest::newRow("undated target, no date line") << undatedTarget << undatedTargetCalls;

        // One value and one count per day from Sunday on; the counts add up to the 12 readings of
        // the head. Days without readings keep the value 0 and are still sent, so there are seven
        // bars regardless.
        GraphData dow = FixtureHead(7, 12);
        dow.YValues = {0, 100, 6.05f, 0, 150.5f, 99, 200};
        dow.DayCounts = {0, 2, 2, 0, 4, 1, 3};
        const auto dowSequence = [](const QString& labels, const QString& average) {
            return Calls{
                Block(2190, "colours: 255,0,0"), Int(2115, 1), Int(2120, 7),
                Block(2140, "floats: 0 100 6.05 0 150.5 99 200"), Block(2130, labels), Int(3090, 1), Int(3100, 1),
                Int(2425, 1), Text(2105, Title), Text(2110, Dated.arg(12)), Text(3000, "Day of Week"),
                Text(3005, average),
            };
        };
        QTest::newRow("day of week")
            << dow
            << dowSequence("labels 7: SUN [0]\tMON [2]\tTUE [2]\tWED [0]\tTHU [4]\tFRI [1]\tSAT [3]\t", "Average mg/dL");
        // The language changes the day names, padded to three characters so that "ZO " lines up
        // with "SUN", but not the axis title. The unit changes just the text: the values go out as
        // they are, without conversion.
        GraphData dutch = dow;
        dutch.MeterLanguage = 4;
        dutch.ShownUnit = 0;
        QTest::newRow("day of week in Dutch, mmol/L")
            << dutch
            << dowSequence("labels 7: ZO  [0]\tMA  [2]\tDI  [2]\tWO  [0]\tDO  [4]\tVR  [1]\tZA  [3]\t",
                           "Average mmol/L");

        // Clock format 0 writes the hours of the ranges in 24-hour form, padded to two places as
        // in "( 6:30)". The last group collects what lies outside the four ranges, so its label
        // has a count but no times.
        GraphData range = FixtureHead(8, 8);
        range.ShownClockFormat = 0;
        range.YValues = {110, 0, 140, 95.5f, 180};
        range.RangeCounts = {2, 0, 1, 2, 3};
        range.TimeRanges = DefaultTimeRanges;
        QTest::newRow("time range, 24 hour")
            << range
            << Calls{
                   Block(2190, "colours: 255,0,0"), Int(2115, 1), Int(2120, 5), Block(2140, "floats: 110 0 140 95.5 180"),
                   Block(2130, "labels 5: Breakfast ( 6:30)-( 8:30) [2]\tLunch (11:00)-(13:00) [0]\t"
                               "Dinner (16:00)-(18:59) [1]\tBedtime (19:00)-(21:00) [2]\tOther [3]\t"),
                   Int(3090, 1), Int(3100, 1), Int(2425, 1), Text(2105, Title), Text(2110, Dated.arg(8)),
                   Text(3000, "Time Range"), Text(3005, "Average mg/dL"),
               };

        // X is the time of day in hours, 13.75 being 13:45, on an axis from 0 to 24. The axis
        // settings go out before the data counts, and X and Y as separate blocks of equal length.
        GraphData xy = FixtureHead(9, 2);
        xy.ShownUnit = 0;
        xy.TargetLow = 44;
        xy.TargetHigh = 66;
        xy.XValues = {13.75f, 0};
        xy.YValues = {5.5f, 7};
        QTest::newRow("xy scatter in mmol/L")
            << xy
            << Calls{
                   Block(2190, "colours: 255,0,0"), Block(3620, "doubles: 0"), Block(3625, "doubles: 24"),
                   Int(3615, 3), Block(3645, "doubles: 1"), Block(3646, "doubles: 3"), Int(3644, 1), Int(3416, 1),
                   Int(2623, 1), Int(3290, 1), Int(3244, 75), Block(3213, "doubles: 6.6 4.4"),
                   Block(3216, "ints: 5 5"), Block(3217, "colours: 0,128,0 0,128,0"), Int(2115, 1), Int(2120, 2),
                   Block(2135, "floats: 13.75 0"), Block(2140, "floats: 5.5 7"), Int(2620, 3), Int(3032, 2),
                   Int(3100, 0), Int(3642, 0), Int(3630, 0), Int(3090, 2), Int(3279, 0), Int(3287, 0), Int(3288, 0),
                   Int(3274, 0), Int(3254, 0), Text(2105, Title), Text(2110, Dated.arg(2)),
                   Text(3000, "Time (24 hour day)"), Text(3005, "mmol/L"),
               };

        for (const bool byEvents : {false, true}) {
            GraphData stacked = FixtureHead(10, 50);
            stacked.ByEvents = byEvents ? 1 : 0;
            stacked.GroupCount = byEvents ? 10 : 5;
            stacked.GlucoseRanges = DefaultMgdlBands;
            // Values are stored band after band, with GroupCount values in each. The remainder of
            // the index gives small numbers that the expected calls below can work out again.
            for (int i = 0; i < 5 * stacked.GroupCount; ++i)
                stacked.YValues.push_back(float(i % 4));
            // Seven colours repeat until there are sixteen, whichever grouping is used, so the
            // list doesn't shrink to 5 or 10 groups.
            Calls calls{Block(2190, "colours: 255,0,0 0,255,0 255,255,0 0,0,255 255,0,255 0,255,255 192,192,192 "
                                    "255,0,0 0,255,0 255,255,0 0,0,255 255,0,255 0,255,255 192,192,192 255,0,0 0,255,0"),
                        Int(2115, 5), Int(2120, stacked.GroupCount)};
            const QStringList bands{" 10.0- 60.0", " 61.0-110.0", "111.0-160.0", "161.0-250.0", "Other"};
            // A band sends the values of its groups and then its own name; the group names follow
            // after the last band. With 5 groups, band 2 and group 3 is value 13, sent as "[2,3]
            // 1".
            for (int b = 0; b < 5; ++b) {
                for (int g = 0; g < stacked.GroupCount; ++g)
                    calls.push_back({"SetElement2", 2140,
                                     QStringLiteral("[%1,%2] %3").arg(b).arg(g).arg((b * stacked.GroupCount + g) % 4)});
                calls.push_back(Element(2125, QStringLiteral("[%1] %2").arg(b).arg(bands[b])));
            }
            const QStringList ranges{"Breakfast", "Lunch", "Dinner", "Bedtime", "Other"};
            for (int g = 0; g < stacked.GroupCount; ++g)
                calls.push_back(Element(2130, QStringLiteral("[%1] %2").arg(g).arg(
                                                  byEvents ? QStringLiteral("Ev%1").arg(g) : ranges[g])));
            for (const ChartCall& call : {Int(3305, 0), Int(3090, 6), Int(2623, 0), Int(3355, 2), Int(2622, 1),
                                          Int(2617, 5), Int(2425, 0), Text(2105, Title), Text(2110, Dated.arg(50)),
                                          Text(3000, "mg/dL"), Text(3005, "# of Readings")})
                calls.push_back(call);
            QTest::newRow(byEvents ? "stacked bar by 10 events" : "stacked bar by time ranges") << stacked << calls;
        }
    }
    void kinds()
    {
        QFETCH(GraphData, data);
        QFETCH(Calls, expected);
        const Calls sent = SentFor(data);
        QVERIFY2(sent == expected, qPrintable(Diff(sent, expected)));
    }

    void titleAndNamesWithBlanks()
    {
        GraphData data = FixtureHead(5, 0);
        data.LastName = QStringLiteral("van der Berg");
        data.FirstName = QString::fromUtf8("Zo\u00eb");
        data.SerialNumber = QString();
        const Calls sent = SentFor(data);
        // Looked up by property number rather than position, so this test holds even if the order
        // of the other settings changes.
        const auto title = std::find_if(sent.begin(), sent.end(), [](const ChartCall& c) { return c.Property == 2105; });
        QVERIFY(title != sent.end());
        QCOMPARE(title->Value, QString::fromUtf8("van der Berg, Zo\u00eb []"));
    }

    // Kind 11 has no chart object to create, so the handle is made up. That does no harm here,
    // because the send must return false before it makes a call.
    void kindsWithoutAChartSendNothing()
    {
        RecordingChartComponent component;
        GraphData data = FixtureHead(11, 0);
        QVERIFY(!SendChartOfKind(component, ChartHandle{1}, data));
        QVERIFY(component.Calls.empty());
    }
};

QTEST_MAIN(TestChartSettings)
#include "test_chart_settings.moc"
