#pragma once
#include <QString>

class CKvrDoc;
class ReadingSelection;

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
};

enum class StatisticsMode {
    AllReadings = 0,  // readings 0 to ReadingCount - 1
    SelectedRows = 1, // the rows selected in the list, top to bottom
};

// Single-precision sums, the deviation's root in double precision, then
// stored in single precision, as the figures have always been computed.
// An empty set gives zeros.
StatisticsOutcome ComputeStatistics(const CKvrDoc& document, StatisticsMode mode,
                                    const ReadingSelection* list = nullptr);

// Line n (0 to 18) of the statistics report. Lines 13 to 17 show `result`;
// the others describe the whole document.
inline constexpr int StatisticsLineCount = 19;
QString FormatStatisticsLine(const CKvrDoc& document, int n, const StatisticsResult& result);
