/*
 * Turns a snapshot of readings into the bytes of a CSV file. The document overload first takes a
 * snapshot, oldest reading first, and hands it to the snapshot overload, which writes the header
 * and then one line per reading. Numbers go through a small stack buffer, while the unit and event
 * name are quoted beforehand, so the loop only appends finished pieces.
 */
#include "document/PlainCsvExport.h"

#include <array>

#include "document/IsoDateTime.h"
#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "framework/Windows1252.h"
#include "model/EventNames.h"
#include "model/TextForms.h"
#include "resources/StringTable.h"

namespace {

// The column names are what tools select by; they are never translated.
constexpr std::string_view HeaderLine = "date_time,value,unit,event_code,event_name,over_range\n";

// A line as most of them run.
constexpr qsizetype TypicalLine = 48;

using EventFields = std::array<std::string, 256>;

// The event names as UTF-8 CSV fields, made once: the table is 8-bit text.
const EventFields& EventNameFields()
{
    // Built on the first call and shared from then on; the initialisation of a local static is
    // thread-safe.
    static const EventFields fields = [] {
        EventFields made;
        for (int event = 0; event < int(made.size()); ++event) {
            const std::string_view name = EventName(event);
            const QByteArray utf8 = FromWindows1252(QByteArrayView(name.data(), qsizetype(name.size()))).toUtf8();
            made[size_t(event)] = CsvField(std::string_view(utf8.constData(), size_t(utf8.size())));
        }
        return made;
    }();
    return fields;
}

// Value is in the shown unit, with mmol/L in tenths: 55 gives 55 / 10 = 5, the point, then 55 % 10
// = 5, so "5.5". The point is written by hand and so follows no locale.
char* WriteValue(char* out, uint32_t value, GlucoseUnit unit)
{
    if (unit == GlucoseUnit::MgdL)
        return WriteDecimal(out, value, 0);
    out = WriteDecimal(out, value / 10, 0);
    *out++ = '.';
    return WriteDecimal(out, value % 10, 0);
}

void AppendText(QByteArray& bytes, std::string_view text)
{
    bytes.append(text.data(), qsizetype(text.size()));
}

} // namespace

std::string CsvField(std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

QByteArray BuildPlainCsvExport(const ShownReadings& readings)
{
    const GlucoseUnit unit = readings.Shown.Unit;
    // Carries the commas on both sides, so the loop adds none around the unit.
    const std::string unitField =
        ',' + CsvField(LoadText(unit == GlucoseUnit::MgdL ? TextId::UnitMgdl : TextId::UnitMmol)) + ',';
    const EventFields& eventNames = EventNameFields();

    QByteArray bytes;
    bytes.reserve(qsizetype(HeaderLine.size()) + qsizetype(readings.Readings.size()) * TypicalLine);
    AppendText(bytes, HeaderLine);
    char numbers[3 * TextFormRoom];
    for (const ShownReading& reading : readings.Readings) {
        char* out = WriteIsoDateTime(numbers, reading.Date, reading.Time);
        *out++ = ',';
        out = WriteValue(out, reading.Value, unit);
        bytes.append(numbers, qsizetype(out - numbers));
        AppendText(bytes, unitField);
        // The buffer is reused from its start; its earlier content is already in bytes.
        out = WriteDecimal(numbers, reading.Event, 0);
        *out++ = ',';
        bytes.append(numbers, qsizetype(out - numbers));
        // Event is a uint8_t, so it cannot index past the 256 fields.
        AppendText(bytes, eventNames[reading.Event]);
        AppendText(bytes, reading.OverRange ? ",1\n" : ",0\n");
    }
    return bytes;
}

QByteArray BuildPlainCsvExport(const CKvrDoc& document)
{
    return BuildPlainCsvExport(MakeShownReadingsOldestFirst(document));
}
