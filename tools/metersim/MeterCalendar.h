#pragma once
#include <cstdint>

#include "MeterState.h"

// Seconds from 1 January 1970 on the meter's clock (no time zones: the meter
// has none), and back.
int64_t ToSeconds(const CivilTime& time);
CivilTime FromSeconds(int64_t seconds);
// 0 = Sunday ... 6 = Saturday.
int DayOfWeek(const CivilTime& time);
bool IsValid(const CivilTime& time);
