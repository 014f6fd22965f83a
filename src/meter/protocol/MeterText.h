#pragma once
#include <cstdint>
#include <string_view>

// Readers for the fields of the meter's replies. Each takes the field exactly
// as received; none of them fails: what cannot be read gives 0.

// The meter's numbers: leading blanks skipped, an optional sign, then digits
// up to the first other character; 0 when no digit comes first. Held within
// the 32-bit range.
int32_t MeterNumber(std::string_view text);

// "MM/DD/YY" or "DD/MM/YY" (date order 1 or 0) as YYYYMMDD. Years 80 to 99
// are 1980 to 1999, 00 to 79 are 2000 to 2079.
int32_t ParseMeterDate(std::string_view text, int32_t dateOrder);
// "HH:MM:SS" with "AM" or "PM" on the 12-hour clock, as HHMM on the 24-hour
// clock; seconds are dropped.
int32_t ParseMeterTime(std::string_view text);
// Four characters: whole mg/dL ("  85"), or tenths in the decimal form
// (" 5.4" gives 54). Letters ("HIGH") give 0.
uint32_t ParseMeterValue(std::string_view text, bool decimalForm);
uint8_t ParseMeterEvent(std::string_view text);
// The first day of the language's week whose name the text holds; Sunday
// when none does.
uint8_t ParseMeterDay(std::string_view text, int32_t language);
// The first language whose token the field holds; English when none does.
int32_t ParseMeterLanguage(std::string_view field);

// True when the token occurs anywhere in the text, byte for byte.
inline bool Contains(std::string_view text, std::string_view token)
{
    return text.find(token) != std::string_view::npos;
}
