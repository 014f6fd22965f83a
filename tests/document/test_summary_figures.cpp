// The clinic summary's figures, on literal snapshots worked out by hand.
#include <algorithm>
#include <cmath>
#include <set>

#include <QTest>

#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"

// Checks the figures computed from a snapshot over a period of days: bands, averages, estimates,
// hourly percentiles and times of day. Most tests build the snapshot by hand, choose a period or
// take the default one, and compare the computed figures with numbers worked out beforehand. One
// test goes through a document to bring in a unit conversion, and another recomputes the hourly
// bands in a plain way and demands exact equality. Values are whole mg/dL or tenths of mmol/L
// throughout, and dates and times are plain integers such as 20261222 and 830.
Q_DECLARE_METATYPE(GlucoseUnit)
Q_DECLARE_METATYPE(GlucoseBand)

namespace {
// Start and end times as hours times 100 plus minutes, both ends included. Times outside all four
// ranges go to a fifth entry, so the results have indexes 0 to 4.
constexpr std::array<TimeRange, 4> TestRanges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// Rows may stand in any date order; their position becomes the reading's number.
struct Row {
    int32_t Date;
    int32_t Time;
    uint32_t Value; // shown value; ignored when over range
    bool OverRange = false;
};

// Shown and storage units are the same here, so no conversion takes part and a value can be
// compared directly with the figures.
ShownReadings Snapshot(std::initializer_list<Row> rows, GlucoseUnit unit = GlucoseUnit::MgdL)
{
    ShownReadings shown;
    shown.Shown.Unit = unit;
    shown.StorageUnit = unit;
    ReadingIndex number = 0;
    for (const Row& row : rows) {
        ShownReading reading;
        reading.Number = number++;
        reading.Date = row.Date;
        reading.Time = row.Time;
        reading.OverRange = row.OverRange;
        // Mirrors what a snapshot of a document holds for an over-range reading: the meter's limit
        // as the value (600 mg/dL or 333 for 33.3 mmol/L) and 0 as the stored value.
        reading.Value = row.OverRange ? MeterLimit(unit) : row.Value;
        reading.Stored = row.OverRange ? 0 : row.Value;
        shown.Readings.push_back(reading);
    }
    shown.ReadingCount = uint32_t(shown.Readings.size());
    return shown;
}

// One decimal place, as the page shows it.
long Tenths(double value)
{
    // Rounding to a whole number of tenths lets results be compared without floating-point noise:
    // 6.994 and 6.993 both give 70.
    return std::lround(value * 10);
}
} // namespace

class TestSummaryFigures : public QObject
{
    Q_OBJECT

private slots:
    void bandsAtTheirBoundaries_data();
    void bandsAtTheirBoundaries();
    void bandsOfTheStoredValue_data();
    void bandsOfTheStoredValue();
    void estimatesNeedEnoughReadings_data();
    void estimatesNeedEnoughReadings();
    void overRangeMakesTheFiguresLowerBounds();
    void defaultPeriod_data();
    void defaultPeriod();
    void chosenPeriod_data();
    void chosenPeriod();
    void estimatesFromTheMean_data();
    void estimatesFromTheMean();
    void countsOverThePeriodOnly();
    void overRangeIsNeverLow();
    void modalDaySlots();
    void figuresAgreeWithPlainReference_data();
    void figuresAgreeWithPlainReference();
    void timesOfDay();
    void emptyPeriodGivesZeros();
};

