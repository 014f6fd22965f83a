#include "views/StatisticsPaneTexts.h"

#include "document/PrintfText.h"
#include "document/Statistics.h"

namespace {
QString Figure(const char* format, float value)
{
    return QString::fromStdString(PrintfText(format, double(value)));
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
    texts.Minimum = Figure("%.1f", r.Min);
    texts.Maximum = Figure("%.1f", r.Max);
    if (selectedCount >= 2) {
        texts.StdDev = Figure("%.2f", r.StdDev);
        texts.CoefVar = Figure("%.2f%%", r.CoefVar);
    }
    if (outcome.MedianComputed)
        texts.Median = Figure("%.1f", r.Median);
    return texts;
}
