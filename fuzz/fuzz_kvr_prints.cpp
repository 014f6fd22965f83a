// Any bytes that load as a .kvr file, through the pages of its three prints:
// the summary, the readings print and the logbook, laid out at fixed page
// and font metrics (no device, so each input stays cheap). Whatever values
// the file holds, no page may hold more items than its lines and readings
// give, nothing may leave the page, and the page number stays whole.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "FuzzShowing.h"
#include "FuzzTarget.h"
#include "document/KvrDoc.h"
#include "document/Logbook.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "document/SummaryFigures.h"
#include "framework/DocumentFile.h"
#include "print/LogbookPages.h"
#include "print/ReadingsReport.h"
#include "print/SummaryPage.h"

namespace {
const LogbookRanges Ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// A4 with 15 mm margins at 1200 dpi, and the fonts measured there.
const SummaryPageMetrics SummaryA4{8504, 12614, 1200, {{264, 140}, {170, 90}, {170, 90}, {132, 70}}};
// Report pages of 30 lines, so that a few hundred readings take pages.
constexpr int LineHeight = 200;
constexpr int PageHeight = (30 + 7) * LineHeight;
constexpr int PageWidth = 8504;

size_t ItemsOf(const PageLayout& layout)
{
    return layout.Texts.size() + layout.Lines.size() + layout.Rects.size() + layout.Dots.size();
}

bool Inside(int x1, int y1, int x2, int y2, int width, int height)
{
    return std::min(x1, x2) >= 0 && std::max(x1, x2) <= width && std::min(y1, y2) >= 0 && std::max(y1, y2) <= height;
}

void CheckSummary(const ShownReadings& shown)
{
    const SummaryFigures figures = ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), Ranges);
    bool fits = false;
    const PageLayout page = LayoutSummaryPage(figures, SummaryHeaderOf(shown, 20261222), SummaryA4, &fits);
    FuzzCheck(fits);
    // A page's worth of texts, rules and the plot's grid, plus a mark for
    // each reading of the period at most.
    FuzzCheck(ItemsOf(page) <= 400 + size_t(figures.ReadingCount));
    const int w = SummaryA4.Width;
    const int h = SummaryA4.Height;
    for (const PageLine& line : page.Lines)
        FuzzCheck(Inside(line.X1, line.Y1, line.X2, line.Y2, w, h));
    for (const PageRect& rect : page.Rects)
        FuzzCheck(rect.Width >= 0 && rect.Height >= 0 &&
                  Inside(rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height, w, h));
    for (const PageDot& dot : page.Dots)
        FuzzCheck(Inside(dot.X - dot.Radius, dot.Y - dot.Radius, dot.X + dot.Radius, dot.Y + dot.Radius, w, h));
    for (const PageText& text : page.Texts)
        FuzzCheck(text.Y >= 0 && text.Y + SummaryA4.Fonts.at(size_t(text.Font)).LineHeight <= h);
}

void CheckReadingsPrint(const CKvrDoc& document)
{
    std::vector<ReadingIndex> rows(document.GetReadingCount());
    std::vector<bool> selected(rows.size());
    for (ReadingIndex r = 0; r < rows.size(); ++r) {
        rows[r] = ReadingIndex(rows.size() - 1 - r);
        selected[r] = r % 3 == 0;
    }
    const ReadingsReport report = MakeReadingsReport(document, rows, selected);
    const PageFont font = ReadingsPrintFont(1200);
    for (PrintChoice choice : {PrintChoice::AllReadings, PrintChoice::SelectedReadings}) {
        const ReadingsPrintPlan plan =
            PlanReadingsPrint(report, choice, {LineHeight, PageWidth, PageHeight, PageWidth * 9 / 10});
        FuzzCheck(plan.LinesPerPage == 30);
        FuzzCheck(uint64_t(plan.PageCount) * plan.LinesPerPage >= plan.TotalLines &&
                  uint64_t(plan.PageCount - 1) * plan.LinesPerPage < plan.TotalLines);
        size_t readingLines = 0;
        for (int page = 1; page <= plan.PageCount; ++page) {
            const PageLayout layout = LayoutReadingsPage(report, plan, font, page);
            // The page header and its rule, the column header's rule, a text a line.
            FuzzCheck(layout.Texts.size() <= plan.LinesPerPage + 1 && layout.Lines.size() <= 2);
            const QString& header = layout.Texts.front().Text;
            FuzzCheck(header.size() <= ReportWidthInChars && header.endsWith(QStringLiteral("Page %1").arg(page)));
            for (const PageText& text : layout.Texts)
                FuzzCheck(text.Y >= 0 && text.Y + LineHeight <= PageHeight);
            readingLines += layout.Texts.size();
        }
        FuzzCheck(readingLines <= size_t(plan.PageCount) + plan.TotalLines);
    }
}

void CheckLogbookPages(const CKvrDoc& document)
{
    const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(document, Ranges, '\\'));
    const int perPage = LogbookLinesPerPage(PageHeight, LineHeight);
    FuzzCheck(perPage == 30);
    const int pages = LogbookPageCount(int(lines.size()), perPage);
    FuzzCheck(pages >= 1 && size_t(pages - 1) * size_t(perPage) < std::max<size_t>(lines.size(), 1));
    size_t texts = 0;
    for (int page = 1; page <= pages; ++page) {
        const PageLayout layout = LogbookPageLayout(lines, page, perPage, LineHeight, ReadingsPrintFont(1200));
        FuzzCheck(ItemsOf(layout) <= size_t(perPage));
        for (const PageText& text : layout.Texts)
            FuzzCheck(text.Y >= 0 && text.Y + LineHeight <= PageHeight);
        texts += layout.Texts.size();
    }
    FuzzCheck(texts <= lines.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Showing showings[] = {Showing(0), Showing(1), Showing(2)};
    for (Showing& showing : showings) {
        CKvrDoc document(showing.settings, showing.prompter);
        if (!LoadDocumentBytes(document, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))).Ok())
            return 0;
        document.SetTitle(QString(int(size % 120), u'T'));
        const ShownReadings shown = MakeShownReadings(document);
        if (!shown.Readings.empty())
            CheckSummary(shown);
        CheckReadingsPrint(document);
        CheckLogbookPages(document);
    }
    return 0;
}