void TestSummaryFigures::bandsAtTheirBoundaries_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("overRange");
    QTest::addColumn<GlucoseBand>("band");
    const auto mg = GlucoseUnit::MgdL;
    const auto mmol = GlucoseUnit::MmolL;
    // The rows stand in pairs on either side of each limit. In mg/dL the bands are below 54, 54 to
    // 69, 70 to 180, 181 to 250, and above 250.
    QTest::newRow("53 mg/dL") << mg << 53u << false << GlucoseBand::VeryLow;
    QTest::newRow("54 mg/dL") << mg << 54u << false << GlucoseBand::Low;
    QTest::newRow("69 mg/dL") << mg << 69u << false << GlucoseBand::Low;
    QTest::newRow("70 mg/dL") << mg << 70u << false << GlucoseBand::InRange;
    QTest::newRow("180 mg/dL") << mg << 180u << false << GlucoseBand::InRange;
    QTest::newRow("181 mg/dL") << mg << 181u << false << GlucoseBand::High;
    QTest::newRow("250 mg/dL") << mg << 250u << false << GlucoseBand::High;
    QTest::newRow("251 mg/dL") << mg << 251u << false << GlucoseBand::VeryHigh;
    QTest::newRow("HIGH mg/dL") << mg << 600u << true << GlucoseBand::VeryHigh;
    // The mmol/L limits are tested on their own, in tenths: below 30, 30 to 38, 39 to 100, 101 to
    // 139, and above 139. They are not the mg/dL limits converted: 251 mg/dL rounds to 13.9, which
    // is still high here.
    QTest::newRow("2.9 mmol/L") << mmol << 29u << false << GlucoseBand::VeryLow;
    QTest::newRow("3.0 mmol/L") << mmol << 30u << false << GlucoseBand::Low;
    QTest::newRow("3.8 mmol/L") << mmol << 38u << false << GlucoseBand::Low;
    QTest::newRow("3.9 mmol/L") << mmol << 39u << false << GlucoseBand::InRange;
    QTest::newRow("10.0 mmol/L") << mmol << 100u << false << GlucoseBand::InRange;
    QTest::newRow("10.1 mmol/L") << mmol << 101u << false << GlucoseBand::High;
    QTest::newRow("13.9 mmol/L") << mmol << 139u << false << GlucoseBand::High;
    QTest::newRow("14.0 mmol/L") << mmol << 140u << false << GlucoseBand::VeryHigh;
    QTest::newRow("HIGH mmol/L") << mmol << 333u << true << GlucoseBand::VeryHigh;
}

void TestSummaryFigures::bandsAtTheirBoundaries()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(uint, value);
    QFETCH(bool, overRange);
    QFETCH(GlucoseBand, band);
    // A reading does not carry its unit, so the unit is passed beside it; the same number means
    // different bands in the two units.
    ShownReading reading;
    reading.Value = value;
    reading.OverRange = overRange;
    QCOMPARE(GlucoseBandOf(reading, unit), band);
}

// A reading is banded on its value as stored: a conversion's rounding
// never moves it (251 mg/dL shows as 13.9 mmol/L, the top of "high").
void TestSummaryFigures::bandsOfTheStoredValue_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("shownUnit"); // the application's setting: 1 mg/dL, 2 mmol/L
    QTest::addColumn<GlucoseBand>("band");
    // 250 and 251 mg/dL both show as 13.9 mmol/L, since 250 / 18 = 13.89 and 251 / 18 = 13.94.
    // Banding the shown value would put them together.
    QTest::newRow("250 mg/dL shown in mmol/L") << 250u << 1 << 2 << GlucoseBand::High;
    QTest::newRow("251 mg/dL shown in mmol/L") << 251u << 1 << 2 << GlucoseBand::VeryHigh;
    QTest::newRow("251 mg/dL shown in mg/dL") << 251u << 1 << 1 << GlucoseBand::VeryHigh;
    QTest::newRow("180 mg/dL shown in mmol/L") << 180u << 1 << 2 << GlucoseBand::InRange;
    // The storage unit is coded 0 for mmol/L and 1 for mg/dL, unlike the setting beside it, where
    // 2 means mmol/L.
    QTest::newRow("13.9 mmol/L shown in mg/dL") << 139u << 0 << 1 << GlucoseBand::High;
    QTest::newRow("14.0 mmol/L shown in mg/dL") << 140u << 0 << 1 << GlucoseBand::VeryHigh;
    // The stored 0 marks an over-range reading; taken as a number it would land in the very low
    // band.
    QTest::newRow("HIGH stored in mg/dL shown in mmol/L") << 0u << 1 << 2 << GlucoseBand::VeryHigh;
}

void TestSummaryFigures::bandsOfTheStoredValue()
{
    QFETCH(uint, stored);
    QFETCH(int, storageUnit);
    QFETCH(int, shownUnit);
    QFETCH(GlucoseBand, band);
    ReadingsFixture f;
    // The shown unit must be set before the snapshot is made, because the conversion happens then.
    f.ShowUnit(shownUnit);
    auto doc = f.DocWith({{2, 20261222, 800, stored, 0}}, storageUnit);
    const ShownReadings shown = MakeShownReadings(*doc);
    // The stored value goes with the storage unit; pairing it with the shown unit would apply the
    // wrong limits.
    QCOMPARE(StoredGlucoseBandOf(shown.Readings[0], shown.StorageUnit), band);
    // The whole computation must band the same way as the single function. The default period ends
    // on the only reading's day, so that reading is counted.
    const SummaryFigures figures = ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), TestRanges);
    QCOMPARE(figures.BandCounts[size_t(band)], 1u);
}

