/*
 * Lays the readings out as a delimited text table: a block of lines for each day, a column for
 * each time range and one for readings outside them. A snapshot of the shown readings and its
 * statistics become a LogbookText, which the export then joins into bytes with line breaks. Days
 * are found as runs of equal dates, so readings of one day must stand together, newest first.
 * Delimiter and ranges are passed in by the caller; two helpers fetch them from the profile.
 */
#include "document/Logbook.h"

#include <algorithm>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/Windows1252.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"
#include "resources/StringTable.h"
#include "settings/ProfileKeys.h"

namespace {
constexpr char LineBreak[] = "\r\n";

std::string ValuePiece(const ShownReadings& shown, const ShownReading& reading)
{
    // "HIGH" fills the piece's four characters exactly.
    if (reading.OverRange)
        return std::string(LoadText(TextId::OverRangeValue));
    char digits[TextFormRoom];
    std::string piece(digits, WriteDecimal(digits, reading.Value, 3));
    // A mg/dL value gets a trailing blank, the other unit a decimal point before its last digit:
    // 123 becomes "123 " or "12.3", four characters either way.
    if (shown.Shown.Unit == GlucoseUnit::MgdL)
        piece += ' ';
    else
        piece.insert(piece.size() - 1, 1, '.');
    return piece;
}

std::string TimePiece(const ShownReadings& shown, int32_t time)
{
    // The blanks on both sides stand in for the two letters of AM or PM, so both clock forms take
    // the same width.
    if (shown.Shown.Clock != ClockFormat::AmPm)
        return ' ' + HourPart(time) + ':' + MinutePart(time) + ' ';
    // The hour after midnight shows as 12 and afternoon hours drop by 12: 5 becomes 1205, 1330
    // becomes 130, and 1230 stays as it is.
    const int32_t hour12 = time < 100 ? time + 1200 : time >= 1300 ? time - 1200 : time;
    // AM or PM is chosen from the original time, since hour12 is 1205 both for 5 and for 1205.
    return (time < 1200 ? "AM" : "PM") + HourPart(hour12) + ':' + MinutePart(hour12);
}

std::string DayCell(const ShownReadings& shown, const ShownReading& first)
{
    const bool monthFirst = shown.Shown.Order == DateOrder::MonthDayYear;
    // The cell shows the last two characters of the year, "00" for "2000"; a shorter text is kept
    // whole.
    const std::string year = YearPart(first.Date);
    return std::string(DayName(shown.MeterLanguage, first.DayOfWeek)) + ' ' +
           (monthFirst ? MonthPart(first.Date) : DayPart(first.Date)) + '-' +
           (monthFirst ? DayPart(first.Date) : MonthPart(first.Date)) + '-' +
           year.substr(year.size() > 2 ? year.size() - 2 : 0);
}

// The report's first line, with the serial number as a delimited field.
std::string SerialNumberLine(const ShownReadings& shown, char delimiter)
{
    const std::string_view format = LoadText(TextId::StatSerialNumber);
    // The fixed text ahead of the serial number tells DelimitedTextField whether the number begins
    // a cell.
    const std::string_view before = format.substr(0, format.find("%s"));
    const std::string serial = ToWindows1252(shown.SerialNumber).toStdString();
    return PrintfText(format.data(), DelimitedTextField(before, serial.c_str(), delimiter).c_str());
}

void Append(QByteArray& bytes, const std::string& line)
{
    bytes.append(line.data(), qsizetype(line.size()));
}
} // namespace

int LogbookColumnOf(int32_t time, const LogbookRanges& ranges)
{
    // Both bounds belong to the range, and where ranges overlap the first match takes the reading.
    for (int k = 0; k < LogbookRangeCount; ++k) {
        if (ranges[size_t(k)].Start <= time && time <= ranges[size_t(k)].End)
            return k;
    }
    return OtherColumn;
}

std::vector<LogbookDay> LogbookDays(const ShownReadings& shown)
{
    std::vector<LogbookDay> days;
    const std::vector<ShownReading>& readings = shown.Readings;
    for (size_t i = 0; i < readings.size(); ++i) {
        // The empty test must come first: it keeps i - 1 from being used at i = 0. Three readings,
        // two of one date and then one of another, give {0, 2} and {2, 1}.
        if (days.empty() || readings[i].Date != readings[i - 1].Date)
            days.push_back({i, 0});
        ++days.back().Count;
    }
    return days;
}

std::string LogbookReadingCell(const ShownReadings& shown, const ShownReading& reading)
{
    return ValuePiece(shown, reading) + '-' + TimePiece(shown, reading.Time);
}

