#include "graphs/ChartData.h"

#include <algorithm>

#include "model/GlucoseUnit.h"

namespace {
void WidenDates(GraphData& data, int32_t date)
{
    data.FirstDate = std::min(data.FirstDate, date);
    data.LastDate = std::max(data.LastDate, date);
}
} // namespace

float PlottedValue(uint32_t value, int32_t shownUnit)
{
    return shownUnit == int32_t(GlucoseUnit::MgdL) ? float(value) : float(value) / 10.0f;
}

void BuildMainChartData(GraphData& data, std::span<const ChartReading> readings)
{
    data.YValues.clear();
    data.YValues.reserve(readings.size());
    for (const ChartReading& reading : readings) {
        data.YValues.push_back(PlottedValue(reading.Value, data.ShownUnit));
        WidenDates(data, reading.Date);
    }
}

void BuildTargetChartData(GraphData& data, std::span<const ChartReading> readings)
{
    data.TargetCounts = {0.0f, 0.0f, 0.0f};
    for (const ChartReading& reading : readings) {
        // A value on a boundary is within the band.
        const size_t band = reading.Value < data.TargetLow ? 0 : reading.Value > data.TargetHigh ? 2 : 1;
        data.TargetCounts[band] += 1.0f;
        WidenDates(data, reading.Date);
    }
}
