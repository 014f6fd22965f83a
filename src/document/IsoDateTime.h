#pragma once
#include <cstdint>
#include <string>

// A reading's date (YYYYMMDD) and time (HHMM) as the local ISO 8601
// date-time that other programs read: 20000315 and 905 -> "2000-03-15T09:05".
// Write... puts it at `out` (TextFormRoom characters of room) and returns
// its end.
char* WriteIsoDateTime(char* out, int32_t date, int32_t time);
std::string FormatIsoDateTime(int32_t date, int32_t time);
