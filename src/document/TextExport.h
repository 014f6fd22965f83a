#pragma once
#include <vector>

#include <QByteArray>

#include "document/ReadingSelection.h"

class CKvrDoc;
struct ShownReadings;
struct StatisticsResult;

// The text export: the 19 report lines (with `allReadings`, the statistics
// of every reading), the column header, a line of 80 dashes, then one line
// per reading of `rows` in its order (the list's). 8-bit text, CR LF line ends.
QByteArray BuildTextExport(const ShownReadings& rows, const StatisticsResult& allReadings);
QByteArray BuildTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                           const StatisticsResult& allReadings);
