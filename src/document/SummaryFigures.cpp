#include "document/SummaryFigures.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QDate>

#include "document/ShownReadings.h"

namespace {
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

int HourOf(int32_t time)
{
    return std::clamp(time / 100, 0, ModalSlotCount - 1);
}

void FillSlot(ModalSlot& slot, std::vector<double>& values)
{
    slot.Count = uint32_t(values.size());
    slot.HasBands = slot.Count >= ModalSlotMinimum;
    if (!slot.HasBands)
        return;
    std::sort(values.begin(), values.end());
    slot.P10 = Percentile(values, 0.10);
    slot.P25 = Percentile(values, 0.25);
    slot.Median = Percentile(values, 0.50);
    slot.P75 = Percentile(values, 0.75);
    slot.P90 = Percentile(values, 0.90);
}
} // namespace

SummaryPeriod DefaultSummaryPeriod(const ShownReadings& readings)
{
    if (readings.Readings.empty())
        return {};
    int32_t newest = 0;
    for (const ShownReading& reading : readings.Readings)
        newest = std::max(newest, reading.Date);
    const QDate last = DateOf(newest);
    if (!last.isValid())
        return {newest, newest};
    return {NumberOf(last.addDays(-(DefaultSummaryDays - 1))), newest};
}

SummaryPeriod ChosenSummaryPeriod(const ShownReadings& readings, int32_t from, int32_t to)
{
    const SummaryPeriod byDefault = DefaultSummaryPeriod(readings);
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
    return int(from.daysTo(to)) + 1;
}

std::array<uint32_t, GlucoseBandCount - 1> GlucoseBandStarts(GlucoseUnit unit)
{
    if (unit == GlucoseUnit::MgdL)
        return {54, 70, 181, 251};
    return {30, 39, 101, 140};
}

GlucoseBand GlucoseBandOf(const ShownReading& reading, GlucoseUnit unit)
{
    if (reading.OverRange)
        return GlucoseBand::VeryHigh;
    const auto starts = GlucoseBandStarts(unit);
    int band = 0;
    while (band < GlucoseBandCount - 1 && reading.Value >= starts[size_t(band)])
        ++band;
    return GlucoseBand(band);
}

GlucoseBand StoredGlucoseBandOf(const ShownReading& reading, GlucoseUnit storageUnit)
{
    ShownReading stored = reading;
    stored.Value = reading.Stored;
    return GlucoseBandOf(stored, storageUnit);
}

double Percentile(const std::vector<double>& sorted, double fraction)
{
    if (sorted.empty())
        return 0;
    const double rank = fraction * double(sorted.size() - 1);
    const size_t below = size_t(std::floor(rank));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (rank - double(below)) * (sorted[above] - sorted[below]);
}

SummaryFigures ComputeSummaryFigures(const ShownReadings& readings, SummaryPeriod period, const LogbookRanges& ranges)
{
    SummaryFigures figures;
    figures.Period = period;
    figures.DayCount = SummaryDayCount(period);
    figures.Unit = readings.Shown.Unit;
    figures.Ranges = ranges;
    figures.SuspectCount = readings.SuspectCount;

    ShownReadings inPeriod = readings;
    inPeriod.Readings.clear();
    for (const ShownReading& reading : readings.Readings) {
        if (period.From <= reading.Date && reading.Date <= period.To)
            inPeriod.Readings.push_back(reading);
    }
    const GlucoseUnit unit = figures.Unit;
    figures.ReadingCount = uint32_t(inPeriod.Readings.size());
    if (figures.DayCount > 0)
        figures.ReadingsPerDay = double(figures.ReadingCount) / figures.DayCount;
    figures.Statistics = ComputeStatistics(inPeriod);
    if (figures.ReadingCount == 0)
        return figures;

    const double mean = figures.Statistics.Result.Mean;
    figures.MeanMgdl = unit == GlucoseUnit::MgdL ? mean : mean * 18.0;
    figures.GlucoseManagementIndicator = 3.31 + 0.02392 * figures.MeanMgdl;
    figures.EstimatedA1c = (figures.MeanMgdl + 46.7) / 28.7;
    figures.EnoughForEstimates =
        figures.ReadingCount >= EstimateMinimumReadings && figures.ReadingCount >= uint32_t(figures.DayCount);

    std::set<int32_t> days;
    std::array<std::vector<double>, ModalSlotCount> slotValues;
    std::array<double, TimeOfDayCount> sums{};
    for (const ShownReading& reading : inPeriod.Readings) {
        days.insert(reading.Date);
        if (reading.OverRange)
            ++figures.OverRangeCount;
        const GlucoseBand band = StoredGlucoseBandOf(reading, readings.StorageUnit);
        ++figures.BandCounts[size_t(band)];
        if (band == GlucoseBand::VeryLow)
            ++figures.BelowFiftyFourCount;
        if (band == GlucoseBand::VeryLow || band == GlucoseBand::Low)
            ++figures.BelowSeventyCount;

        const double value = RealValue(reading.Value, unit);
        ModalSlot& slot = figures.ModalDay[size_t(HourOf(reading.Time))];
        slotValues[size_t(HourOf(reading.Time))].push_back(value);
        slot.Points.push_back({reading.Time, value, reading.OverRange});

        const int range = LogbookColumnOf(reading.Time, ranges);
        TimeOfDayFigures& time = figures.TimesOfDay[size_t(range)];
        if (time.Count == 0 || value < time.Lowest) {
            time.Lowest = value;
            time.LowestOverRange = reading.OverRange;
        }
        if (time.Count == 0 || value > time.Highest || (reading.OverRange && !time.HighestOverRange)) {
            time.Highest = value;
            time.HighestOverRange = reading.OverRange;
        }
        ++time.Count;
        sums[size_t(range)] += value;
    }
    figures.DaysWithReadings = int(days.size());
    figures.FiguresAtLeast = figures.OverRangeCount > 0;
    for (int band = 0; band < GlucoseBandCount; ++band)
        figures.BandPercents[size_t(band)] = 100.0 * figures.BandCounts[size_t(band)] / figures.ReadingCount;
    for (int slot = 0; slot < ModalSlotCount; ++slot)
        FillSlot(figures.ModalDay[size_t(slot)], slotValues[size_t(slot)]);
    for (int range = 0; range < TimeOfDayCount; ++range) {
        TimeOfDayFigures& time = figures.TimesOfDay[size_t(range)];
        if (time.Count > 0)
            time.Mean = sums[size_t(range)] / time.Count;
    }
    return figures;
}
