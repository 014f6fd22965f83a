/*
 * Reads dates, times, values, days and languages out of fixed-position reply fields. The numeric
 * readers cut out their characters, join them and pass them to MeterNumber, which stops at the
 * first character that is not a digit. Day and language are found by searching the field for table
 * names instead. Since 0 is also a real result, such as midnight or the first language, callers
 * cannot tell it from an unreadable field.
 */
#include "meter/protocol/MeterText.h"

#include <limits>
#include <string>

#include "model/MeterLanguages.h"

int32_t MeterNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The 64-bit sum cannot overflow, because the number is cut back to the limit before the
        // next digit multiplies it.
        number = number * 10 + (text[i] - '0');
        if (number > limit)
            number = limit;
    }
    return int32_t(negative ? -number : number);
}

namespace {

// A month or day pair: a number below 10 is written with a leading zero and
// the pair's second character, so a blank in front becomes a zero.
std::string DatePair(std::string_view pair)
{
    // " 7" becomes "07"; a blank left inside the joined date would end MeterNumber there.
    if (MeterNumber(pair) < 10)
        return std::string("0") + pair[1];
    return std::string(pair);
}

} // namespace

int32_t ParseMeterDate(std::string_view text, int32_t dateOrder)
{
    if (text.size() < 8)
        return 0;
    const std::string_view year = text.substr(6, 2);
    const std::string_view first = text.substr(0, 2);
    const std::string_view second = text.substr(3, 2);
    const std::string_view month = dateOrder == 1 ? first : second;
    const std::string_view day = dateOrder == 1 ? second : first;
    // With date order 1, "03/07/85" joins to "19850307"; with order 0 the same text gives
    // 19850703.
    std::string joined = MeterNumber(year) > 79 ? "19" : "20";
    joined += year;
    joined += DatePair(month);
    joined += DatePair(day);
    return MeterNumber(joined);
}

int32_t ParseMeterTime(std::string_view text)
{
    if (text.size() < 5)
        return 0;
    int32_t time = MeterNumber(std::string(text.substr(0, 2)) + std::string(text.substr(3, 2)));
    if (Contains(text, "AM")) {
        // 12:30 AM is read as 1230 and becomes 30, while 01:05 PM goes from 105 to 1305. 12:30 PM
        // stays 1230, and text without a mark is taken as 24-hour time.
        if (time >= 1200 && time <= 1259)
            time -= 1200;
    } else if (Contains(text, "PM") && time < 1200) {
        time += 1200;
    }
    return time;
}

uint32_t ParseMeterValue(std::string_view text, bool decimalForm)
{
    if (!decimalForm)
        return uint32_t(MeterNumber(text));
    if (text.size() < 4)
        return 0;
    // Skips the separator at index 2 whatever it is, so "12.3" and "12,3" both give 123.
    return uint32_t(MeterNumber(std::string(text.substr(0, 2)) + text[3]));
}

uint8_t ParseMeterEvent(std::string_view text)
{
    return uint8_t(MeterNumber(text));
}

uint8_t ParseMeterDay(std::string_view text, int32_t language)
{
    if (language < 0 || language >= MeterLanguageCount)
        return 0;
    for (int day = 0; day < DaysPerWeek; ++day) {
        // The names lie in one flat table, DaysPerWeek to a language, so the language has to be in
        // range before it is used as an index.
        if (Contains(text, DayNameTable[size_t(language * DaysPerWeek + day)]))
            return uint8_t(day);
    }
    return 0;
}

int32_t ParseMeterLanguage(std::string_view field)
{
    for (int language = 0; language < MeterLanguageCount; ++language) {
        if (Contains(field, MeterLanguageTable[size_t(language)].Token))
            return language;
    }
    return 0;
}
