#pragma once
#include <cstdint>

// One time-of-day range of the logbook and the charts, both ends included,
// as HHMM on the 24-hour clock.
struct TimeRange {
    int32_t Start = 0;
    int32_t End = 0;
    friend bool operator==(const TimeRange&, const TimeRange&) = default;
};
