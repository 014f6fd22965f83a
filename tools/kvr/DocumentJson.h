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