// The estimates stand for a period from 14 readings and one a day on.
void TestSummaryFigures::estimatesNeedEnoughReadings_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("enough");
    // Two conditions must hold together: at least 14 readings, and at least as many readings as
    // days. 20 readings in 21 days meet the first but fail the second.
    QTest::newRow("one reading") << 1 << 1 << false;
    QTest::newRow("13 in a day") << 13 << 1 << false;
    QTest::newRow("14 in a day") << 14 << 1 << true;
    QTest::newRow("14 in 14 days") << 14 << 14 << true;
    QTest::newRow("20 in 21 days") << 20 << 21 << false;
    QTest::newRow("21 in 21 days") << 21 << 21 << true;
}

void TestSummaryFigures::estimatesNeedEnoughReadings()
{
    QFETCH(int, readings);
    QFETCH(int, days);
    QFETCH(bool, enough);
    // Readings are added to the list directly, so ReadingCount stays at 0; the figures have to
    // count the list itself.
    ShownReadings shown = Snapshot({});
    // The remainder i % days deals the readings out over the days in turn, and 800 + i stays a
    // valid time because i reaches 20 at most.
    for (int i = 0; i < readings; ++i)
        shown.Readings.push_back({ReadingIndex(i), 20261201 + i % days, 800 + i, 150, 0, 0, false, 150});
    // The last day is found by plain addition, which works while the period stays inside December:
    // 21 days end on 20261221.
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261201, 20261200 + days}, TestRanges);
    QCOMPARE(figures.DayCount, days);
    QCOMPARE(figures.EnoughForEstimates, enough);
}

// An over-range reading counts at the meter's limit, below its true value:
// the mean and its spread are then lower bounds.
void TestSummaryFigures::overRangeMakesTheFiguresLowerBounds()
{
    // One flagged reading is enough to set FiguresAtLeast, even though the other is an ordinary
    // number.
    const ShownReadings high = Snapshot({{20261222, 800, 0, true}, {20261221, 800, 100}});
    QVERIFY(ComputeSummaryFigures(high, DefaultSummaryPeriod(high), TestRanges).FiguresAtLeast);
    // The same 600 without the flag is an exact value, so the figures are not lower bounds.
    const ShownReadings numbers = Snapshot({{20261222, 800, 600}, {20261221, 800, 100}});
    QVERIFY(!ComputeSummaryFigures(numbers, DefaultSummaryPeriod(numbers), TestRanges).FiguresAtLeast);
}

void TestSummaryFigures::defaultPeriod_data()
{
    QTest::addColumn<int>("newest");
    QTest::addColumn<int>("from");
    // Fourteen days with both ends counted means going back 13 days: 22 December gives 9 December.
    QTest::newRow("within a month") << 20261222 << 20261209;
    // Subtracting 13 from the integer 20260105 would not give a date; the step back has to follow
    // the calendar into December.
    QTest::newRow("across a year's end") << 20260105 << 20251223;
    // 2024 is a leap year, so 10 March less 13 days is 26 February; without the 29th it would be
    // the 25th.
    QTest::newRow("across 29 February") << 20240310 << 20240226;
}

void TestSummaryFigures::defaultPeriod()
{
    QFETCH(int, newest);
    QFETCH(int, from);
    // The newest day is found wherever it stands, and older days do not matter.
    const ShownReadings shown = Snapshot({{20200101, 800, 100}, {newest, 900, 110}, {newest - 1, 700, 120}});
    // The newest reading stands in the middle of the list, so neither the first nor the last entry
    // can be taken for it.
    const SummaryPeriod period = DefaultSummaryPeriod(shown);
    QCOMPARE(period, (SummaryPeriod{from, newest}));
    QCOMPARE(SummaryDayCount(period), 14);
}

