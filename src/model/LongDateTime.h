#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "model/DisplayFormats.h"

// "Wednesday, March 15, 2000, 11:35 AM" (A.M./P.M.) or
// "Wednesday, March 15, 2000, 11:35" (24 hour): the given
// date (YYYYMMDD) and time (HHMM), or `now` when either of them is 0. Only
// now's year, month, day, hour and minute are read. Names are English
// whatever the process locale.
//
// Fields beyond their range (damaged data) carry over the way mktime carries
// them, on the plain calendar with no time zone: 20000230 is March 01, 2000,
// and a time of 2460 is 00:00 of the next day.
std::string FormatLongDateTime(int32_t date, int32_t time, ClockFormat clock, const std::tm& now);

// As above with the computer's local clock as now.
std::string FormatLongDateTime(int32_t date, int32_t time, ClockFormat clock);
