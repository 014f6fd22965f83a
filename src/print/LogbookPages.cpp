/*
 * Turns a logbook's texts into one flat run of numbered lines and cuts that run into pages.
 * LogbookPrintLines builds the run once in the constructor. Begin then measures the device and
 * fixes the font, line height and lines per page, from which PrintPage lays out any single page,
 * so Begin has to come first and on the same device.
 */
#include "print/LogbookPages.h"

#include <algorithm>

#include <QPaintDevice>

#include "document/Logbook.h"
#include "framework/PageDrawing.h"
#include "framework/PdfPages.h"
#include "framework/Text.h"
#include "framework/Windows1252.h"

namespace {
constexpr int PageMarginLines = 7;

QString Line(const std::string& bytes)
{
    return FromWindows1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// Where line g goes, in lines from the top, on a page whose first line is f;
// -1 for the two empty lines after the header.
int RowOf(int g, int f)
{
    if (g < LogbookHeaderLineNumber)
        return g - f + 2;
    if (g < LogbookHeaderLineNumber + 2)
        return g - f + 5;
    if (g < LogbookFirstDayLineNumber)
        return -1;
    return g - f + 3;
}
} // namespace

std::vector<QString> LogbookPrintLines(const LogbookText& logbook)
{
    std::vector<QString> lines;
    for (const std::string& line : logbook.Statistics)
        lines.push_back(Line(line));
    // Pads a short report with empty lines, or cuts a long one, so that the header gets number 19,
    // on which RowOf relies.
    lines.resize(LogbookHeaderLineNumber); // the report has 19 lines whatever it holds
    lines.push_back(Line(logbook.Header));
    lines.push_back(Line(logbook.Dashes));
    lines.resize(LogbookFirstDayLineNumber);
    for (const std::vector<std::string>& day : logbook.Days) {
        for (const std::string& line : day)
            lines.push_back(Line(line));
        lines.push_back(Line(logbook.Dashes));
    }
    return lines;
}

int LogbookLinesPerPage(int printableHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 1;
    // 6000 units at 100 a line give (6000 - 700) / 100 = 53 lines.
    return std::max(0, (printableHeight - PageMarginLines * lineHeight) / lineHeight);
}

int LogbookPageCount(int lineCount, int linesPerPage)
{
    if (linesPerPage < 1)
        return 0;
    // Rounds up: 120 lines at 53 a page give 172 / 53 = 3 pages.
    return std::max(1, (lineCount + linesPerPage - 1) / linesPerPage);
}

PageLayout LogbookPageLayout(const std::vector<QString>& lines, int page, int linesPerPage, int lineHeight,
                             const PageFont& font)
{
    PageLayout layout;
    layout.Fonts = {font};
    if (linesPerPage < 1)
        return layout;
    const int first = (page - 1) * linesPerPage;
    const int end = std::min(int(lines.size()), first + linesPerPage);
    for (int g = std::max(first, 0); g < end; ++g) {
        const int row = RowOf(g, first);
        if (row < 0 || lines[size_t(g)].isEmpty())
            continue;
        layout.Texts.push_back({LogbookLeft, row * lineHeight, lines[size_t(g)]});
    }
    return layout;
}

PageFont LogbookPrintFont(const QPaintDevice& device)
{
    // Points to device pixels, rounded down: 600 dpi gives 83.
    return {QStringLiteral("Courier New"), device.logicalDpiY() * 10 / 72, false};
}

void NameLogbookPages(PagedDocument& pages, const QString& title)
{
    pages.SetName(Text(TextId::LogbookJobName).arg(title));
    pages.SetFileName(PdfFileNameFor(title, Text(TextId::LogbookFileSuffix)));
}

LogbookPages::LogbookPages(const LogbookText& logbook) : m_lines(LogbookPrintLines(logbook))
{
}

int LogbookPages::Begin(QPaintDevice& device)
{
    m_font = LogbookPrintFont(device);
    // The :: is needed because the member LineHeight() hides the free function.
    m_lineHeight = std::max(1, ::LineHeight(m_font, device));
    m_linesPerPage = LogbookLinesPerPage(PrintableArea(device).Height, m_lineHeight);
    return LogbookPageCount(int(m_lines.size()), m_linesPerPage);
}

void LogbookPages::PrintPage(QPainter& painter, int page)
{
    DrawPageLayout(painter, LogbookPageLayout(m_lines, page, m_linesPerPage, m_lineHeight, m_font));
}
