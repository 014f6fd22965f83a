#pragma once
#include <QByteArray>

class CKvrDoc;
struct ShownReadings;

// The reading order of a comma-delimited export; the list's sort plays no part.
enum class CommaExportOrder {
    NewestFirst = 0, // reading 0 first
    OldestFirst = 1, // reading ReadingCount - 1 first
};

// The file: one record per reading, each after a CR LF, such as
// "\r\n[2,19990413,0930,120.0,0,02]" (day, date, time, value, unit 0 for
// mg/dL or 1 for mmol/L, event). No line break at the end. Over-range
// readings keep the stored 0 ("000.0"), which other programs have always read.
QByteArray BuildCommaDelimitedExport(const ShownReadings& readings); // in their order
QByteArray BuildCommaDelimitedExport(const CKvrDoc& document, CommaExportOrder order);
