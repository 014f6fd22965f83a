#pragma once
#include <cstdint>

#include <QString>

struct StatisticsOutcome;

// The seven figures of the statistics pane as they are shown. Nothing
// selected: all empty. One reading: no deviation or variation. No median
// when it could not be computed.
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
