/*
 * Turns computed statistics into ready strings, so the pane needs no rules of its own: the
 * selected count and the outcome's flags decide which strings are filled, and the rest keep their
 * empty start value.
 */
#include "views/StatisticsPaneTexts.h"

#include "document/PrintfText.h"
#include "document/ShownValueText.h"
#include "document/Statistics.h"

namespace {
QString Figure(const char* format, float value)
{
    return QString::fromStdString(PrintfText(format, double(value)));
}

// A figure that is an over-range reading reads as the reading does.
QString ReadingFigure(const char* format, float value, bool overRange)
{
    // The flag comes first; the number is then not formatted at all.
    return overRange ? QString::fromStdString(OverRangeText()) : Figure(format, value);
}
} // namespace

StatisticsPaneTexts MakeStatisticsPaneTexts(uint32_t selectedCount, const StatisticsOutcome& outcome)
{
    StatisticsPaneTexts texts;
    if (selectedCount == 0)
        return texts;
    const StatisticsResult& r = outcome.Result;
    texts.SetSize = QString::number(selectedCount);
    texts.Average = Figure("%.2f", r.Mean);
    texts.Minimum = ReadingFigure("%.1f", r.Min, outcome.MinOverRange);
    texts.Maximum = ReadingFigure("%.1f", r.Max, outcome.MaxOverRange);
    if (selectedCount >= 2) {
        texts.StdDev = Figure("%.2f", r.StdDev);
        // The doubled sign prints one percent sign: 12.5 reads "12.50%".
        texts.CoefVar = Figure("%.2f%%", r.CoefVar);
    }
    // Beyond an empty selection, only this flag decides, not the count.
    if (outcome.MedianComputed)
        texts.Median = ReadingFigure("%.1f", r.Median, outcome.MedianOverRange);
    return texts;
}
