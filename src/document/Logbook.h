#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>

#include "model/TimeRange.h"

class CKvrDoc;
class ProfileStore;
struct ShownReading;
struct ShownReadings;
struct StatisticsResult;

// The logbook: the readings laid out like a paper diabetes logbook, one
// block of lines per day, one column per time of day, the statistics
// report above. The export writes it as text, the print as pages.

// Breakfast, Lunch, Dinner and Bedtime, in that order.
inline constexpr int LogbookRangeCount = 4;
using LogbookRanges = std::array<TimeRange, LogbookRangeCount>;

// The four ranges, then Other for a time in none of them.
inline constexpr int LogbookColumnCount = LogbookRangeCount + 1;
inline constexpr int OtherColumn = LogbookRangeCount;
inline constexpr int LogbookCellWidth = 12;
inline constexpr int LogbookDashCount = 77;

// Asks the user for the ranges of one logbook (the time ranges dialog);
// nothing when the user cancelled.
using LogbookRangesQuestion = std::function<std::optional<LogbookRanges>()>;

// The first range holding `time` (both ends included), or OtherColumn.
int LogbookColumnOf(int32_t time, const LogbookRanges& ranges);

// A day group: the longest run of readings next to each other with one
// date, as positions [First, First + Count) in ShownReadings::Readings.
struct LogbookDay {
    size_t First = 0;
    size_t Count = 0;
    friend bool operator==(const LogbookDay&, const LogbookDay&) = default;
};
std::vector<LogbookDay> LogbookDays(const ShownReadings& shown);

// The cell of one reading: value piece, "-", time piece ("120 -AM 9:30",
// " 5.5- 13:45 "); an over-range reading reads "HIGH" in the value piece.
std::string LogbookReadingCell(const ShownReadings& shown, const ShownReading& reading);

// The lines of one day: the day cell on the first, blanks on the others;
// each column lists its readings from the earliest of the day on, so the
// day has as many lines as its fullest column.
std::vector<std::string> LogbookDayLines(const ShownReadings& shown, LogbookDay day, const LogbookRanges& ranges,
                                         char delimiter);

std::string LogbookHeaderLine(const ShownReadings& shown, char delimiter);

// A text from outside (the meter's serial number), 8-bit, as it may stand
// in a delimited line after `before`: a spreadsheet that imports the line
// must take it as one piece of text. Every delimiter and control character
// in it becomes a blank (an underscore when the delimiter is the blank), and
// where it would begin a cell, a first =, +, - or @ gets an apostrophe
// before it, so that it is not read as a formula.
std::string DelimitedTextField(std::string_view before, std::string_view text, char delimiter);
std::string LogbookDashLine();

// The whole logbook as lines of 8-bit text (Windows-1252), without line ends.
struct LogbookText {
    std::vector<std::string> Statistics; // the 19 lines of the report
    std::string Header;
    std::string Dashes;
    std::vector<std::vector<std::string>> Days; // the lines of each day group
};
// `allReadings`: the statistics of every reading of `shown`.
LogbookText MakeLogbookText(const ShownReadings& shown, const StatisticsResult& allReadings,
                            const LogbookRanges& ranges, char delimiter);

// The logbook file: the report, an empty line, the header, the dash line,
// then each day's lines followed by a dash line; CR LF line ends.
QByteArray BuildLogbookExport(const LogbookText& logbook);

// The document's logbook: every reading in document order, in the shown
// settings. `medianComputed`, when given, says whether the report's median
// could be computed.
LogbookText MakeLogbookText(const CKvrDoc& document, const LogbookRanges& ranges, char delimiter,
                            bool* medianComputed = nullptr);

// Each logbook takes the delimiter the profile holds at its start.
void TakeLogbookDelimiter(CKvrDoc& document, const ProfileStore& store);
// The ranges the profile holds, for a logbook made without the dialog.
LogbookRanges ReadLogbookRanges(const ProfileStore& store);
