#pragma once
#include <cstdint>
#include <span>

#include "graphs/GraphData.h"

// One reading as the chart builders take it: its fields, with the value to
// compute with in the graph document's shown unit (whole mg/dL or tenths of
// mmol/L). An over-range reading carries the meter's upper limit and stands
// above every band, whatever its boundaries.
struct ChartReading {
    uint8_t DayOfWeek = 0;
    int32_t Date = 0;
    int32_t Time = 0;
    uint32_t Value = 0;
    uint8_t Event = 0;
    bool OverRange = false;
};

// The value as the chart plots it: mg/dL as they are, tenths of mmol/L
// divided by 10.
float PlottedValue(uint32_t value, int32_t shownUnit);

// The values and counts of a kind, computed once when its graph document is
// made. `data` holds the shown unit and the target band already; `readings`
// are the charted readings in the kind's order (the main chart's: oldest
// first, or the selected rows from the top down). Both also widen
// FirstDate and LastDate to the readings' dates.
void BuildMainChartData(GraphData& data, std::span<const ChartReading> readings);
void BuildTargetChartData(GraphData& data, std::span<const ChartReading> readings);

// The other kinds take their readings in ascending order (XY: descending,
// as the main chart); `data` holds the time ranges (time-range chart; the
// stacked bar chart by time ranges) and the glucose bands, grouping and group
// count (stacked bar chart) already.
void BuildDayOfWeekChartData(GraphData& data, std::span<const ChartReading> readings);
void BuildTimeRangeChartData(GraphData& data, std::span<const ChartReading> readings);
void BuildXYScatterChartData(GraphData& data, std::span<const ChartReading> readings);
void BuildStackedBarChartData(GraphData& data, std::span<const ChartReading> readings);

// The first of the four ranges that holds the time (both ends belong to a
// range), or 4 ("Other").
size_t TimeRangeOf(const std::array<TimeRange, 4>& ranges, int32_t time);
