#pragma once
#include <cstdint>

// The first number of every readings file; files with another number are
// refused rather than opened empty, so that a later save cannot wipe them.
inline constexpr uint32_t DocFormatNumber = 30;

// Bytes of one reading record in the file: day, date, time, value, event.
inline constexpr uint32_t ReadingRecordSize = 1 + 4 + 4 + 4 + 1;
