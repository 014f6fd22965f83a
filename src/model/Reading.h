#pragma once
#include <cstdint>

// One glucose reading as the meter reported it. The field order is the order
// in which a readings file stores them.
struct Reading {
    uint8_t DayOfWeek = 0;  // 0 = Sunday ... 6 = Saturday, in the meter's language
    int32_t Date = 0;       // YYYYMMDD
    int32_t Time = 0;       // HHMM, 24-hour clock, 0 to 2359
    uint32_t Value = 0;     // whole mg/dL, or tenths of mmol/L (55 = 5.5 mmol/L)
    uint8_t Event = 0;      // event code, 0 to 9 or 0 to 15
    friend bool operator==(const Reading&, const Reading&) = default;
};
