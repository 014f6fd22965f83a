#pragma once
#include <cstdint>

#include <QString>
#include <Qt>

#include "document/ReadingSelection.h"

class CKvrDoc;
struct ShownReading;
struct ShownReadings;

// The eight columns of the readings list: number, day of week, the date in
// three columns, time, value, event.
inline constexpr int ReadingColumnCount = 8;
inline constexpr int ReadingValueColumn = 6;

struct ReadingColumnLayout {
    Qt::Alignment Alignment;
    int WidthInChars; // in average character widths of the list's font
};

ReadingColumnLayout ReadingColumnLayoutOf(int column);

// The column's title in the document's shown settings ("Month" or "Day",
// "AM/PM" or "24hr.", "mg/dL" or "mmol/L").
QString ReadingColumnTitle(const CKvrDoc& document, int column);

// The text of a reading in a column, in the shown settings of `shown`
// (whose own readings play no part). An over-range value reads "HIGH".
QString ReadingCellText(const ShownReadings& shown, const ShownReading& reading, int column);
// The same for reading r of the document, with its shown settings now.
QString ReadingCellText(const CKvrDoc& document, int column, ReadingIndex r);

// What a screen reader says of a reading's value: the value, its unit and
// where it lies against the target band ("120.0 mg/dL, high"), or that it
// was over the meter's range. The painted mark says the same.
QString SpokenReadingValue(const ShownReadings& shown, const ShownReading& reading);
QString SpokenReadingValue(const CKvrDoc& document, ReadingIndex r);

// What a click on the column's header sorts by. Month and day compare only
// that part of the date; the value compares as stored (the order is the
// same in either unit), over-range readings above every value.
int64_t ReadingSortKey(const CKvrDoc& document, int column, ReadingIndex r);
