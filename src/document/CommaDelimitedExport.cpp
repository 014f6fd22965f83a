#include "document/CommaDelimitedExport.h"

#include <algorithm>

#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "model/TextForms.h"

namespace {
// Room for the longest record: five numbers of up to eleven characters,
// the value text, the brackets, commas and line break.
constexpr int RecordRoom = 96;
// A record as most of them run.
constexpr qsizetype TypicalRecord = 32;

// "\r\n[%d,%ld,%4.d,%s,%d,%2d]" with every blank turned into "0".
char* WriteRecord(char* out, const ShownReading& reading, GlucoseUnit unit)
{
    char* const start = out;
    *out++ = '\r';
    *out++ = '\n';
    *out++ = '[';
    out = WriteDecimal(out, reading.DayOfWeek, 0);
    *out++ = ',';
    out = WriteDecimal(out, reading.Date, 0);
    *out++ = ',';
    // "%4.d" writes nothing for midnight: four blanks, which become 0000.
    if (reading.Time == 0)
        out = std::fill_n(out, 4, ' ');
    else
        out = WriteDecimal(out, reading.Time, 4);
    *out++ = ',';
    out = WriteValueText(out, reading.OverRange ? 0 : reading.Value, unit);
    *out++ = ',';
    *out++ = unit == GlucoseUnit::MgdL ? '0' : '1';
    *out++ = ',';
    out = WriteDecimal(out, reading.Event, 2);
    *out++ = ']';
    std::replace(start, out, ' ', '0');
    return out;
}
} // namespace

QByteArray BuildCommaDelimitedExport(const ShownReadings& readings)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(readings.Readings.size()) * TypicalRecord);
    char record[RecordRoom];
    for (const ShownReading& reading : readings.Readings)
        bytes.append(record, qsizetype(WriteRecord(record, reading, readings.Shown.Unit) - record));
    return bytes;
}

QByteArray BuildCommaDelimitedExport(const CKvrDoc& document, CommaExportOrder order)
{
    return BuildCommaDelimitedExport(order == CommaExportOrder::NewestFirst ? MakeShownReadings(document)
                                                                            : MakeShownReadingsOldestFirst(document));
}
