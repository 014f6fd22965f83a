/*
 * Converts between times stored as hhmm numbers on a 24-hour clock and the 12-hour fields of the
 * dialog, and checks and saves the result. Loading splits each stored bound and limits it to what
 * the fields can hold. Storing joins the fields again, refuses reversed or overlapping ranges
 * before anything is written, and then writes the differences.
 */
#include "dialogs/TimeRangesState.h"

#include <algorithm>

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

DialogTime SplitTime(int32_t hhmm)
{
    int32_t v = hhmm;
    DialogTime time;
    // The noon hour, 1200 to 1259, keeps its number; from 1300 on 1200 is taken off, so 1745
    // becomes 545. The hour after midnight gains 1200, as the fields have no hour 0.
    time.Pm = v >= 1200;
    if (time.Pm && v >= 1300)
        v -= 1200;
    else if (!time.Pm && v < 100)
        v += 1200;
    // The limits matter only for numbers that are no time: 2500 becomes 1300 above, and its hour
    // 13 shows as 12.
    time.Hour = std::clamp(v / 100, HourMinimum, HourMaximum);
    time.Minute = std::clamp(v % 100, 0, MinuteMaximum);
    return time;
}

int32_t JoinTime(DialogTime time)
{
    // Taking 1200 off first makes hour 12 an hour 0 in both halves, so PM can add the same 1200 to
    // any hour: 545 gives 1745, and 1230 goes to 30 and back to 1230.
    int32_t v = time.Hour * 100 + time.Minute;
    if (v >= 1200)
        v -= 1200;
    if (time.Pm)
        v += 1200;
    return v;
}

TimeRangesValues LoadTimeRangesValues(const ProfileStore& store)
{
    TimeRangesValues values;
    const auto bounds = ReadTimeRangeBounds(store);
    for (int i = 0; i < RangeTimeCount; ++i)
        values.Times[size_t(i)] = SplitTime(bounds[size_t(i)]);
    // StoreTimeRanges compares with the unlimited ReadDelimiter result, so OK writes a code that
    // was changed here.
    values.Delimiter = std::clamp(ReadDelimiter(store), DelimiterMinimum, DelimiterMaximum);
    return values;
}

std::array<TimeRange, TimeRangeCount> ComposeTimeRanges(const TimeRangesValues& values)
{
    std::array<TimeRange, TimeRangeCount> ranges{};
    for (int k = 0; k < TimeRangeCount; ++k)
        ranges[size_t(k)] = {JoinTime(values.Times[size_t(2 * k)]), JoinTime(values.Times[size_t(2 * k + 1)])};
    return ranges;
}

TimeRangesFault CheckTimeRanges(const std::array<TimeRange, TimeRangeCount>& ranges)
{
    for (const TimeRange& range : ranges) {
        // Equal ends pass. A range cannot run over midnight: 10 PM to 1 AM is 2200 to 100 and
        // counts as reversed.
        if (range.Start > range.End)
            return TimeRangesFault::Reversed;
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        for (size_t j = i + 1; j < ranges.size(); ++j) {
            // Both ends belong to a range, so ranges that touch overlap: 600 to 1000 and 1000 to
            // 1400 are refused, while a second start of 1001 passes.
            if (ranges[i].Start <= ranges[j].End && ranges[j].Start <= ranges[i].End)
                return TimeRangesFault::Overlap;
        }
    }
    return TimeRangesFault::None;
}

bool StoreTimeRanges(ProfileStore& store, Prompter& prompter, const TimeRangesValues& values)
{
    const auto ranges = ComposeTimeRanges(values);
    switch (CheckTimeRanges(ranges)) {
    case TimeRangesFault::Reversed: prompter.Information(Text(TextId::TimeRangeReversed)); return false;
    case TimeRangesFault::Overlap: prompter.Information(Text(TextId::TimeRangeOverlap)); return false;
    case TimeRangesFault::None: break;
    }
    // Only what differs from the profile is written, so that OK on a profile
    // that cannot be written fails only where something would be lost.
    const auto stored = ReadTimeRangeBounds(store);
    bool rangesSaved = true;
    // Stops at the first failed write; bounds written before it stay written.
    for (int i = 0; i < RangeTimeCount && rangesSaved; ++i) {
        // For i = 5 this is range 2 and its End, matching the order of the stored bounds.
        const TimeRange& range = ranges[size_t(i / 2)];
        const int bound = i % 2 == 0 ? range.Start : range.End;
        if (bound != stored[size_t(i)])
            rangesSaved = store.WriteInt(QLatin1String(ProfileKey::LogBookRanges), ProfileKey::TimeRangeKey(i), bound);
    }
    // Tried even when the ranges failed. An unchanged delimiter counts as saved without a write.
    const bool delimiterSaved =
        values.Delimiter == ReadDelimiter(store) || WriteSetting(store, ProfileKey::Delimiter, values.Delimiter);
    // Unsaved, the next logbook and chart would quietly use the old ranges.
    // The dialog still ends with the ranges shown, which a logbook started
    // with it goes on with: an unwritable profile never stops it.
    if (!rangesSaved && !delimiterSaved)
        prompter.Warning(Text(TextId::UnableToSaveTimeRangesAndDelimiter));
    else if (!rangesSaved)
        prompter.Warning(Text(TextId::UnableToSaveTimeRanges));
    else if (!delimiterSaved)
        prompter.Warning(Text(TextId::UnableToSaveDelimiter));
    return true;
}
