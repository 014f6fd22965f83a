#include "document/ReadingLine.h"

#include <cstring>
#include <string_view>

#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/ShownValueText.h"
#include "framework/Windows1252.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

namespace {
char* Put(char* out, std::string_view text)
{
    // An unknown day or event has the empty name, with no characters at all.
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* Blanks(char* out, int count)
{
    std::memset(out, ' ', size_t(count));
    return out + count;
}
} // namespace

char* WriteReadingLine(char* out, const ShownReadings& shown, const ShownReading& reading)
{
    // "%3.u      ": the number right-aligned in three, then six blanks.
    out = WriteDecimal(out, int64_t(reading.Number) + 1, 3);
    out = Blanks(out, 6);
    out = Put(out, DayName(shown.MeterLanguage, reading.DayOfWeek));
    out = Blanks(out, 3);
    const bool monthFirst = shown.Shown.Order == DateOrder::MonthDayYear;
    out = monthFirst ? WriteMonthPart(out, reading.Date) : WriteDayPart(out, reading.Date);
    *out++ = '-';
    out = monthFirst ? WriteDayPart(out, reading.Date) : WriteMonthPart(out, reading.Date);
    *out++ = '-';
    out = WriteYearPart(out, reading.Date);
    out = Blanks(out, 3);
    // A 24-hour time is three characters shorter; the blanks keep the value
    // column in its place.
    out = WriteTimeText(out, reading.Time, shown.Shown.Clock);
    out = Blanks(out, shown.Shown.Clock == ClockFormat::AmPm ? 3 : 6);
    out = WriteShownValueText(out, reading, shown.Shown.Unit);
    if (shown.Shown.Unit != GlucoseUnit::MgdL)
        out = Blanks(out, 2);
    // "%s     %2u )  %s": the value text, the event code and its name.
    out = Blanks(out, 5);
    out = WriteDecimal(out, reading.Event, 2);
    out = Put(out, " )  ");
    return Put(out, EventName(reading.Event));
}

QString FormatReadingLine(const ShownReadings& shown, const ShownReading& reading)
{
    char line[ReadingLineRoom];
    const char* end = WriteReadingLine(line, shown, reading);
    return FromWindows1252(QByteArrayView(line, qsizetype(end - line)));
}

QString FormatReadingLine(const CKvrDoc& document, ReadingIndex r)
{
    const ShownReadings shown = MakeShownHeader(document);
    return FormatReadingLine(shown, ShownReadingOf(document, shown.Shown.Unit, r));
}

QString FormatReadingLines(const ShownReadings& shown)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(shown.Readings.size()) * 80);
    char line[ReadingLineRoom];
    for (const ShownReading& reading : shown.Readings) {
        char* end = WriteReadingLine(line, shown, reading);
        *end++ = '\n';
        bytes.append(line, qsizetype(end - line));
    }
    return FromWindows1252(bytes);
}
