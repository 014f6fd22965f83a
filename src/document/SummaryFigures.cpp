/*
 * Turns shown readings and a period of days into the figures of a summary. ComputeSummaryFigures
 * picks the readings of the period, takes the general statistics from ComputeStatistics and
 * derives the estimates from their mean, then sorts each reading into its day, band, hour and
 * logbook column. Percentiles and means come last, since they need complete counts and sums. Dates
 * stay YYYYMMDD numbers, which compare in calendar order, and become QDate only for calendar
 * arithmetic. Bands are counted from stored values in the storage unit, while the hourly and
 * logbook figures use shown values.
 */
#include "document/SummaryFigures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QDate>

#include "document/ShownReadings.h"

namespace {
// Splits by division: 20240229 gives 2024, 2 and 29. A number that names no real day, 0 included,
// gives an invalid QDate, which callers test for.
QDate DateOf(int32_t yyyymmdd)
{
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int32_t NumberOf(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// A shown value as a person reads it: whole mg/dL, or mmol/L from tenths.
double RealValue(uint32_t value, GlucoseUnit unit)
{
    return unit == GlucoseUnit::MgdL ? double(value) : double(value) / 10.0;
}

// HHMM to an index into the 24 slots: 1435 gives 14. The clamp keeps a time such as 2400 or a
// negative one inside the arrays, in the last or first slot.
int HourOf(int32_t time)
{
    return std::clamp(time / 100, 0, ModalSlotCount - 1);
}

// `starts` must ascend. With 54, 70, 181, 251, a value of 181 passes three starts and is High,
// while 180 passes two and is InRange. An over-range reading skips the comparison, since its value
// is only the meter's limit.
GlucoseBand BandOf(uint32_t value, bool overRange, const std::array<uint32_t, GlucoseBandCount - 1>& starts)
{
    if (overRange)
        return GlucoseBand::VeryHigh;
    int band = 0;
    while (band < GlucoseBandCount - 1 && value >= starts[size_t(band)])
        ++band;
    return GlucoseBand(band);
}

// Every shown value of a meter lies below this (600 mg/dL, 333 tenths of
// mmol/L): a slot's values are counted, not sorted. A slot with a value of a
// damaged file at or above it is sorted.
constexpr uint32_t CountedValueLimit = 1024;

// Counts[v] is how many readings of one hour show the value v. Highest also takes in values too
// large to count, which tells FillSlot that Counts is incomplete.
struct SlotTally {
    std::array<uint32_t, CountedValueLimit> Counts{};
    uint32_t Highest = 0;
};

// The percentile `fraction` (0 to 1) of `count` ascending values, value(i)
// the i-th, between the two nearest ranks; 0 for no values.
template <typename ValueAt> double PercentileOf(size_t count, double fraction, ValueAt value)
{
    if (count == 0)
        return 0;
    // Five values at fraction 0.10 give rank 0.4: four tenths of the way from the first to the
    // second, so 104 between 100 and 110.
    const double rank = fraction * double(count - 1);
    const size_t below = size_t(std::floor(rank));
    // At fraction 1, or with a single value, there is no next rank; the clamp keeps the index on
    // the last value.
    const size_t above = std::min(below + 1, count - 1);
    const double lower = value(below);
    return lower + (rank - double(below)) * (value(above) - lower);
}

template <typename ValueAt> void FillBands(ModalSlot& slot, ValueAt value)
{
    slot.P10 = PercentileOf(slot.Count, 0.10, value);
    slot.P25 = PercentileOf(slot.Count, 0.25, value);
    slot.Median = PercentileOf(slot.Count, 0.50, value);
    slot.P75 = PercentileOf(slot.Count, 0.75, value);
    slot.P90 = PercentileOf(slot.Count, 0.90, value);
}

// Finishes one hour once its points and tally are complete. A slot below the minimum keeps zero
// percentiles, so HasBands must be checked before they are read.
void FillSlot(ModalSlot& slot, const SlotTally& tally, GlucoseUnit unit)
{
    slot.Count = uint32_t(slot.Points.size());
    slot.HasBands = slot.Count >= ModalSlotMinimum;
    if (!slot.HasBands)
        return;
    // One value at or above the limit is missing from Counts and would shift every rank, so the
    // whole slot is sorted from its points instead.
    if (tally.Highest >= CountedValueLimit) {
        std::vector<double> sorted;
        sorted.reserve(slot.Points.size());
        for (const ModalPoint& point : slot.Points)
            sorted.push_back(point.Value);
        std::sort(sorted.begin(), sorted.end());
        FillBands(slot, [&sorted](size_t i) { return sorted[i]; });
        return;
    }
    // The i-th value in ascending order is the first whose count, added
    // to those of the values below it, passes i.
    FillBands(slot, [&tally, unit](size_t i) {
        // With counts of two at 90 and one at 100, index 1 gives 90 (seen is 2) and index 2 gives
        // 100 (seen is 3).
        size_t seen = 0;
        for (uint32_t v = 0; v < CountedValueLimit; ++v) {
            seen += tally.Counts[v];
            if (seen > i)
                return RealValue(v, unit);
        }
        return RealValue(CountedValueLimit - 1, unit);
    });
}
} // namespace

SummaryPeriod DefaultSummaryPeriod(const ShownReadings& readings)
{
    if (readings.Readings.empty())
        return {};
    // The readings need not be in date order, so all of them are searched for the newest day.
    int32_t newest = 0;
    for (const ShownReading& reading : readings.Readings)
        newest = std::max(newest, reading.Date);
    const QDate last = DateOf(newest);
    // No calendar arithmetic is possible on an invalid date. The period becomes that one number,
    // which still matches its readings, though SummaryDayCount gives 0 for it.
    if (!last.isValid())
        return {newest, newest};
    // Both ends count, so 13 days are taken off: 20240314 gives 20240301.
    return {NumberOf(last.addDays(-(DefaultSummaryDays - 1))), newest};
}

SummaryPeriod ChosenSummaryPeriod(const ShownReadings& readings, int32_t from, int32_t to)
{
    const SummaryPeriod byDefault = DefaultSummaryPeriod(readings);
    // Without this, a last day given alone would be paired with the default's first day, which
    // belongs to the newest reading and may lie after it.
    if (from == 0 && to != 0) {
        const QDate last = DateOf(to);
        from = last.isValid() ? NumberOf(last.addDays(-(DefaultSummaryDays - 1))) : to;
    }
    return {from != 0 ? from : byDefault.From, to != 0 ? to : byDefault.To};
}

int SummaryDayCount(SummaryPeriod period)
{
    const QDate from = DateOf(period.From);
    const QDate to = DateOf(period.To);
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    // daysTo leaves out the first day: 1 to 14 March is 13 days apart but 14 days long.
    return int(from.daysTo(to)) + 1;
}

// The two rows are thresholds in their own right, not conversions of each other, so a value must
// be compared with the row of its own unit.
std::array<uint32_t, GlucoseBandCount - 1> GlucoseBandStarts(GlucoseUnit unit)
{
    if (unit == GlucoseUnit::MgdL)
        return {54, 70, 181, 251};
    return {30, 39, 101, 140};
}

GlucoseBand GlucoseBandOf(const ShownReading& reading, GlucoseUnit unit)
{
    return BandOf(reading.Value, reading.OverRange, GlucoseBandStarts(unit));
}

GlucoseBand StoredGlucoseBandOf(const ShownReading& reading, GlucoseUnit storageUnit)
{
    return BandOf(reading.Stored, reading.OverRange, GlucoseBandStarts(storageUnit));
}

double Percentile(const std::vector<double>& sorted, double fraction)
{
    return PercentileOf(sorted.size(), fraction, [&sorted](size_t i) { return sorted[i]; });
}

SummaryFigures ComputeSummaryFigures(const ShownReadings& readings, SummaryPeriod period, const LogbookRanges& ranges)
{
    SummaryFigures figures;
    figures.Period = period;
    figures.DayCount = SummaryDayCount(period);
    figures.Unit = readings.Shown.Unit;
    figures.Ranges = ranges;
    figures.SuspectCount = readings.SuspectCount;

    // The readings of the period, copied only when some lie outside it.
    const auto inPeriod = [period](const ShownReading& reading) {
        return period.From <= reading.Date && reading.Date <= period.To;
    };
    std::vector<ShownReading> some;
    const bool all = std::all_of(readings.Readings.begin(), readings.Readings.end(), inPeriod);
    if (!all)
        std::copy_if(readings.Readings.begin(), readings.Readings.end(), std::back_inserter(some), inPeriod);
    const std::vector<ShownReading>& chosen = all ? readings.Readings : some;
    const GlucoseUnit unit = figures.Unit;
    figures.ReadingCount = uint32_t(chosen.size());
    // The day count is 0 for a period with an invalid end, though readings may still match it by
    // number; the rate then stays 0.
    if (figures.DayCount > 0)
        figures.ReadingsPerDay = double(figures.ReadingCount) / figures.DayCount;
    figures.Statistics = ComputeStatistics(chosen, unit);
    // Everything below relies on at least one reading: the percentages divide by the count, and a
    // reversed period, which no reading can match, would give the day table a negative size.
    if (figures.ReadingCount == 0)
        return figures;

    const double mean = figures.Statistics.Result.Mean;
    // The estimates' formulas take mg/dL. A mean of 154 gives about 7.0 percent from both.
    figures.MeanMgdl = unit == GlucoseUnit::MgdL ? mean : mean * 18.0;
    figures.GlucoseManagementIndicator = 3.31 + 0.02392 * figures.MeanMgdl;
    figures.EstimatedA1c = (figures.MeanMgdl + 46.7) / 28.7;
    figures.EnoughForEstimates =
        figures.ReadingCount >= EstimateMinimumReadings && figures.ReadingCount >= uint32_t(figures.DayCount);

    // The days seen, by their number's distance from the first day's: every
    // date within the period counts once, as written.
    std::vector<bool> days(size_t(period.To - period.From) + 1);
    std::vector<SlotTally> tallies(ModalSlotCount);
    std::array<double, TimeOfDayCount> sums{};
    const auto storedStarts = GlucoseBandStarts(readings.StorageUnit);
    // The logbook column of every time of the day, looked up once.
    constexpr int32_t DayTimes = 2400;
    std::array<uint8_t, DayTimes> columns{};
    for (int32_t time = 0; time < DayTimes; ++time)
        columns[size_t(time)] = uint8_t(LogbookColumnOf(time, ranges));
    // Each hour's points in one piece: a meter's worth of readings is too
    // many to grow them by doubling.
    std::array<size_t, ModalSlotCount> pointCounts{};
    // Uses the same HourOf as the main loop, so that each reservation fits the points added later.
    for (const ShownReading& reading : chosen)
        ++pointCounts[size_t(HourOf(reading.Time))];
    for (int hour = 0; hour < ModalSlotCount; ++hour)
        figures.ModalDay[size_t(hour)].Points.reserve(pointCounts[size_t(hour)]);
    for (const ShownReading& reading : chosen) {
        const size_t day = size_t(reading.Date - period.From);
        if (!days[day]) {
            days[day] = true;
            ++figures.DaysWithReadings;
        }
        if (reading.OverRange)
            ++figures.OverRangeCount;
        const GlucoseBand band = BandOf(reading.Stored, reading.OverRange, storedStarts);
        ++figures.BandCounts[size_t(band)];
        if (band == GlucoseBand::VeryLow)
            ++figures.BelowFiftyFourCount;
        // Includes VeryLow, so a reading of 50 mg/dL adds to both counts.
        if (band == GlucoseBand::VeryLow || band == GlucoseBand::Low)
            ++figures.BelowSeventyCount;

        const double value = RealValue(reading.Value, unit);
        const size_t hour = size_t(HourOf(reading.Time));
        figures.ModalDay[hour].Points.push_back({reading.Time, value, reading.OverRange});
        SlotTally& tally = tallies[hour];
        tally.Highest = std::max(tally.Highest, reading.Value);
        if (reading.Value < CountedValueLimit)
            ++tally.Counts[reading.Value];

        // The table covers 0 to 2399 only; a time outside it would index past its ends and is
        // looked up directly.
        const int range = reading.Time >= 0 && reading.Time < DayTimes ? columns[size_t(reading.Time)]
                                                                       : LogbookColumnOf(reading.Time, ranges);
        TimeOfDayFigures& time = figures.TimesOfDay[size_t(range)];
        if (time.Count == 0 || value < time.Lowest) {
            time.Lowest = value;
            time.LowestOverRange = reading.OverRange;
        }
        // The last condition lets an over-range reading replace an ordinary one of equal value, so
        // the mark does not depend on which came first.
        if (time.Count == 0 || value > time.Highest || (reading.OverRange && !time.HighestOverRange)) {
            time.Highest = value;
            time.HighestOverRange = reading.OverRange;
        }
        ++time.Count;
        sums[size_t(range)] += value;
    }
    figures.FiguresAtLeast = figures.OverRangeCount > 0;
    for (int band = 0; band < GlucoseBandCount; ++band)
        figures.BandPercents[size_t(band)] = 100.0 * figures.BandCounts[size_t(band)] / figures.ReadingCount;
    for (int slot = 0; slot < ModalSlotCount; ++slot)
        FillSlot(figures.ModalDay[size_t(slot)], tallies[size_t(slot)], unit);
    for (int range = 0; range < TimeOfDayCount; ++range) {
        TimeOfDayFigures& time = figures.TimesOfDay[size_t(range)];
        // A column without readings keeps its mean of 0 and avoids a division by zero.
        if (time.Count > 0)
            time.Mean = sums[size_t(range)] / time.Count;
    }
    return figures;
}
