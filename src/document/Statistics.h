#pragma once
#include <vector>

#include <QString>

#include "model/GlucoseUnit.h"

class CKvrDoc;
class ReadingSelection;
struct ShownReading;
struct ShownReadings;

// Figures of a set of readings, in the shown unit: whole mg/dL, or mmol/L
// as real numbers (5.5, not 55).
struct StatisticsResult {
    float Min = 0;
    float Max = 0;
    float Mean = 0;
    float Median = 0;  // 0 when no median was computed
    float StdDev = 0;  // sample deviation; 0 for fewer than two readings
    float CoefVar = 0; // StdDev / Mean in percent; 0 for fewer than two readings
};

struct StatisticsOutcome {
    StatisticsResult Result;
    // False when there was no room for the median's sort; the other
    // figures are computed all the same.
    bool MedianComputed = true;
    // The figures that are over-range readings (counted at the meter's
    // limit), which read "HIGH" where a person reads single readings.
    bool MinOverRange = false;
    bool MaxOverRange = false;
    bool MedianOverRange = false;
};

enum class StatisticsMode {
    AllReadings = 0,  // readings 0 to ReadingCount - 1
    SelectedRows = 1, // the rows selected in the list, top to bottom
};

// The figures of `readings.Readings`, taken in their order: single-precision
// sums, the deviation's root in double precision, then stored in single
// precision, as the figures have always been computed. Over-range readings
// count at the meter's limit. An empty set gives zeros.
StatisticsOutcome ComputeStatistics(const ShownReadings& readings);
// The same over `readings` shown in `unit`.
StatisticsOutcome ComputeStatistics(const std::vector<ShownReading>& readings, GlucoseUnit unit);
// The same over the document's readings (mode 0) or the list's selection.
StatisticsOutcome ComputeStatistics(const CKvrDoc& document, StatisticsMode mode,
                                    const ReadingSelection* list = nullptr);

// Line n (0 to 18) of the statistics report. Lines 13 to 17 show `result`;
// the others describe the whole document.
inline constexpr int StatisticsLineCount = 19;
QString FormatStatisticsLine(const ShownReadings& readings, int n, const StatisticsResult& result);
QString FormatStatisticsLine(const CKvrDoc& document, int n, const StatisticsResult& result);
