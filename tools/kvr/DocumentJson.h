#pragma once
#include <QByteArray>

class CKvrDoc;

// Every field of a readings document as one JSON object, keys in the order
// of the file, texts as UTF-8, readings as [DayOfWeek, Date, Time, Value,
// Event] from reading 0. Written by hand: a JSON library would sort the keys.
QByteArray DocumentToJson(const CKvrDoc& document);

class CGraphDoc;

// Every field of a graph document as one JSON object, keys = field names in
// the order of the document, arrays of numbers as arrays; the time ranges and
// glucose bands as [start, end] and [low, high] pairs.
QByteArray GraphToJson(const CGraphDoc& graph);

struct ShownReadings;
struct StatisticsOutcome;

// The statistics report as one JSON object, keys in the report's order: the
// document's facts and counts from `header` (its readings are not looked at)
// and the figures of `statistics` in the shown unit, which is named. Over-range
// readings count at the meter's limit, and a figure that is one says so.
// Figures with no readings behind them, and a median that was not computed,
// are null; a clock the document does not have (date 0) is null.
QByteArray StatisticsToJson(const ShownReadings& header, const StatisticsOutcome& statistics);