void TestSummaryFigures::chosenPeriod_data()
{
    // A 0 stands for an end that was not chosen.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("chosenFrom");
    QTest::addColumn<int>("chosenTo");
    // The newest reading is on 22 December 2026.
    QTest::newRow("neither end") << 0 << 0 << 20261209 << 20261222;
    // Chosen days are kept as they are, although no reading falls in November.
    QTest::newRow("both ends") << 20261101 << 20261130 << 20261101 << 20261130;
    // The missing last day becomes the newest reading's day, and the period is not cut to 14 days:
    // this one covers 22.
    QTest::newRow("first day only") << 20261201 << 0 << 20261201 << 20261222;
    // The missing first day is counted back from the chosen last day, not from the newest reading:
    // 5 November less 13 days is 23 October.
    QTest::newRow("last day only") << 0 << 20261105 << 20261023 << 20261105;
    // The ends are not swapped. Such a period counts as 0 days, as the last test checks.
    QTest::newRow("reversed stays reversed") << 20261223 << 0 << 20261223 << 20261222;
}

void TestSummaryFigures::chosenPeriod()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, chosenFrom);
    QFETCH(int, chosenTo);
    const ShownReadings shown = Snapshot({{20261222, 900, 110}, {20261001, 800, 100}});
    QCOMPARE(ChosenSummaryPeriod(shown, from, to), (SummaryPeriod{chosenFrom, chosenTo}));
}

void TestSummaryFigures::estimatesFromTheMean_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<uint>("low");
    QTest::addColumn<uint>("high");
    QTest::addColumn<double>("meanMgdl");
    // GMI = 3.31 + 0.02392 x 154 = 6.994; ADAG = (154 + 46.7) / 28.7 = 6.993.
    QTest::newRow("mg/dL") << GlucoseUnit::MgdL << 144u << 164u << 154.0;
    // 8.0 and 9.1 mmol/L: mean 8.55 mmol/L = 153.9 mg/dL.
    QTest::newRow("mmol/L") << GlucoseUnit::MmolL << 80u << 91u << 153.9;
}

void TestSummaryFigures::estimatesFromTheMean()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(uint, low);
    QFETCH(uint, high);
    QFETCH(double, meanMgdl);
    // With two readings the mean is halfway between them: (144 + 164) / 2 = 154, and (80 + 91) / 2
    // = 85.5 tenths, or 8.55 mmol/L.
    const ShownReadings shown = Snapshot({{20261222, 800, high}, {20261221, 800, low}}, unit);
    const SummaryFigures figures = ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), TestRanges);
    // MeanMgdl is in mg/dL even for a mmol/L snapshot, since both estimate formulas work on mg/dL:
    // 8.55 x 18 = 153.9.
    QCOMPARE(Tenths(figures.MeanMgdl), std::lround(meanMgdl * 10));
    // 70 tenths is 7.0 percent. The L suffix matches the long that Tenths returns, because
    // QCOMPARE wants both sides of one type.
    QCOMPARE(Tenths(figures.GlucoseManagementIndicator), 70L);
    QCOMPARE(Tenths(figures.EstimatedA1c), 70L);
}

void TestSummaryFigures::countsOverThePeriodOnly()
{
    // Period 1 to 4 December: eight readings on three of its four days; one
    // reading before and one after it are left out.
    const ShownReadings shown = Snapshot({
        {20261205, 800, 40},
        {20261204, 800, 53},
        {20261204, 1200, 60},
        {20261204, 1800, 100},
        {20261202, 800, 150},
        {20261202, 1200, 200},
        {20261202, 1800, 260},
        {20261201, 800, 70},
        {20261201, 1200, 180},
        {20261130, 800, 30},
    });
    // Both ends of the period are included: readings on 1 and 4 December count, those on 30
    // November and 5 December do not.
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261201, 20261204}, TestRanges);
    QCOMPARE(figures.DayCount, 4);
    QCOMPARE(figures.ReadingCount, 8u);
    QCOMPARE(figures.DaysWithReadings, 3);
    // Divided by the days of the period, not by the days that have readings: 8 / 4 = 2.0, where 8
    // / 3 would be 2.67.
    QCOMPARE(figures.ReadingsPerDay, 2.0);
    // From very low to very high: 53; 60; 70, 100, 150 and 180; 200; 260.
    QCOMPARE(figures.BandCounts, (std::array<uint32_t, 5>{1, 1, 4, 1, 1}));
    QCOMPARE(figures.BandPercents[2], 50.0);
    QCOMPARE(figures.BandPercents[0], 12.5);
    // The count below 70 includes those below 54, so 53 adds to both counts and 60 to this one
    // alone.
    QCOMPARE(figures.BelowSeventyCount, 2u);
    QCOMPARE(figures.BelowFiftyFourCount, 1u);
    // 53 60 70 100 150 180 200 260: sum 1073, median (100 + 150) / 2.
    QCOMPARE(figures.Statistics.Result.Mean, 134.125f);
    QCOMPARE(figures.Statistics.Result.Median, 125.0f);
    // The excluded readings are 30 and 40, lower than any inside the period, so one that slipped
    // in would show up here.
    QCOMPARE(figures.Statistics.Result.Min, 53.0f);
    QCOMPARE(figures.Statistics.Result.Max, 260.0f);
}

