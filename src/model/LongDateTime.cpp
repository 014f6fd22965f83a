/*
 * Builds the long date text by way of a day count: Format turns the fields into a day number and a
 * minute of the day, then takes the weekday and calendar date back out of that number. Fields
 * beyond their range therefore carry over without checks of their own. The two public functions
 * split the packed numbers or put the current time in their place.
 */
#include "model/LongDateTime.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// C++ division rounds toward zero; this rounds down, so -1 minute over 1440 is day -1 instead of
// day 0.
long long FloorDiv(long long a, long long b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// For a positive b the result is 0 to b - 1, which Format's array indexes rely on.
long long FloorMod(long long a, long long b)
{
    return a - FloorDiv(a, b) * b;
}

// Days since 1 January 1970 of a proleptic Gregorian date, month 1..12.
long long DaysFromCivil(long long year, long long month, long long day)
{
    // Years start in March here, so the leap day comes last; January and February count to the
    // year before.
    year -= month <= 2;
    const long long era = FloorDiv(year, 400);
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // March 15, 2000 is day 14 of era 5: 730485 + 14 - 719468 = 11031.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    long long Year;
    int Month; // 1..12
    int Day;   // 1..31
};

CivilDate CivilFromDays(long long days)
{
    days += 719468;
    const long long era = FloorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing; the last term keeps the era's final day, 146096, in
    // year 399 instead of 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

std::string Pair(long long number)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", number);
    return text;
}

std::string Format(long long year, long long month, long long day, long long hour, long long minute,
                   ClockFormat clock)
{
    // A time of 2460 is 1500 minutes: one day is carried and 60 minutes, 01:00, are left.
    const long long minutes = hour * 60 + minute;
    // Months carry into years first, as DaysFromCivil needs 1 to 12. The day is then added to the
    // first of the month: 20000230 is 29 days after February 1, so March 1.
    const long long days = DaysFromCivil(year + FloorDiv(month - 1, 12), FloorMod(month - 1, 12) + 1, 1)
                           + (day - 1) + FloorDiv(minutes, 24 * 60);
    const long long minuteOfDay = FloorMod(minutes, 24 * 60);
    const CivilDate date = CivilFromDays(days);
    const long long hour24 = minuteOfDay / 60;

    std::string text;
    text += WeekdayNames[size_t(FloorMod(days + 4, 7))]; // 1 January 1970 was a Thursday
    text += ", ";
    text += MonthNames[size_t(date.Month - 1)];
    text += " " + Pair(date.Day) + ", " + std::to_string(date.Year) + ", ";
    if (clock == ClockFormat::AmPm) {
        const long long hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
        text += Pair(hour12) + ":" + Pair(minuteOfDay % 60) + (hour24 < 12 ? " AM" : " PM");
    } else {
        text += Pair(hour24) + ":" + Pair(minuteOfDay % 60);
    }
    return text;
}

} // namespace

std::string FormatLongDateTime(int32_t date, int32_t time, ClockFormat clock, const std::tm& now)
{
    if (date == 0 || time == 0)
        return Format(now.tm_year + 1900LL, now.tm_mon + 1LL, now.tm_mday, now.tm_hour, now.tm_min,
                      clock);
    return Format(date / 10000, date / 100 % 100, date % 100, time / 100, time % 100, clock);
}

std::string FormatLongDateTime(int32_t date, int32_t time, ClockFormat clock)
{
    // The clock only when it is shown: the local time can mean reading the
    // time zone file.
    std::tm now{};
    // The same test as in the overload above, which reads now only in this case.
    if (date == 0 || time == 0) {
        const std::time_t seconds = std::time(nullptr);
        localtime_r(&seconds, &now);
    }
    return FormatLongDateTime(date, time, clock, now);
}
