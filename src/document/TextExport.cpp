/*
 * Builds the text export in memory as one byte array: report lines, column header, dashes, then
 * the reading lines. The document overload first turns the listed rows into ShownReadings and
 * hands them to the other one, which does the writing.
 */
#include "document/TextExport.h"

#include <string>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ReadingLine.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/Windows1252.h"
#include "resources/StringTable.h"

namespace {
constexpr char LineBreak[] = "\r\n";
// A reading line and its line break, as most of them run.
constexpr qsizetype TypicalLine = 84;
} // namespace

QByteArray BuildTextExport(const ShownReadings& rows, const StatisticsResult& allReadings)
{
    QByteArray bytes;
    // Only a size hint: 1000 readings reserve 84,000 bytes plus 2048 for the report, header and
    // dashes. A longer text still fits, as append grows the array.
    bytes.reserve(qsizetype(rows.Readings.size()) * TypicalLine + 2048);
    for (int n = 0; n < StatisticsLineCount; ++n) {
        bytes.append(ToWindows1252(FormatStatisticsLine(rows, n, allReadings)));
        bytes.append(LineBreak);
    }

    // The header starts with an empty line and a blank and ends with its own line break.
    const bool monthFirst = rows.Shown.Order == DateOrder::MonthDayYear;
    const bool mgdl = rows.Shown.Unit == GlucoseUnit::MgdL;
    const std::string header =
        PrintfText(LoadText(TextId::ReadingColumnHeader).data(), "\r\n ",
                   LoadText(monthFirst ? TextId::DateCaptionMdyyyy : TextId::DateCaptionDmyyyy).data(),
                   LoadText(mgdl ? TextId::UnitMgdl : TextId::UnitMmol).data(), LineBreak);
    bytes.append(header.data(), qsizetype(header.size()));
    bytes.append(QByteArray(80, '-'));
    bytes.append(LineBreak);

    // The two extra bytes hold the CR and LF put at the end pointer. The length is taken from that
    // pointer, so no terminating zero is needed.
    char line[ReadingLineRoom + 2];
    for (const ShownReading& reading : rows.Readings) {
        char* end = WriteReadingLine(line, rows, reading);
        *end++ = '\r';
        *end++ = '\n';
        bytes.append(line, qsizetype(end - line));
    }
    return bytes;
}

QByteArray BuildTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                           const StatisticsResult& allReadings)
{
    return BuildTextExport(MakeShownReadings(document, rows), allReadings);
}
