#pragma once
#include <vector>

#include <QString>

#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/PageLayout.h"
#include "framework/PagedDocument.h"

// What the page's header says besides the figures.
struct SummaryHeader {
    QString Name; // "Last, First"
    QString SerialNumber;
    int32_t MadeDate = 0; // YYYYMMDD, the day the report is made
    DateOrder Order = DateOrder::DayMonthYear;
    ClockFormat Clock = ClockFormat::TwentyFourHour;
};
SummaryHeader SummaryHeaderOf(const ShownReadings& readings, int32_t madeDate);

// The fonts of the page, all fixed pitch so that columns line up: the title,
// the body (its bold form for headings) and the small print of the plot.
enum SummaryFont { SummaryTitleFont = 0, SummaryBodyFont = 1, SummaryHeadingFont = 2, SummarySmallFont = 3 };
std::vector<PageFont> SummaryFonts(int dpi);

struct SummaryFontMetrics {
    int LineHeight = 0;
    int CharWidth = 0;
};

// The page's measured numbers: the printable area, and the line height and
// character width of each font of SummaryFonts on the device.
struct SummaryPageMetrics {
    int Width = 0;
    int Height = 0;
    int Dpi = 0;
    std::vector<SummaryFontMetrics> Fonts;
};

// The one page of the summary. `fits` (when given) tells whether the page
// has room for it: the columns of its figures side by side, and its parts
// one under the other with a plot of at least four lines.
PageLayout LayoutSummaryPage(const SummaryFigures& figures, const SummaryHeader& header,
                             const SummaryPageMetrics& metrics, bool* fits = nullptr);
inline constexpr int SummaryMinimumColumns = 88;

// Names the summary after the document's title: the job "readings.kvr
// summary", the PDF file "readings-summary.pdf".
void NameSummaryPage(PagedDocument& summary, const QString& title);

// The summary as a print job: one page, laid out afresh for each device;
// none on a page too small for it.
class SummaryDocument : public PagedDocument
{
public:
    SummaryDocument(SummaryFigures figures, SummaryHeader header);
    int Begin(QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;

    const PageLayout& Layout() const { return m_layout; }

private:
    SummaryFigures m_figures;
    SummaryHeader m_header;
    PageLayout m_layout;
};
