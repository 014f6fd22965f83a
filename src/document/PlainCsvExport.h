#pragma once
#include <string>
#include <string_view>

#include <QByteArray>

class CKvrDoc;
struct ShownReadings;

// A CSV file that spreadsheets and data tools read without help: a header
// line, then one reading a line, such as
//   date_time,value,unit,event_code,event_name,over_range
//   2000-03-15T09:05,5.5,mmol/L,1,Fasting,0
// The local date-time in ISO 8601, the value in the shown unit (whole mg/dL,
// or mmol/L with one decimal); UTF-8 without a byte order mark, RFC 4180
// quoting, a line feed after every line.
//
// An over-range reading carries the meter's limit (600 or 33.3) and
// over_range 1: a tool that knows nothing of the flag still sorts, counts
// and plots it above every band, as the statistics count it, and the value
// column stays numeric. The meter marks suspect readings only in a count,
// not per reading, so there is no column for them.
QByteArray BuildPlainCsvExport(const ShownReadings& readings); // in their order
// Every reading of the document, the oldest first.
QByteArray BuildPlainCsvExport(const CKvrDoc& document);

// `field` as one CSV field: in quotes, inner quotes doubled, when it holds a
// comma, a quote, a carriage return or a line feed; as it is otherwise.
std::string CsvField(std::string_view field);
