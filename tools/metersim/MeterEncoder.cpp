/*
 * Builds the lines the virtual meter sends from its state and the entry or time in hand. The clock
 * reply, the datalog header and the datalog entries start as a row of blanks, and Place then
 * writes each field at its offset, so a field left out keeps its blanks and moves nothing. Unit,
 * clock format, language and event set change the length of some lines. The functions keep nothing
 * between calls.
 */
#include "MeterEncoder.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "MeterCalendar.h"
#include "model/MeterLanguages.h"

namespace {

// What the meter writes in each of its languages.
struct LanguageTexts {
    std::string_view prompt;
    std::string_view monthFirst;  // the date-order word of the header
    std::string_view dayFirst;
    bool longHeader;              // one character more in the datalog header
};

// Indexed by the same language number as MeterLanguageTable and DayNameTable, so the rows must
// stay in that order.
constexpr std::array<LanguageTexts, MeterLanguageCount> Languages = {{
    {"INSERT STRIP", "M.D.Y.", "D.M.Y.", true},
    {"PONGA TIRA", "M.D.A.", "D.M.A.", true},
    {"INSERER BANDE", "M.J.A.", "J.M.A.", true},
    {"INSERIRE STRISCIA", "M.G.A.", "G.M.A.", false},
    {"STRIP  IN", "M.D.J.", "D.M.J.", true},
    {"INSIRA FITA", "M.D.A.", "D.M.A.", true},
    {"SATTIN STICKA", "M.D.Y.", "D.M.Y.", true},
    {"STREIFEN EINLEGEN", "M.T.J.", "T.M.J.", true},
    {"))))))", "M.D.Y.", "D.M.Y.", false},
    {"INDS[T STRIMMEL", "M.D.Y.", "D.M.Y.", false},
    {"ASETA LIUSKA", "M.D.Y.", "D.M.Y.", false},
    {"SETT INN STRIMMEL", "M.D.Y.", "D.M.Y.", false},
    {"W<OZYC PASEK", "M.D.Y.", "D.M.Y.", false},
    {"CSIKOT  BE", "M.D.Y.", "D.M.Y.", false},
    {"BANTI KOY", "M.D.Y.", "D.M.Y.", false},
    {"VLOZ PRUH", "M.D.Y.", "D.M.Y.", false},
    {"BA^TE TAINIA", "M.D.Y.", "D.M.Y.", false},
    {"BBE;J _O^OCK", "M.D.Y.", "D.M.Y.", true},
    {"INSERT STRIP", "M.D.Y.", "D.M.Y.", false},
}};

constexpr size_t HeaderBodyLength = 79;

std::string LineEnd(bool zeroLineEnd)
{
    // The zero needs the count-and-character constructor: a "\0" literal would convert to an empty
    // string.
    return zeroLineEnd ? std::string(1, '\0') : std::string("\r\n");
}

// Writes the text into the line at the offset, over what is there.
void Place(std::string& line, size_t offset, std::string_view text)
{
    // The text must fit: replace inserts all of it, so a field running past the end would lengthen
    // the line, and an offset beyond the end throws.
    line.replace(offset, text.size(), text);
}

// Formats that use fewer than three numbers ignore the rest. Text beyond 31 characters is cut.
std::string Printed(const char* format, int a, int b = 0, int c = 0)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

std::string DateText(const MeterState& state, const CivilTime& time)
{
    const int first = state.monthFirst ? time.month : time.day;
    const int second = state.monthFirst ? time.day : time.month;
    return Printed("%02d/%02d/%02d", first, second, time.year % 100);
}

// Both clock formats give 11 characters, so the closing quote stays in place. On the 12-hour clock
// hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 01 PM.
std::string TimeText(const MeterState& state, const CivilTime& time)
{
    if (!state.twelveHourClock)
        return Printed("%02d:%02d:%02d", time.hour, time.minute, time.second) + "   ";
    const int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    return Printed("%02d:%02d:%02d", hour, time.minute, time.second) + (time.hour < 12 ? " AM" : " PM");
}

std::string DayText(const MeterState& state, const CivilTime& time)
{
    // The table is one flat list, a week per language starting with Sunday: Tuesday in language 1
    // is at DaysPerWeek + 2.
    return std::string(DayNameTable[size_t(state.language * DaysPerWeek + DayOfWeek(time))]);
}

std::string Padded(std::string_view text, size_t width)
{
    std::string padded(text.substr(0, width));
    padded.resize(width, ' ');
    return padded;
}

// Day, date and time in double quotes at 3-5, 9-16 and 20-30.
void PlaceStamp(std::string& line, const MeterState& state, const CivilTime& time)
{
    Place(line, 2, "\"" + DayText(state, time) + "\"");
    Place(line, 8, "\"" + DateText(state, time) + "\"");
    Place(line, 19, "\"" + TimeText(state, time) + "\"");
}

bool IsGlucoseKind(char kind)
{
    return kind == ' ' || kind == 'M' || kind == '!' || kind == 'C';
}

// Four characters up to 99.9, the same width as "%4d": 45 gives " 4.5" and 105 gives "10.5".
std::string Decimal(uint32_t tenths)
{
    return Printed("%2d.%d", int(tenths / 10), int(tenths % 10));
}

} // namespace

