#pragma once
#include <QString>

// One axis with readable ticks: it runs from Minimum to Maximum and has a
// tick every Step, both ends on a tick.
struct ChartAxis {
    double Minimum = 0.0;
    double Maximum = 1.0;
    double Step = 1.0;

    int TickCount() const;                 // ticks from Minimum to Maximum, both included
    double Tick(int i) const { return Minimum + i * Step; }
    QString TickText(double value) const;  // as many decimals as the step needs
};

// An axis over [low, high] whose step is 1, 2, 2.5 or 5 times a power of ten and
// gives at most maxTicks intervals. Ends outside the data are rounded
// outwards to a tick; a fixed end stays where it is. Non-finite or reversed
// input gives the axis 0 to 1.
ChartAxis NiceAxis(double low, double high, int maxTicks, bool lowFixed = false, bool highFixed = false);

// The nearest 1, 2, 2.5 or 5 times a power of ten at or above `rough`.
double NiceStep(double rough);
