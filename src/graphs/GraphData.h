#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "model/TimeRange.h"

// One glucose band of the stacked bar chart, in the shown unit, both ends
// included.
struct GlucoseRange {
    int32_t Low = 0;
    int32_t High = 0;
    friend bool operator==(const GlucoseRange&, const GlucoseRange&) = default;
};

// Everything a graph document holds about its chart, as plain data: what its
// .kvg file stores and what its chart is built from.
struct GraphData {
    static constexpr int32_t NoFirstDate = 999999999;

    int32_t ChartKind = 0;
    uint32_t ChartedCount = 0;
    uint32_t TargetLow = 0;   // shown unit
    uint32_t TargetHigh = 0;
    QString FirstName;
    QString LastName;
    QString ReservedText;
    QString SerialNumber;
    int32_t MeterDate = 0;
    int32_t ShownDateOrder = 0;   // 1 month-day-year, 0 day-month-year
    int32_t ShownClockFormat = 0; // 1 A.M./P.M., 0 24 hour
    int32_t ShownUnit = 0;        // 1 mg/dL, 0 mmol/L
    std::vector<float> YValues;
    int32_t MeterLanguage = 0;
    std::array<uint32_t, 7> DayCounts{};
    std::array<uint32_t, 5> RangeCounts{};
    std::array<TimeRange, 4> TimeRanges{};
    std::vector<float> XValues;
    int32_t FirstDate = NoFirstDate;
    int32_t LastDate = 0;
    int32_t ByEvents = 0;
    int32_t GroupCount = 0;
    std::array<GlucoseRange, 4> GlucoseRanges{};
    std::array<float, 3> TargetCounts{}; // below, within, above
    // A file of a kind that has no chart: the one number after its head,
    // kept so that saving writes the file back as it was read.
    int32_t UnknownKindWord = 0;

    friend bool operator==(const GraphData&, const GraphData&) = default;
};
