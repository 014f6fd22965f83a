#pragma once
#include <cstdint>
#include <string>

#include "model/GlucoseUnit.h"

// The canonical texts of a reading's fields. Date order 1 is month first and
// clock format 1 is A.M./P.M.; any other number takes the 0 form (day first,
// 24 hour), as unit numbers other than mg/dL take the mmol/L form.
//
// In-range fields give fixed widths (dates 10 characters, times 5 or 8,
// values 0..999 five or four). Out-of-range numbers, which only damaged data
// holds, are never cut off: the decimal text just grows, the last two digits
// staying the day (or minute) and the two before them the month.

// 20000315 -> "03-15-2000" (order 1) or "15-03-2000" (order 0).
std::string FormatDateText(int32_t date, int dateOrder);

// 905 -> " 9:05" (24 hour) or "AM  9:05" (A.M./P.M.).
std::string FormatTimeText(int32_t time, int clockFormat);

// 85 mg/dL -> " 85.0"; 55 tenths of mmol/L -> " 5.5".
std::string FormatValueText(uint32_t value, GlucoseUnit unit);

// Pieces for tables and charts.
std::string DayPart(int32_t date);     // 20000315 -> "15"
std::string MonthPart(int32_t date);   // 20000315 -> "03"
std::string YearPart(int32_t date);    // 20000315 -> "2000"
std::string HourPart(int32_t time);    // 905 -> " 9"; 5 -> two blanks
std::string MinutePart(int32_t time);  // 905 -> "05"; 5 -> "05"