void TestSummaryFigures::overRangeIsNeverLow()
{
    // The flagged reading has a stored value of 0, which a plain comparison with 70 would count as
    // low.
    const ShownReadings shown = Snapshot({{20261201, 800, 0, true}, {20261201, 900, 100}});
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261201, 20261201}, TestRanges);
    QCOMPARE(figures.OverRangeCount, 1u);
    QCOMPARE(figures.BelowSeventyCount, 0u);
    QCOMPARE(figures.BandCounts[size_t(GlucoseBand::VeryHigh)], 1u);
    // At the meter's limit: (600 + 100) / 2.
    QCOMPARE(figures.Statistics.Result.Mean, 350.0f);
    // The flags belong to the particular extreme: the maximum is the over-range reading, the
    // minimum is the ordinary 100.
    QVERIFY(figures.Statistics.MaxOverRange);
    QVERIFY(!figures.Statistics.MinOverRange);
}

void TestSummaryFigures::modalDaySlots()
{
    // Five readings between 08:00 and 08:59 make bands; four at 13:xx do not.
    const ShownReadings shown = Snapshot({
        {20261201, 800, 140},
        {20261202, 815, 100},
        {20261203, 859, 130},
        {20261204, 830, 110},
        {20261205, 845, 120},
        {20261201, 1300, 90},
        {20261202, 1310, 95},
        {20261203, 1359, 99},
        {20261204, 1305, 91},
    });
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261201, 20261205}, TestRanges);
    // The slot's index is the hour, so 08:59 still belongs to slot 8.
    const ModalSlot& eight = figures.ModalDay[8];
    QCOMPARE(eight.Count, 5u);
    QVERIFY(eight.HasBands);
    // Sorted 100 110 120 130 140, ranks between neighbours.
    QCOMPARE(eight.P10, 104.0);
    // With five values the rank is the fraction times 4. 0.25 x 4 = 1 falls exactly on the second
    // value, 110.
    QCOMPARE(eight.P25, 110.0);
    QCOMPARE(eight.Median, 120.0);
    QCOMPARE(eight.P75, 130.0);
    // 0.90 x 4 = 3.6, so the result lies 0.6 of the way from 130 to 140.
    QCOMPARE(eight.P90, 136.0);
    const ModalSlot& one = figures.ModalDay[13];
    QCOMPARE(one.Count, 4u);
    // Too few readings for bands, but the slot still keeps its count and its points for drawing.
    QVERIFY(!one.HasBands);
    QCOMPARE(one.Points.size(), size_t(4));
    // Points keep the order of the snapshot: the third reading of that hour is the one at 13:59.
    QCOMPARE(one.Points[2].Time, 1359);
    QCOMPARE(one.Points[2].Value, 99.0);
    QCOMPARE(figures.ModalDay[12].Count, 0u);
}