uint32_t MeterTenthsOfMmol(uint32_t mgdl)
{
    // Adding 9, half the divisor, does the rounding: 100 mg/dL gives 1009 / 18 = 56, or 5.6
    // mmol/L.
    return (mgdl * 10 + 9) / 18;
}

// The language must be from 0 to MeterLanguageCount - 1, since the index is not checked.
std::string EncodePromptLine(int language, bool zeroLineEnd)
{
    return std::string(Languages[size_t(language)].prompt) + LineEnd(zeroLineEnd);
}

std::string EncodeIdleLine(bool zeroLineEnd)
{
    return "SELF TEST OK" + LineEnd(zeroLineEnd);
}

std::string EncodeClockReply(const MeterState& state, const CivilTime& now)
{
    std::string line(35, ' ');
    line[0] = 'F';
    PlaceStamp(line, state, now);
    return line + "\r\n";
}

std::string EncodeDatalogHeader(const MeterState& state, int count, bool withUnit)
{
    const LanguageTexts& texts = Languages[size_t(state.language)];
    std::string line(HeaderBodyLength, ' ');
    line[0] = 'P';
    Place(line, 2, Printed("%03d", count));
    Place(line, 6, "\"" + Padded(state.serialNumber, 9) + "\"");
    Place(line, 18, "\"" + Padded(MeterLanguageTable[size_t(state.language)].Token, 6) + "\"");
    Place(line, 27, "\"" + std::string(state.monthFirst ? texts.monthFirst : texts.dayFirst) + "\"");
    Place(line, 36, state.twelveHourClock ? "\"AM/PM\"" : "\"24:00\"");
    if (withUnit)
        Place(line, 44, state.mmol ? "\"MMOL/L\"" : "\"MG/DL \"");
    // These blanks follow the last field. A long-header language on the 24-hour clock in mmol/L
    // gets 1 + 1 + 2 = 4, so 79 + 4 + 2 makes 85 characters.
    const size_t extra = (texts.longHeader ? 1 : 0) + (state.twelveHourClock ? 0 : 1) + (state.mmol ? 2 : 0);
    return line + std::string(extra, ' ') + "\r\n";
}

std::string EncodeDatalogEntry(const MeterState& state, const MeterEntry& entry)
{
    const bool glucose = IsGlucoseKind(entry.kind);
    // Entries of other kinds keep the unit's own length, whatever they hold.
    bool point = state.mmol;
    // Insulin goes by its own dose format, whatever the unit. A glucose result of HIGH has no
    // decimal point, so in mmol/L it takes the shorter line.
    if (entry.kind == 'I')
        point = entry.decimalDose;
    else if (glucose)
        point = state.mmol && !entry.overRange;
    // A line with a point has one blank more after the value, which moves the code from 43 to 44.
    const size_t codeAt = point ? 44 : 43;
    const size_t codeWidth = state.extendedEvents ? 2 : 1;
    std::string line(49 + (point ? 1 : 0) + (state.extendedEvents ? 1 : 0), ' ');
    line[0] = 'P';
    PlaceStamp(line, state, entry.when);
    line[34] = entry.kind;

    std::string value;
    if (entry.overRange)
        value = "HIGH";
    else if (entry.kind == 'I')
        value = entry.decimalDose ? Decimal(entry.value) : Printed("%4d", int(entry.value));
    else if (state.mmol)
        value = Decimal(MeterTenthsOfMmol(entry.value));
    else
        value = Printed("%4d", int(entry.value));
    Place(line, 36, value);

    Place(line, codeAt, Printed(state.extendedEvents ? "%02d" : "%d", entry.code));
    // One blank separates the code from the mark: with a point and two-digit codes the mark is at
    // 44 + 2 + 1 = 47.
    if (entry.suspect)
        line[codeAt + codeWidth + 1] = '?';
    return line + "\r\n";
}

std::string EncodeSettingReply(const MeterState& state, char setting)
{
    switch (setting) {
    // This reply has its 11 characters without CR LF; the lengths of the others count theirs.
    case 'S': return Printed("S CODE = %2d", state.stripCode);
    case 'B': return state.beeper ? "B  BEEP  \r\n" : "B NOBEEP \r\n";
    case 'T': return state.twelveHourClock ? "T AM/PM  \r\n" : "T 24:00  \r\n";
    case 'D': return state.monthFirst ? "D M.D.Y.  \r\n" : "D D.M.Y.  \r\n";
    case 'U': return state.mmol ? "U MMOL/L \r\n" : "U MG/DL  \r\n";
    case 'P': return state.commaPunctuation ? "P COM \r\n" : "P DEC \r\n";
    case 'L': return "L " + Padded(MeterLanguageTable[size_t(state.language)].Token, 8) + "\r\n";
    default: return {};
    }
}

std::string EncodeClearedReply()
{
    return "Z\r\n";
}