std::vector<std::string> LogbookDayLines(const ShownReadings& shown, LogbookDay day, const LogbookRanges& ranges,
                                         char delimiter)
{
    // Each column's readings, the earliest of the day (the last in reading
    // order) first: line n takes the n-th of every column.
    std::array<std::vector<const ShownReading*>, LogbookColumnCount> columns;
    // Testing before the decrement lets the unsigned index stop at day.First even when that is 0.
    // With First 2 and Count 3 it visits 4, 3, 2.
    for (size_t i = day.First + day.Count; i-- > day.First;) {
        const ShownReading& reading = shown.Readings[i];
        columns[size_t(LogbookColumnOf(reading.Time, ranges))].push_back(&reading);
    }
    // The fullest column sets the number of lines: two readings in one range and one in another
    // make two lines.
    size_t lineCount = 0;
    for (const auto& column : columns)
        lineCount = std::max(lineCount, column.size());

    const std::string blankCell(LogbookCellWidth, ' ');
    std::vector<std::string> lines;
    lines.reserve(lineCount);
    for (size_t n = 0; n < lineCount; ++n) {
        // The date stands on the day's first line only; later lines carry a blank cell in its
        // place to keep the columns aligned.
        std::string line = n == 0 ? DayCell(shown, shown.Readings[day.First]) : blankCell;
        line += delimiter;
        for (int k = 0; k < LogbookColumnCount; ++k) {
            const auto& column = columns[size_t(k)];
            if (n < column.size())
                line += LogbookReadingCell(shown, *column[n]);
            else if (k != OtherColumn)
                line += blankCell;
            // The column for readings outside the ranges is neither padded nor followed by a
            // delimiter.
            if (k != OtherColumn)
                line += delimiter;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string LogbookHeaderLine(const ShownReadings& shown, char delimiter)
{
    const bool monthFirst = shown.Shown.Order == DateOrder::MonthDayYear;
    // Widened through unsigned char so that a delimiter of 0x80 or above does not turn negative
    // where char is signed.
    const int d = static_cast<unsigned char>(delimiter);
    return PrintfText(LoadText(TextId::LogbookHeader).data(),
                      LoadText(monthFirst ? TextId::DateCaptionMdyy : TextId::DateCaptionDmyy).data(), d, d, d, d, d);
}

std::string DelimitedTextField(std::string_view before, std::string_view text, char delimiter)
{
    // When the delimiter is itself a blank, a blank put in its place would still split the field.
    const char blank = delimiter == ' ' ? '_' : ' ';
    std::string field(text);
    for (char& c : field) {
        // Line breaks and tabs count as control characters here, so the text cannot break its
        // line. The cast keeps Windows-1252 letters above 0x7F from comparing as negative and
        // being blanked.
        if (c == delimiter || uint8_t(c) < 0x20 || c == 0x7F)
            c = blank;
    }
    // Importers may trim the blanks around a cell.
    const size_t lastBefore = before.find_last_not_of(" \t");
    // The field begins a cell when nothing but blanks stands between it and the line's start or a
    // delimiter; after a caption such as "No. " it does not.
    const bool beginsCell = before.empty() || before.back() == delimiter || lastBefore == std::string_view::npos ||
                            before[lastBefore] == delimiter;
    const size_t first = field.find_first_not_of(' ');
    // Spreadsheets may take a cell that starts with one of these signs as a formula; the
    // apostrophe marks it as text. "-12" becomes "'-12", while a field of blanks only is left
    // alone.
    if (beginsCell && first != std::string::npos &&
        std::string_view("=+-@").find(field[first]) != std::string_view::npos)
        field.insert(0, 1, '\'');
    return field;
}

std::string LogbookDashLine()
{
    return std::string(LogbookDashCount, '-');
}

LogbookText MakeLogbookText(const ShownReadings& shown, const StatisticsResult& allReadings,
                            const LogbookRanges& ranges, char delimiter)
{
    LogbookText logbook;
    for (int n = 0; n < StatisticsLineCount; ++n)
        logbook.Statistics.push_back(n == 0 ? SerialNumberLine(shown, delimiter)
                                            : ToWindows1252(FormatStatisticsLine(shown, n, allReadings)).toStdString());
    logbook.Header = LogbookHeaderLine(shown, delimiter);
    logbook.Dashes = LogbookDashLine();
    for (const LogbookDay& day : LogbookDays(shown))
        logbook.Days.push_back(LogbookDayLines(shown, day, ranges, delimiter));
    return logbook;
}

QByteArray BuildLogbookExport(const LogbookText& logbook)
{
    QByteArray bytes;
    for (const std::string& line : logbook.Statistics) {
        Append(bytes, line);
        bytes.append(LineBreak);
    }
    bytes.append(LineBreak);
    Append(bytes, logbook.Header);
    bytes.append(LineBreak);
    Append(bytes, logbook.Dashes);
    bytes.append(LineBreak);
    // Each day closes with its own dash line, so without readings the file ends at the dashes
    // under the header.
    for (const std::vector<std::string>& day : logbook.Days) {
        for (const std::string& line : day) {
            Append(bytes, line);
            bytes.append(LineBreak);
        }
        Append(bytes, logbook.Dashes);
        bytes.append(LineBreak);
    }
    return bytes;
}

LogbookText MakeLogbookText(const CKvrDoc& document, const LogbookRanges& ranges, char delimiter, bool* medianComputed)
{
    // Statistics and day lines come from one snapshot, so they agree on unit, clock and date
    // order.
    const ShownReadings shown = MakeShownReadings(document);
    const StatisticsOutcome statistics = ComputeStatistics(shown);
    // The caller may pass null when it does not need to know about the median.
    if (medianComputed)
        *medianComputed = statistics.MedianComputed;
    return MakeLogbookText(shown, statistics.Result, ranges, delimiter);
}

void TakeLogbookDelimiter(CKvrDoc& document, const ProfileStore& store)
{
    // This only stores the delimiter in the document; MakeLogbookText uses the one it is given as
    // an argument.
    document.SetLogbookDelimiter(char(ReadDelimiter(store)));
}

LogbookRanges ReadLogbookRanges(const ProfileStore& store)
{
    const auto bounds = ReadTimeRangeBounds(store);
    LogbookRanges ranges;
    // The bounds lie flat as start and end pairs: range 1 takes entries 2 and 3.
    for (size_t k = 0; k < ranges.size(); ++k)
        ranges[k] = {bounds[2 * k], bounds[2 * k + 1]};
    return ranges;
}