// The modal day's bands and the days with readings against the plainest
// way of working them out: each hour's values sorted, the days in a set.
void TestSummaryFigures::figuresAgreeWithPlainReference_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<QVector<uint>>("values"); // 0: HIGH
    QTest::addColumn<bool>("someOutside");     // some readings lie outside the period
    const auto mg = GlucoseUnit::MgdL;
    const auto mmol = GlucoseUnit::MmolL;
    QTest::newRow("odd count with ties") << mg << QVector<uint>{120, 100, 100, 150, 100} << false;
    QTest::newRow("even count with ties") << mg << QVector<uint>{90, 90, 200, 200, 90, 140} << false;
    QTest::newRow("all alike") << mg << QVector<uint>(7, 133) << true;
    // The zeros become over-range readings at 600, so they tie with the ordinary 600 in the list.
    QTest::newRow("HIGH and low readings") << mg << QVector<uint>{0, 20, 0, 21, 20, 600, 0, 35} << true;
    QTest::newRow("mmol/L with HIGH") << mmol << QVector<uint>{0, 39, 21, 333, 39, 101, 0, 22, 140} << false;
    // Numbers far above the meter's limit, without the flag, must be sorted and interpolated like
    // any others.
    QTest::newRow("values of a damaged file") << mg << QVector<uint>{1023, 1024, 5000, 100, 1024, 70} << true;
    QVector<uint> many;
    // A fixed starting value makes the list the same on every run, so a failure can be repeated.
    uint32_t next = 7;
    for (int i = 0; i < 1001; ++i) {
        // Unsigned arithmetic wraps around on overflow, which is well defined and is part of how
        // the sequence is made.
        next = next * 1103515245u + 12345u;
        // About one value in thirteen becomes 0, meaning HIGH; the others lie between 20 and 599.
        many.append(next % 13 == 0 ? 0 : 20 + next / 65536 % 580);
    }
    QTest::newRow("1001 readings") << mg << many << true;
    // Dropping one value gives an even count. The row added before keeps its own copy and still
    // has 1001.
    many.removeLast();
    QTest::newRow("1000 readings") << mg << many << false;
}

void TestSummaryFigures::figuresAgreeWithPlainReference()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(QVector<uint>, values);
    QFETCH(bool, someOutside);
    // Over four days, a date no calendar has among them, and for many
    // readings two hours; with some readings the day before the period.
    const SummaryPeriod period{20261129, 20261202};
    // 20261131 lies between the period's ends as an integer, so it counts as a day of its own in
    // both computations.
    const std::array<int32_t, 4> dates{20261129, 20261130, 20261131, 20261202};
    ShownReadings shown = Snapshot({}, unit);
    for (int i = 0; i < values.size(); ++i) {
        const bool high = values[i] == 0;
        // Every fifth reading, from the second on, moves to the day before the period. Even the
        // shortest such list, with five readings left inside, has enough for bands.
        const int32_t date = someOutside && i % 5 == 1 ? 20261128 : dates[size_t(i) % dates.size()];
        // Adding i % 60 keeps the minutes valid. In long lists every third reading goes to the
        // 23:00 hour, the last of the day.
        const int32_t time = (values.size() > 20 && i % 3 == 0 ? 2300 : 800) + i % 60;
        shown.Readings.push_back(
            {ReadingIndex(i), date, time, high ? MeterLimit(unit) : values[i], 0, 0, high, high ? 0 : values[i]});
    }
    std::array<std::vector<double>, ModalSlotCount> byHour;
    std::set<int32_t> days;
    for (const ShownReading& reading : shown.Readings) {
        if (reading.Date < period.From || reading.Date > period.To)
            continue;
        days.insert(reading.Date);
        // A mmol/L value is in tenths and is divided by 10.0, as the figures give values in the
        // unit's own scale.
        byHour[size_t(reading.Time / 100)].push_back(unit == GlucoseUnit::MgdL ? reading.Value : reading.Value / 10.0);
    }
    // The rank may fall between two neighbours, and the result is interpolated. For 100 100 100
    // 120 150 and 0.90 the rank is 3.6, giving 120 + 0.6 x 30 = 138. The list must be sorted and
    // not empty, since size() - 1 would wrap around for an empty one.
    const auto percentile = [](const std::vector<double>& sorted, double fraction) {
        const double rank = fraction * double(sorted.size() - 1);
        const size_t below = size_t(std::floor(rank));
        // The highest rank has no upper neighbour, so the index is held at the last value.
        const size_t above = std::min(below + 1, sorted.size() - 1);
        return sorted[below] + (rank - double(below)) * (sorted[above] - sorted[below]);
    };

    const SummaryFigures figures = ComputeSummaryFigures(shown, period, TestRanges);
    QCOMPARE(figures.DaysWithReadings, int(days.size()));
    for (int hour = 0; hour < ModalSlotCount; ++hour) {
        std::vector<double>& expected = byHour[size_t(hour)];
        std::sort(expected.begin(), expected.end());
        const ModalSlot& slot = figures.ModalDay[size_t(hour)];
        QCOMPARE(slot.Count, uint32_t(expected.size()));
        QCOMPARE(slot.HasBands, expected.size() >= ModalSlotMinimum);
        // Slots without bands are skipped here, which also keeps empty hours away from the
        // percentile function.
        if (!slot.HasBands)
            continue;
        // Exactly, not within a tolerance: the page must not change by a hair.
        const std::array<double, 5> bands{slot.P10, slot.P25, slot.Median, slot.P75, slot.P90};
        const std::array<double, 5> fractions{0.10, 0.25, 0.50, 0.75, 0.90};
        // QCOMPARE accepts a small difference between doubles, so the values are compared with ==
        // and the message supplies the hour, fraction and value.
        for (size_t i = 0; i < bands.size(); ++i)
            QVERIFY2(bands[i] == percentile(expected, fractions[i]),
                     qPrintable(QStringLiteral("hour %1, fraction %2: %3").arg(hour).arg(fractions[i]).arg(bands[i])));
    }
    // Makes sure the loop compared some bands at all; otherwise every hour could have been skipped
    // and the test would still pass.
    QVERIFY(figures.ModalDay[8].HasBands);
}

