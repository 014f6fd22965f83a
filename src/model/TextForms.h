#pragma once
#include <cstdint>
#include <string>

#include "model/DisplayFormats.h"
#include "model/GlucoseUnit.h"

// The canonical texts of a reading's fields.
//
// In-range fields give fixed widths (dates 10 characters, times 5 or 8,
// values 0..999 five or four). Out-of-range numbers, which only damaged data
// holds, are never cut off: the decimal text just grows, the last two digits
// staying the day (or minute) and the two before them the month.
//
// Each text comes in two forms: Write... puts it at `out` and returns its
// end, for the exports and the list, which build lines of bytes without
// allocating; Format... returns it as a string. `out` needs TextFormRoom
// characters of room whatever the number.
inline constexpr int TextFormRoom = 32;

// 20000315 -> "03-15-2000" (month first) or "15-03-2000" (day first).
char* WriteDateText(char* out, int32_t date, DateOrder order);
std::string FormatDateText(int32_t date, DateOrder order);

// 905 -> " 9:05" (24 hour) or "AM  9:05" (A.M./P.M.).
char* WriteTimeText(char* out, int32_t time, ClockFormat clock);
std::string FormatTimeText(int32_t time, ClockFormat clock);

// 85 mg/dL -> " 85.0"; 55 tenths of mmol/L -> " 5.5". Any unit but mg/dL
// takes the mmol/L form.
char* WriteValueText(char* out, uint32_t value, GlucoseUnit unit);
std::string FormatValueText(uint32_t value, GlucoseUnit unit);

// Pieces for tables and charts.
char* WriteDayPart(char* out, int32_t date);    // 20000315 -> "15"
char* WriteMonthPart(char* out, int32_t date);  // 20000315 -> "03"
char* WriteYearPart(char* out, int32_t date);   // 20000315 -> "2000"
std::string DayPart(int32_t date);
std::string MonthPart(int32_t date);
std::string YearPart(int32_t date);
std::string HourPart(int32_t time);    // 905 -> " 9"; 5 -> two blanks
std::string MinutePart(int32_t time);  // 905 -> "05"; 5 -> "05"

// A number as printf's "%<width>d" (blank-filled) or "%0<width>d"
// (zero-filled) writes it; "%<width>u" for an unsigned number.
char* WriteDecimal(char* out, int64_t number, int width, char fill = ' ');
