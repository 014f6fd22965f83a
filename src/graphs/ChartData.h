#pragma once
#include <cstdint>

#include "graphs/ChartedReadings.h"
#include "graphs/GraphData.h"

// The value as the chart plots it: mg/dL as they are, tenths of mmol/L
// divided by 10.
float PlottedValue(uint32_t value, int32_t shownUnit);

// The values and counts of a kind, computed once when its graph document is
// made. `data` holds the shown unit and the target band already; `readings`
// are the charted readings in the kind's order (the main chart's: oldest
// first, or the selected rows from the top down). Both also widen
// FirstDate and LastDate to the readings' dates.
void BuildMainChartData(GraphData& data, const ChartReadings& readings);
void BuildTargetChartData(GraphData& data, const ChartReadings& readings);

// The other kinds take their readings in ascending order (XY: descending,
// as the main chart); `data` holds the time ranges (time-range chart; the
// stacked bar chart by time ranges) and the glucose bands, grouping and group
// count (stacked bar chart) already.
void BuildDayOfWeekChartData(GraphData& data, const ChartReadings& readings);
void BuildTimeRangeChartData(GraphData& data, const ChartReadings& readings);
void BuildXYScatterChartData(GraphData& data, const ChartReadings& readings);
void BuildStackedBarChartData(GraphData& data, const ChartReadings& readings);

// The first of the four ranges that holds the time (both ends belong to a
// range), or 4 ("Other").
size_t TimeRangeOf(const std::array<TimeRange, 4>& ranges, int32_t time);
