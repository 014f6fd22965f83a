#include "graphs/ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this the tick texts' decimals could not tell the ticks apart.
constexpr double SmallestSpan = 1e-3;
} // namespace

double NiceStep(double rough)
{
    if (!std::isfinite(rough) || rough <= 0.0)
        return 1.0;
    // For 30 the power is 10; 10, 20 and 25 fall short, so 50 is returned, while 70 passes every
    // factor and gives 100.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10.0 * power;
}

ChartAxis NiceAxis(double low, double high, int maxTicks, bool lowFixed, bool highFixed)
{
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        return {};
    // A span too small for the labels' decimals reads as one value.
    if (high - low < SmallestSpan) {
        if (!highFixed)
            high = low;
        else if (!lowFixed)
            low = high;
    }
    if (high == low) {
        // One value: an axis around it, starting at zero for positive values.
        if (!highFixed)
            high = low + std::max(1.0, std::abs(low) * 0.1);
        else if (!lowFixed)
            low = high - std::max(1.0, std::abs(high) * 0.1);
        else
            return {low, low + 1.0, 1.0};
    }
    maxTicks = std::clamp(maxTicks, 1, ChartAxis::MaxTicks - 1);
    ChartAxis axis;
    axis.Step = NiceStep((high - low) / maxTicks);
    axis.Minimum = lowFixed ? low : std::floor(low / axis.Step) * axis.Step;
    axis.Maximum = highFixed ? high : std::ceil(high / axis.Step) * axis.Step;
    // Rounding outwards can add an interval; widen the step rather than crowd.
    while ((axis.Maximum - axis.Minimum) / axis.Step > maxTicks + 1e-9) {
        axis.Step = NiceStep(axis.Step * 1.01);
        axis.Minimum = lowFixed ? low : std::floor(low / axis.Step) * axis.Step;
        axis.Maximum = highFixed ? high : std::ceil(high / axis.Step) * axis.Step;
    }
    if (!(axis.Maximum > axis.Minimum))
        return {};
    return axis;
}

int ChartAxis::TickCount() const
{
    if (!(Step > 0.0) || !(Maximum >= Minimum))
        return 0;
    const double intervals = std::floor((Maximum - Minimum) / Step + 1e-9);
    if (!(intervals < MaxTicks))
        return 0; // no axis of a drawing has that many ticks: one made by hand, not by NiceAxis
    return int(intervals) + 1;
}

QString ChartAxis::TickText(double value) const
{
    // As many decimals as the step has: 25 -> 0, 2.5 -> 1, 0.25 -> 2.
    int decimals = 0;
    for (double scaled = Step; decimals < 6 && std::abs(scaled - std::round(scaled)) > 1e-6 * scaled; scaled *= 10)
        ++decimals;
    if (std::abs(value) < Step * 1e-9)
        value = 0.0; // no "-0"
    return QString::number(value, 'f', decimals);
}
