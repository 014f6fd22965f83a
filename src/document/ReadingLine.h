#pragma once
#include <QString>

#include "document/ReadingSelection.h"

class CKvrDoc;

// The one-line text of reading r in the shown settings, shared by the text
// export, the readings print and the clipboard copy:
// "  1      SUN   04-13-1999   AM  9:30   120.0      2 )  Pre Breakfast".
// The number is the reading's own, whatever row of the list shows it.
QString FormatReadingLine(const CKvrDoc& document, ReadingIndex r);
