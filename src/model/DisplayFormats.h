#pragma once
#include <cstdint>

// How dates and times are written. Documents and the profile keep them as
// 32-bit numbers with these values.
enum class DateOrder : int32_t {
    DayMonthYear = 0,
    MonthDayYear = 1,
};

enum class ClockFormat : int32_t {
    TwentyFourHour = 0,
    AmPm = 1,
};
