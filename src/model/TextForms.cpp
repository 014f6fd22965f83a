/*
 * Writes a reading's fields as text without allocating: each writer puts characters at out and
 * returns the end, with no terminating zero. To find the day, month, hour or minute, a number is
 * first written with a minimum width, eight zero-filled for dates or four blank-filled for times,
 * and then cut into pairs counted from the right. AsString runs the writers on a local buffer to
 * make strings.
 */
#include "model/TextForms.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes `text` and returns the end.
char* Put(char* out, const char* text, size_t length)
{
    std::memcpy(out, text, length);
    return out + length;
}

// A fixed piece of text with its length, for the writers below.
struct Digits {
    char text[TextFormRoom];
    int length = 0;
};

// The date as "%08d" writes it: eight digits, more for dates beyond them.
Digits DateDigits(int32_t date)
{
    Digits digits;
    digits.length = int(WriteDecimal(digits.text, date, 8, '0') - digits.text);
    return digits;
}

// The time right-aligned in four characters ("%4d").
Digits TimeDigits(int32_t time)
{
    Digits digits;
    digits.length = int(WriteDecimal(digits.text, time, 4) - digits.text);
    return digits;
}

// The hour pair and the minute pair, split by a colon.
char* PutWithColon(char* out, const Digits& digits)
{
    // The start of the minute pair. TimeDigits gives at least four characters, so two always come
    // before it: 905 is " 905" and becomes " 9:05".
    const size_t minutes = size_t(digits.length) - 2;
    out = Put(out, digits.text, minutes);
    *out++ = ':';
    return Put(out, digits.text + minutes, 2);
}

} // namespace

char* WriteDecimal(char* out, int64_t number, int width, char fill)
{
    const bool negative = number < 0;
    // Through unsigned so that the most negative number has its magnitude.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(number) : uint64_t(number);
    // Room enough: a 64-bit magnitude has at most 20 digits.
    char reversed[24];
    int count = 0;
    // Runs at least once, so that 0 still gives a digit.
    do {
        reversed[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign counts toward the width; a number already wider gets no padding and is not cut.
    const int padding = std::max(width - count - int(negative), 0);
    // Blanks go before the sign and zeros after it: -5 in width 4 is "  -5" or "-005".
    if (fill == ' ') {
        out = static_cast<char*>(std::memset(out, ' ', size_t(padding))) + padding;
        if (negative)
            *out++ = '-';
    } else {
        if (negative)
            *out++ = '-';
        out = static_cast<char*>(std::memset(out, fill, size_t(padding))) + padding;
    }
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

char* WriteDayPart(char* out, int32_t date)
{
    const Digits digits = DateDigits(date);
    return Put(out, digits.text + digits.length - 2, 2);
}

char* WriteMonthPart(char* out, int32_t date)
{
    const Digits digits = DateDigits(date);
    return Put(out, digits.text + digits.length - 4, 2);
}

char* WriteYearPart(char* out, int32_t date)
{
    // Width 0 means no padding: a year below 1000 has no leading zeros here, while WriteDateText
    // keeps them.
    return WriteDecimal(out, date / 10000, 0);
}

char* WriteDateText(char* out, int32_t date, DateOrder order)
{
    const Digits digits = DateDigits(date);
    const char* day = digits.text + digits.length - 2;
    const char* month = digits.text + digits.length - 4;
    out = Put(out, order == DateOrder::MonthDayYear ? month : day, 2);
    *out++ = '-';
    out = Put(out, order == DateOrder::MonthDayYear ? day : month, 2);
    *out++ = '-';
    // The year is everything before the last four digits, so a date of 2147483647 gives the year
    // 214748.
    return Put(out, digits.text, size_t(digits.length) - 4);
}

char* WriteTimeText(char* out, int32_t time, ClockFormat clock)
{
    if (clock == ClockFormat::AmPm) {
        // 12-hour clock: the hour keeps a blank where it has one digit.
        out = Put(out, time < 1200 ? "AM " : "PM ", 3);
        // Moves the hour into 1 to 12 while the minutes stay: 5 becomes 1205 ("AM 12:05"), 1305
        // becomes 105 ("PM  1:05"), and 1200 to 1259 stay as they are.
        int32_t hours = time;
        if (hours < 100)
            hours += 1200;
        else if (hours >= 1300)
            hours -= 1200;
        return PutWithColon(out, TimeDigits(hours));
    }
    // 24-hour clock: a blank before a one-digit hour, zeros after it.
    char* const start = out;
    out = PutWithColon(out, TimeDigits(time));
    // Skips the first character so that its blank survives: 5 is first "  : 5" and then " 0:05".
    std::replace(start + 1, out, ' ', '0');
    return out;
}

char* WriteValueText(char* out, uint32_t value, GlucoseUnit unit)
{
    Digits digits;
    digits.length = int(WriteDecimal(digits.text, value, 3) - digits.text);
    if (unit == GlucoseUnit::MgdL) {
        out = Put(out, digits.text, size_t(digits.length));
        return Put(out, ".0", 2);
    }
    // The last digit is the tenths. The minimum width of 3 leaves two characters before the point:
    // 120 gives "12.0".
    out = Put(out, digits.text, size_t(digits.length) - 1);
    *out++ = '.';
    *out++ = digits.text[digits.length - 1];
    return out;
}

namespace {
// The end that the writer returns sets the string's length, since the buffer holds no terminator.
template <typename Writer, typename... Args> std::string AsString(Writer write, Args... args)
{
    char text[TextFormRoom];
    return std::string(text, write(text, args...));
}
} // namespace

std::string FormatDateText(int32_t date, DateOrder order)
{
    return AsString(WriteDateText, date, order);
}

std::string FormatTimeText(int32_t time, ClockFormat clock)
{
    return AsString(WriteTimeText, time, clock);
}

std::string FormatValueText(uint32_t value, GlucoseUnit unit)
{
    return AsString(WriteValueText, value, unit);
}

std::string DayPart(int32_t date)
{
    return AsString(WriteDayPart, date);
}

std::string MonthPart(int32_t date)
{
    return AsString(WriteMonthPart, date);
}

std::string YearPart(int32_t date)
{
    return AsString(WriteYearPart, date);
}

std::string HourPart(int32_t time)
{
    // The hour stays on the 24-hour clock and keeps its blanks.
    const Digits digits = TimeDigits(time);
    return std::string(digits.text, size_t(digits.length) - 2);
}

std::string MinutePart(int32_t time)
{
    const Digits digits = TimeDigits(time);
    std::string minutes(digits.text + digits.length - 2, 2);
    // Only the first character can be a blank, because the number's last digit is always in the
    // second.
    if (minutes[0] == ' ')
        minutes[0] = '0';
    return minutes;
}
