#pragma once
#include <cstdint>

#include <QString>

struct StatisticsOutcome;

// The seven figures of the statistics pane as they are shown. Nothing
// selected: all empty. One reading: no deviation or variation. No median
// when it could not be computed. A minimum, maximum or median that is an
// over-range reading reads "HIGH"; the average and the spread count such
// readings at the meter's limit.
struct StatisticsPaneTexts {
    QString SetSize;
    QString Average;
    QString Minimum;
    QString Maximum;
    QString Median;
    QString StdDev;
    QString CoefVar;
    friend bool operator==(const StatisticsPaneTexts&, const StatisticsPaneTexts&) = default;
};

StatisticsPaneTexts MakeStatisticsPaneTexts(uint32_t selectedCount, const StatisticsOutcome& outcome);
