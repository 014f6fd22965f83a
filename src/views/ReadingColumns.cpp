/*
 * Turns one reading into what the list shows, speaks and sorts by. Titles, cell texts, layouts and
 * sort keys share the column numbers 0 to 7, so a column moved in one must move in the others. The
 * overloads taking the document build the shown settings and the reading, then call the ones that
 * take both ready made. Most cell texts are written as 8-bit characters and decoded from
 * Windows-1252 on the way out.
 */
#include "views/ReadingColumns.h"

#include <array>
#include <limits>

#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/ShownValueText.h"
#include "framework/Text.h"
#include "framework/Windows1252.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

namespace {
// Indexed by column number, so the order of entries must match the switches below; entry 6,
// right-aligned and 8 characters wide, belongs to the value.
constexpr std::array<ReadingColumnLayout, ReadingColumnCount> Layouts = {{
    {Qt::AlignLeft, 8},
    {Qt::AlignHCenter, 5},
    {Qt::AlignRight, 6},
    {Qt::AlignRight, 6},
    {Qt::AlignRight, 5},
    {Qt::AlignRight, 10},
    {Qt::AlignRight, 8},
    {Qt::AlignLeft, 20},
}};

// Table texts are 8-bit, as in the files.
QString Cell(const char* text, const char* end)
{
    // The length comes from the two pointers, so the text needs no terminating zero.
    return FromWindows1252(QByteArrayView(text, qsizetype(end - text)));
}

QString Cell(std::string_view text)
{
    return Cell(text.data(), text.data() + text.size());
}

int32_t Month(int32_t date)
{
    // 20240315 / 100 is 202403, and % 100 leaves month 3.
    return date / 100 % 100;
}

int32_t Day(int32_t date)
{
    return date % 100;
}
} // namespace

ReadingColumnLayout ReadingColumnLayoutOf(int column)
{
    // A column outside 0 to 7 throws std::out_of_range; a negative one becomes a huge size_t and
    // throws too.
    return Layouts.at(size_t(column));
}

QString ReadingColumnTitle(const CKvrDoc& document, int column)
{
    const ShownSettings shown = ShownSettingsOf(document);
    // Any other date order puts the day in column 2 and the month in column 3; the cell texts and
    // sort keys swap in the same way.
    const bool monthFirst = shown.Order == DateOrder::MonthDayYear;
    switch (column) {
    case 1: return Text(TextId::ColumnDayOfWeek);
    case 2: return Text(monthFirst ? TextId::ColumnMonth : TextId::ColumnDay);
    case 3: return Text(monthFirst ? TextId::ColumnDay : TextId::ColumnMonth);
    case 4: return Text(TextId::ColumnYear);
    case 5: return Text(shown.Clock == ClockFormat::AmPm ? TextId::ColumnAmPm : TextId::Column24Hour);
    case 6: return Text(shown.Unit == GlucoseUnit::MgdL ? TextId::UnitMgdl : TextId::UnitMmol);
    case 7: return Text(TextId::ColumnEvent);
    // Column 0 ends here too, so the number column has an empty title.
    default: return QString();
    }
}

QString ReadingCellText(const ShownReadings& shown, const ShownReading& reading, int column)
{
    const bool monthFirst = shown.Shown.Order == DateOrder::MonthDayYear;
    // The writers below fill this buffer and return the end of what they wrote, which gives Cell
    // its length.
    char text[TextFormRoom];
    switch (column) {
    // Numbers count from 0 and are shown from 1; widening before the addition keeps a 32-bit
    // maximum from wrapping to 0.
    case 0: return QString::number(uint64_t(reading.Number) + 1);
    case 1: return Cell(DayName(shown.MeterLanguage, reading.DayOfWeek));
    case 2:
        return Cell(text, monthFirst ? WriteMonthPart(text, reading.Date) : WriteDayPart(text, reading.Date));
    case 3:
        return Cell(text, monthFirst ? WriteDayPart(text, reading.Date) : WriteMonthPart(text, reading.Date));
    case 4: return Cell(text, WriteYearPart(text, reading.Date));
    case 5: return Cell(text, WriteTimeText(text, reading.Time, shown.Shown.Clock));
    case 6: return Cell(text, WriteShownValueText(text, reading, shown.Shown.Unit));
    case 7: {
        // "  [%u]  %s": the code in brackets and the event's name.
        std::string event = "  [" + std::to_string(reading.Event) + "]  ";
        event += EventName(reading.Event);
        return Cell(event);
    }
    default: return QString();
    }
}

QString ReadingCellText(const CKvrDoc& document, int column, ReadingIndex r)
{
    const ShownReadings shown = MakeShownHeader(document);
    return ReadingCellText(shown, ShownReadingOf(document, shown.Shown.Unit, r), column);
}

QString SpokenReadingValue(const ShownReadings& shown, const ShownReading& reading)
{
    // Decided before the target band is consulted, so an over-range reading is never spoken as
    // low, in target or high.
    if (reading.OverRange)
        return Text(TextId::SpokenValueOverRange);
    TextId text = TextId::SpokenValueInTarget;
    switch (MarkOf(reading, shown.Shown.Target)) {
    case ReadingMark::Low: text = TextId::SpokenValueLow; break;
    case ReadingMark::Target: text = TextId::SpokenValueInTarget; break;
    case ReadingMark::High: text = TextId::SpokenValueHigh; break;
    }
    const QString unit = Text(shown.Shown.Unit == GlucoseUnit::MgdL ? TextId::UnitMgdl : TextId::UnitMmol);
    // Both arguments go in one arg call, so the inserted value is not itself searched for place
    // markers.
    return Text(text).arg(ReadingCellText(shown, reading, 6).trimmed(), unit);
}

QString SpokenReadingValue(const CKvrDoc& document, ReadingIndex r)
{
    const ShownReadings shown = MakeShownHeader(document);
    return SpokenReadingValue(shown, ShownReadingOf(document, shown.Shown.Unit, r));
}

int64_t ReadingSortKey(const CKvrDoc& document, int column, ReadingIndex r)
{
    // A lambda, so the settings are fetched just for columns 2 and 3, not for each key of the
    // other columns.
    const auto monthFirst = [&document] { return ShownSettingsOf(document).Order == DateOrder::MonthDayYear; };
    switch (column) {
    case 1: return document.GetDayOfWeek(r);
    case 2: return monthFirst() ? Month(document.GetDate(r)) : Day(document.GetDate(r));
    case 3: return monthFirst() ? Day(document.GetDate(r)) : Month(document.GetDate(r));
    case 4: return document.GetDate(r) / 10000;
    case 5: return document.GetTime(r);
    case 6: {
        const GlucoseUnit stored = GlucoseUnitOf(document.GetStorageUnit());
        // The stored unit is passed as both source and shown unit, which keeps the key independent
        // of the unit on display.
        const ShownValue value = ShownValueOf(document.GetValue(r), stored, stored);
        // The over-range key is 4294967296, one above the largest 32-bit value, and needs the
        // 64-bit type to hold it.
        return value.OverRange ? int64_t(std::numeric_limits<uint32_t>::max()) + 1 : int64_t(value.Value);
    }
    case 7: return document.GetEvent(r);
    default: return r;
    }
}