void TestSummaryFigures::timesOfDay()
{
    // Breakfast ends at 08:30 inclusive; 08:31 is Other. mmol/L values.
    const ShownReadings shown = Snapshot(
        {
            {20261201, 630, 50},
            {20261201, 830, 70},
            {20261201, 831, 90},
            {20261201, 1200, 0, true},
            {20261201, 2359, 40},
            {20261201, 0, 60},
        },
        GlucoseUnit::MmolL);
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261201, 20261201}, TestRanges);
    // 06:30 and 08:30 are the two ends of the range and both count: (5.0 + 7.0) / 2 = 6.0.
    const TimeOfDayFigures& breakfast = figures.TimesOfDay[0];
    QCOMPARE(breakfast.Count, 2u);
    QCOMPARE(breakfast.Mean, 6.0);
    QCOMPARE(breakfast.Lowest, 5.0);
    QCOMPARE(breakfast.Highest, 7.0);
    const TimeOfDayFigures& lunch = figures.TimesOfDay[1];
    QCOMPARE(lunch.Count, 1u);
    // The lunch range holds a single over-range reading, so it is both the highest and the lowest
    // and sets both flags.
    QVERIFY(lunch.HighestOverRange);
    QVERIFY(lunch.LowestOverRange);
    QCOMPARE(lunch.Highest, 33.3);
    QCOMPARE(figures.TimesOfDay[2].Count, 0u);
    // Index 4 collects what the ranges leave out: 08:31, 23:59 and midnight, whose time is 0.
    const TimeOfDayFigures& other = figures.TimesOfDay[4];
    QCOMPARE(other.Count, 3u);
    QCOMPARE(other.Lowest, 4.0);
    QCOMPARE(other.Highest, 9.0);
    QVERIFY(!other.HighestOverRange);
}

void TestSummaryFigures::emptyPeriodGivesZeros()
{
    const ShownReadings none = Snapshot({});
    // Without readings there is no newest day to count back from, so the default period is an
    // empty one.
    QCOMPARE(DefaultSummaryPeriod(none), SummaryPeriod{});
    // Readings exist, but none in the chosen days.
    const ShownReadings shown = Snapshot({{20261201, 800, 100}});
    const SummaryFigures figures = ComputeSummaryFigures(shown, {20261110, 20261116}, TestRanges);
    // The number of days comes from the period alone, whether or not it has readings.
    QCOMPARE(figures.DayCount, 7);
    QCOMPARE(figures.ReadingCount, 0u);
    QCOMPARE(figures.ReadingsPerDay, 0.0);
    QCOMPARE(figures.DaysWithReadings, 0);
    // With no readings a percentage would be 0 divided by 0, so the result has to be set to zero
    // instead of being computed.
    QCOMPARE(figures.BandPercents, (std::array<double, 5>{}));
    // Putting a mean of 0 into the formula would give 3.31, a believable but meaningless figure;
    // an empty period must give 0.
    QCOMPARE(figures.GlucoseManagementIndicator, 0.0);
    QVERIFY(!std::isnan(figures.Statistics.Result.Mean));
    // A reversed period has 0 days, not a negative number.
    QCOMPARE(SummaryDayCount({20261116, 20261110}), 0);
}

// Runs without any application object, which is enough for these calculations.
QTEST_APPLESS_MAIN(TestSummaryFigures)
#include "test_summary_figures.moc"
