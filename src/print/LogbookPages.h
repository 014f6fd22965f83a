#pragma once
#include <vector>

#include <QString>

#include "framework/PageLayout.h"
#include "framework/PagedDocument.h"

struct LogbookText;
class QPaintDevice;

// The logbook's lines as the print numbers them: 0 to 18 the statistics
// report, 19 the header, 20 a dash line, 21 and 22 empty, then from 23 on
// each day's lines followed by a dash line.
inline constexpr int LogbookHeaderLineNumber = 19;
inline constexpr int LogbookFirstDayLineNumber = 23;
std::vector<QString> LogbookPrintLines(const LogbookText& logbook);

// Seven lines of the page stay free around the logbook's lines; 0 for a
// page without room for one more.
int LogbookLinesPerPage(int printableHeight, int lineHeight);
// At least one page, for the report of a document without readings; none
// when a page holds no line (nothing is printed).
int LogbookPageCount(int lineCount, int linesPerPage);

// Page `page` (from 1): its lines left-aligned at x = 20, each at its
// line's height in multiples of `lineHeight`: a report line 2 lines below
// its number on the page, the header and its dash line 5, a day's line 3.
// Empty lines draw nothing.
inline constexpr int LogbookLeft = 20;
PageLayout LogbookPageLayout(const std::vector<QString>& lines, int page, int linesPerPage, int lineHeight,
                             const PageFont& font);

// 10-point Courier New: the cells are counted in characters, so only a
// fixed-pitch font keeps the columns under each other.
PageFont LogbookPrintFont(const QPaintDevice& device);

// Names the logbook's pages after the document's title: the job
// "readings.kvr logbook", the PDF file "readings-logbook.pdf".
void NameLogbookPages(PagedDocument& pages, const QString& title);

// The logbook as the print service prints it, measured on its device.
class LogbookPages : public PagedDocument
{
public:
    explicit LogbookPages(const LogbookText& logbook);

    int Begin(QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;

    int LineHeight() const { return m_lineHeight; }
    int LinesPerPage() const { return m_linesPerPage; }

private:
    std::vector<QString> m_lines;
    PageFont m_font;
    int m_lineHeight = 1;
    int m_linesPerPage = 1;
};
