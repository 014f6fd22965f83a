#pragma once
#include <vector>

#include <QByteArray>

#include "document/ReadingSelection.h"

class CKvrDoc;
struct StatisticsResult;

// The text export: the 19 report lines (with `allReadings`, the statistics
// of every reading), the column header, a line of 80 dashes, then one line
// per row in the list's order `rows`. 8-bit text, CR LF line ends.
QByteArray BuildTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                           const StatisticsResult& allReadings);
