#include "model/TextForms.h"

#include <cstdio>

namespace {

// The eight-digit date text; wider only for dates beyond eight digits.
std::string DateDigits(int32_t date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08d", int(date));
    return text;
}

// The time right-aligned in four characters.
std::string TimeDigits(int32_t time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%4d", int(time));
    return text;
}

// The value right-aligned in three characters.
std::string ValueDigits(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%3u", unsigned(value));
    return text;
}

// The hour pair and the minute pair, split by a colon.
std::string WithColon(const std::string& digits)
{
    const size_t minutes = digits.size() - 2;
    return digits.substr(0, minutes) + ":" + digits.substr(minutes);
}

} // namespace

std::string DayPart(int32_t date)
{
    const std::string digits = DateDigits(date);
    return digits.substr(digits.size() - 2);
}

std::string MonthPart(int32_t date)
{
    const std::string digits = DateDigits(date);
    return digits.substr(digits.size() - 4, 2);
}

std::string YearPart(int32_t date)
{
    return std::to_string(date / 10000);
}

std::string FormatDateText(int32_t date, int dateOrder)
{
    const std::string digits = DateDigits(date);
    const std::string year = digits.substr(0, digits.size() - 4);
    if (dateOrder == 1)
        return MonthPart(date) + "-" + DayPart(date) + "-" + year;
    return DayPart(date) + "-" + MonthPart(date) + "-" + year;
}

std::string HourPart(int32_t time)
{
    const std::string digits = TimeDigits(time);
    return digits.substr(0, digits.size() - 2);
}

std::string MinutePart(int32_t time)
{
    const std::string digits = TimeDigits(time);
    std::string minutes = digits.substr(digits.size() - 2);
    if (minutes[0] == ' ')
        minutes[0] = '0';
    return minutes;
}

std::string FormatTimeText(int32_t time, int clockFormat)
{
    if (clockFormat == 1) {
        // 12-hour clock: the hour keeps a blank where it has one digit.
        const char* half = time < 1200 ? "AM " : "PM ";
        int32_t clock = time;
        if (clock < 100)
            clock += 1200;
        else if (clock >= 1300)
            clock -= 1200;
        return half + WithColon(TimeDigits(clock));
    }
    // 24-hour clock: a blank before a one-digit hour, zeros after it.
    std::string text = WithColon(TimeDigits(time));
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == ' ')
            text[i] = '0';
    return text;
}

std::string FormatValueText(uint32_t value, GlucoseUnit unit)
{
    const std::string digits = ValueDigits(value);
    if (unit == GlucoseUnit::MgdL)
        return digits + ".0";
    const size_t last = digits.size() - 1;
    return digits.substr(0, last) + "." + digits.substr(last);
}
