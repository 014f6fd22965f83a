#pragma once
#include <QString>

#include "document/ReadingSelection.h"

class CKvrDoc;
struct ShownReading;
struct ShownReadings;

// The one-line text of a reading in the shown settings, shared by the text
// export, the readings print and the clipboard copy:
// "  1      SUN   04-13-1999   AM  9:30   120.0      2 )  Pre Breakfast".
// The number is the reading's own, whatever row of the list shows it. The
// text is 8-bit (Windows-1252), without a line end.
//
// WriteReadingLine puts it at `out` (ReadingLineRoom characters of room)
// and returns its end, for the exports that write lines straight into bytes.
inline constexpr int ReadingLineRoom = 160;
char* WriteReadingLine(char* out, const ShownReadings& shown, const ShownReading& reading);
QString FormatReadingLine(const ShownReadings& shown, const ShownReading& reading);
QString FormatReadingLine(const CKvrDoc& document, ReadingIndex r);

// The clipboard's text: the line of every reading of `shown`, in its order,
// each ended by a bare line feed. Empty without readings.
QString FormatReadingLines(const ShownReadings& shown);
