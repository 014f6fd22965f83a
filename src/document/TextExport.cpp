#include "document/TextExport.h"

#include <string>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ReadingLine.h"
#include "document/Statistics.h"
#include "framework/Windows1252.h"
#include "resources/StringTable.h"

namespace {
constexpr char LineBreak[] = "\r\n";

void AppendLine(QByteArray& bytes, const QString& line)
{
    bytes.append(ToWindows1252(line));
    bytes.append(LineBreak);
}
} // namespace

QByteArray BuildTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                           const StatisticsResult& allReadings)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(rows.size()) * 84 + 2048);
    for (int n = 0; n < StatisticsLineCount; ++n)
        AppendLine(bytes, FormatStatisticsLine(document, n, allReadings));

    // The header starts with an empty line and a blank and ends with its own line break.
    const int dateCaption = document.GetShownDateOrder() == 1 ? TextId::DateCaptionMdyyyy : TextId::DateCaptionDmyyyy;
    const int unitName = document.GetShownUnit() == 1 ? TextId::UnitMgdl : TextId::UnitMmol;
    const std::string header = PrintfText(LoadText(TextId::ReadingColumnHeader).data(), "\r\n ",
                                          LoadText(dateCaption).data(), LoadText(unitName).data(), LineBreak);
    bytes.append(header.data(), qsizetype(header.size()));
    bytes.append(QByteArray(80, '-'));
    bytes.append(LineBreak);

    for (ReadingIndex r : rows)
        AppendLine(bytes, FormatReadingLine(document, r));
    return bytes;
}
