#pragma once
#include <cstdint>
#include <span>

#include "graphs/GraphData.h"

// One reading as the chart builders take it: its fields, with the value to
// compute with in the graph document's shown unit (whole mg/dL or tenths of
// mmol/L; an over-range reading already carries the meter's upper limit).
struct ChartReading {
    uint8_t DayOfWeek = 0;
    int32_t Date = 0;
    int32_t Time = 0;
    uint32_t Value = 0;
    uint8_t Event = 0;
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
