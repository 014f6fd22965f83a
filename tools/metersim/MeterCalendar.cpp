/*
 * Converts the meter's date and time to a count of seconds and back by way of std::chrono's day
 * numbers, which also give the weekday and the test for real dates.
 */
#include "MeterCalendar.h"

#include <chrono>

using namespace std::chrono;

namespace {

sys_days Days(const CivilTime& time)
{
    return sys_days{year{time.year} / month{unsigned(time.month)} / day{unsigned(time.day)}};
}

} // namespace

int64_t ToSeconds(const CivilTime& time)
{
    return int64_t(Days(time).time_since_epoch().count()) * 86400 + time.hour * 3600 + time.minute * 60 +
           time.second;
}

CivilTime FromSeconds(int64_t seconds)
{
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a step back: -1 gives day 0 and
    // rest -1, which becomes day -1 and rest 86399, 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
            int(rest / 3600), int(rest / 60 % 60), int(rest % 60)};
}

int DayOfWeek(const CivilTime& time)
{
    return int(weekday{Days(time)}.c_encoding());
}

bool IsValid(const CivilTime& time)
{
    const year_month_day date{year{time.year}, month{unsigned(time.month)}, day{unsigned(time.day)}};
    return date.ok() && time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60 &&
           time.second >= 0 && time.second < 60;
}
