/*
 * Turns charted readings into the numbers a chart draws: single points, averages per weekday or
 * time range, or counts per band. Each builder goes through the readings once, replaces its own
 * results in the GraphData and widens the date span there. Settings such as the shown unit, the
 * ranges and the bands are read from that same GraphData, so those a kind uses must be set before
 * its builder runs.
 */
#include "graphs/ChartData.h"

#include <algorithm>

#include "model/GlucoseUnit.h"

namespace {
// The index after the four ranges, 0 to 3; times that none of them holds gather here.
constexpr size_t OtherRange = 4;
constexpr size_t StackedBands = 5;
// Event codes are 0 to 15: the stacked bar chart counts in that many columns.
constexpr size_t EventColumns = 16;

// The builders never reset the two dates, so both need a starting value beforehand; without
// readings they stay as they were.
void WidenDates(GraphData& data, int32_t date)
{
    data.FirstDate = std::min(data.FirstDate, date);
    data.LastDate = std::max(data.LastDate, date);
}

// The average of a point: the sum over the count, or the sum itself (0)
// where nothing was counted.
template <size_t N> void Averages(std::vector<float>& into, const std::array<float, N>& sums,
                                  const std::array<uint32_t, N>& counts)
{
    into.assign(N, 0.0f);
    for (size_t i = 0; i < N; ++i)
        into[i] = counts[i] > 0 ? sums[i] / float(counts[i]) : sums[i];
}

// Bands are tried in order with both ends included, so the lower index wins where two share a
// boundary. The last index, 4, also takes values that lie in no band.
size_t BandOf(const std::array<GlucoseRange, 4>& bands, const ChartReading& reading)
{
    if (reading.OverRange)
        return StackedBands - 1;
    // Compared below in 64 bits, so that a large unsigned value cannot turn negative against a
    // bound.
    const uint32_t value = reading.Value;
    for (size_t k = 0; k < bands.size(); ++k)
        if (int64_t(bands[k].Low) <= int64_t(value) && int64_t(value) <= int64_t(bands[k].High))
            return k;
    return StackedBands - 1;
}
} // namespace

// Where ranges overlap the earlier one wins. A range whose Start lies after its End holds no time
// at all.
size_t TimeRangeOf(const std::array<TimeRange, 4>& ranges, int32_t time)
{
    for (size_t k = 0; k < ranges.size(); ++k)
        if (ranges[k].Start <= time && time <= ranges[k].End)
            return k;
    return OtherRange;
}

float PlottedValue(uint32_t value, int32_t shownUnit)
{
    // A value of 55 plots as 55 in mg/dL and as 5.5 otherwise; every unit number but that of mg/dL
    // takes the second way.
    return shownUnit == int32_t(GlucoseUnit::MgdL) ? float(value) : float(value) / 10.0f;
}

void BuildMainChartData(GraphData& data, const ChartReadings& readings)
{
    data.YValues.clear();
    data.YValues.reserve(readings.size());
    readings.ForEach([&](const ChartReading& reading) {
        data.YValues.push_back(PlottedValue(reading.Value, data.ShownUnit));
        WidenDates(data, reading.Date);
    });
}

void BuildTargetChartData(GraphData& data, const ChartReadings& readings)
{
    // The order is below, within, above the target band.
    data.TargetCounts = {0.0f, 0.0f, 0.0f};
    readings.ForEach([&](const ChartReading& reading) {
        // A value on a boundary is within the band.
        const size_t band = reading.OverRange                 ? 2
                            : reading.Value < data.TargetLow  ? 0
                            : reading.Value > data.TargetHigh ? 2
                                                              : 1;
        data.TargetCounts[band] += 1.0f;
        WidenDates(data, reading.Date);
    });
}

void BuildDayOfWeekChartData(GraphData& data, const ChartReadings& readings)
{
    std::array<float, 7> sums{};
    data.DayCounts = {};
    readings.ForEach([&](const ChartReading& reading) {
        // A day outside the week only comes from a damaged file: it belongs
        // to no day.
        if (reading.DayOfWeek < sums.size()) {
            sums[reading.DayOfWeek] += PlottedValue(reading.Value, data.ShownUnit);
            ++data.DayCounts[reading.DayOfWeek];
        }
        // A reading left out of the averages still widens the dates.
        WidenDates(data, reading.Date);
    });
    Averages(data.YValues, sums, data.DayCounts);
}

void BuildTimeRangeChartData(GraphData& data, const ChartReadings& readings)
{
    // Four ranges and one more for the times outside them, in step with what TimeRangeOf returns.
    std::array<float, 5> sums{};
    data.RangeCounts = {};
    readings.ForEach([&](const ChartReading& reading) {
        const size_t range = TimeRangeOf(data.TimeRanges, reading.Time);
        sums[range] += PlottedValue(reading.Value, data.ShownUnit);
        ++data.RangeCounts[range];
        WidenDates(data, reading.Date);
    });
    Averages(data.YValues, sums, data.RangeCounts);
}

void BuildXYScatterChartData(GraphData& data, const ChartReadings& readings)
{
    data.XValues.clear();
    data.YValues.clear();
    data.XValues.reserve(readings.size());
    data.YValues.reserve(readings.size());
    readings.ForEach([&](const ChartReading& reading) {
        // The time holds hours * 100 + minutes: 1330 splits into 13 and 30 and is plotted at 13.5.
        const int32_t hours = reading.Time / 100;
        const int32_t minutes = reading.Time % 100;
        data.XValues.push_back(float(hours) + float(minutes) / 60.0f);
        data.YValues.push_back(PlottedValue(reading.Value, data.ShownUnit));
        WidenDates(data, reading.Date);
    });
}

void BuildStackedBarChartData(GraphData& data, const ChartReadings& readings)
{
    std::array<std::array<uint32_t, EventColumns>, StackedBands> table{};
    readings.ForEach([&](const ChartReading& reading) {
        // By time ranges only columns 0 to 4 can fill; the remaining ones stay zero.
        const size_t column = data.ByEvents == 1 ? reading.Event : TimeRangeOf(data.TimeRanges, reading.Time);
        // An event code beyond the table only comes from a damaged file.
        if (column < EventColumns)
            ++table[BandOf(data.GlucoseRanges, reading)][column];
        WidenDates(data, reading.Date);
    });
    // Columns at or beyond the group count are counted but not shown.
    const size_t groups = std::min<size_t>(EventColumns, size_t(std::max(0, data.GroupCount)));
    // The values lie band after band, so band b, group g is at b * groups + g: with 5 groups, band
    // 2, group 3 is at 13. A group count of zero or less leaves the list empty.
    data.YValues.clear();
    for (size_t band = 0; band < StackedBands; ++band)
        for (size_t group = 0; group < groups; ++group)
            data.YValues.push_back(float(table[band][group]));
}
