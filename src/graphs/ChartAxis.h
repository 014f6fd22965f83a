#pragma once
#include <QString>

// The largest value a chart draws where it is: no glucose value, average or
// count of readings comes near it, and its tick texts stay eight digits wide.
// A value beyond it (a damaged or hand-made file) is drawn at the edge.
inline constexpr double ChartValueLimit = 1e7;

// One axis with readable ticks: it runs from Minimum to Maximum and has a
// tick every Step, both ends on a tick.
struct ChartAxis {
    // More ticks than any drawing has room for; an axis with more has none.
    static constexpr int MaxTicks = 1000;

    double Minimum = 0.0;
    double Maximum = 1.0;
    double Step = 1.0;

    int TickCount() const;                 // ticks from Minimum to Maximum, both included
    double Tick(int i) const { return Minimum + i * Step; }
    QString TickText(double value) const;  // as many decimals as the step needs
};

// An axis over [low, high] whose step is 1, 2, 2.5 or 5 times a power of ten and
// gives at most maxTicks intervals (below MaxTicks). Ends outside the data are rounded
// outwards to a tick; a fixed end stays where it is. Non-finite or reversed
// input gives the axis 0 to 1.
ChartAxis NiceAxis(double low, double high, int maxTicks, bool lowFixed = false, bool highFixed = false);

// The nearest 1, 2, 2.5 or 5 times a power of ten at or above `rough`.
double NiceStep(double rough);
