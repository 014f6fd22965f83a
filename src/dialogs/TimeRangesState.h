#pragma once
#include <array>
#include <cstdint>

#include "model/TimeRange.h"

class ProfileStore;
class Prompter;

inline constexpr int TimeRangeCount = 4; // Breakfast, Lunch, Dinner, Bedtime
inline constexpr int RangeTimeCount = 2 * TimeRangeCount;
inline constexpr int HourMinimum = 1;
inline constexpr int HourMaximum = 12;
inline constexpr int MinuteMaximum = 59;
// The printable characters without the space.
inline constexpr int DelimiterMinimum = 33;
inline constexpr int DelimiterMaximum = 126;

// One of the dialog's times as it shows it: hour 1 to 12, minute 0 to 59,
// AM or PM.
struct DialogTime {
    int Hour = 12;
    int Minute = 0;
    bool Pm = false;
    friend bool operator==(const DialogTime&, const DialogTime&) = default;
};

// 0:15 -> 12 : 15 AM, 12:30 -> 12 : 30 PM, 13:00 -> 1 : 0 PM. A hand-edited
// value that does not split into a time shows as the nearest the fields hold.
DialogTime SplitTime(int32_t hhmm);
// Twelve o'clock counts as hour 0: 12 : 05 AM -> 5, 12 : 30 PM -> 1230.
int32_t JoinTime(DialogTime time);

// What the Log Book/Time Ranges dialog shows: start and end of each range in
// turn, and the logbook delimiter's character code.
struct TimeRangesValues {
    std::array<DialogTime, RangeTimeCount> Times{};
    int Delimiter = 0;
    friend bool operator==(const TimeRangesValues&, const TimeRangesValues&) = default;
};

TimeRangesValues LoadTimeRangesValues(const ProfileStore& store);
std::array<TimeRange, TimeRangeCount> ComposeTimeRanges(const TimeRangesValues& values);

enum class TimeRangesFault { None, Reversed, Overlap };
// Every range is checked for its order before any two for an overlap.
TimeRangesFault CheckTimeRanges(const std::array<TimeRange, TimeRangeCount>& ranges);

// OK: a refused set of ranges (61474, 61475) is reported and returns false,
// for the dialog to stay open. Otherwise the ranges are written, then the
// delimiter, each only where it differs from the profile; what could not be
// saved is said once, and the dialog closes all the same.
bool StoreTimeRanges(ProfileStore& store, Prompter& prompter, const TimeRangesValues& values);
