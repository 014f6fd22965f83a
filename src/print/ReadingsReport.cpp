#include "print/ReadingsReport.h"

#include <algorithm>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ReadingLine.h"
#include "framework/Windows1252.h"
#include "resources/StringTable.h"

namespace {
// Lines above the report's first line on every page: the page header, its
// rule and the gap below it; with the bottom margin, seven lines in all.
constexpr int BodyTopLine = 5;
constexpr int PageMarginLines = 7;

constexpr uint32_t ColumnHeaderLine = 19;
constexpr uint32_t RuleLine = 20;

// Halves towards minus infinity, where plain division goes towards zero: 3 gives 1, -3 gives -2.
// The value is negative when the ruler is wider than the page.
int FloorHalf(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

QString ColumnHeader(const ShownReadings& rows)
{
    const bool monthFirst = rows.Shown.Order == DateOrder::MonthDayYear;
    const bool mgdl = rows.Shown.Unit == GlucoseUnit::MgdL;
    const std::string header =
        PrintfText(LoadText(TextId::ReadingColumnHeader).data(), " ",
                   LoadText(monthFirst ? TextId::DateCaptionMdyyyy : TextId::DateCaptionDmyyyy).data(),
                   LoadText(mgdl ? TextId::UnitMgdl : TextId::UnitMmol).data(), " ");
    return FromWindows1252(QByteArrayView(header.data(), qsizetype(header.size())));
}

uint32_t PrintedReadingCount(const ReadingsReport& report, PrintChoice choice)
{
    if (choice == PrintChoice::AllReadings)
        return uint32_t(report.Rows.Readings.size());
    return uint32_t(std::count(report.Selected.begin(), report.Selected.end(), true));
}

// A row without a flag counts as not selected.
bool IsSelected(const ReadingsReport& report, size_t row)
{
    return row < report.Selected.size() && report.Selected[row];
}

// Walks the rows once and notes, for each page, the row of the last selected reading printed
// before it. With 30 lines a page, page 1 (from 0) follows 30 - 22 = 8 readings, so its entry is
// the row of the eighth selected one. With 10 lines a page, pages 1 and 2 still begin in the
// header block and keep -1.
std::vector<int32_t> BuildPageStartTable(const ReadingsReport& report, const ReadingsPrintPlan& plan)
{
    std::vector<int32_t> table(size_t(plan.PageCount), -1);
    // Page p (from 0) starts after the first p × lines-per-page − 22
    // readings; pages that begin inside the header block start at -1.
    auto readingsBefore = [&plan](size_t page) {
        // Taken in 64 bits so that the product cannot wrap.
        const uint64_t lines = uint64_t(page) * plan.LinesPerPage;
        return lines > HeaderBlockLines ? lines - HeaderBlockLines : 0;
    };
    size_t page = 1;
    while (page < table.size() && readingsBefore(page) == 0)
        ++page;
    uint64_t seen = 0;
    for (size_t row = 0; row < report.Rows.Readings.size() && page < table.size(); ++row) {
        if (!IsSelected(report, row))
            continue;
        ++seen;
        while (page < table.size() && readingsBefore(page) == seen)
            table[page++] = int32_t(row);
    }
    return table;
}
} // namespace

ReadingsReport MakeReadingsReport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                                  const std::vector<bool>& selected)
{
    ReadingsReport report;
    report.Title = document.GetTitle();
    report.Rows = MakeShownReadings(document, rows);
    report.Selected = selected;
    // Makes the flags match the rows one to one; rows without a flag become unselected.
    report.Selected.resize(rows.size(), false);
    // The print goes on without a median when there is no room for it.
    report.AllReadings = ComputeStatistics(document, StatisticsMode::AllReadings).Result;
    return report;
}

std::optional<PrintChoice> PrintChoiceOf(int32_t setting)
{
    if (setting == 2)
        return std::nullopt;
    return setting == 1 ? PrintChoice::SelectedReadings : PrintChoice::AllReadings;
}

PageFont ReadingsPrintFont(int dpiY)
{
    return PageFont{QStringLiteral("Courier New"), dpiY * 10 / 72, false};
}

ReadingsPrintPlan PlanReadingsPrint(const ReadingsReport& report, PrintChoice choice, const ReportMetrics& metrics)
{
    ReadingsPrintPlan plan;
    plan.Choice = choice;
    // At least 1, because it is the divisor below.
    plan.LineHeight = std::max(metrics.LineHeight, 1);
    plan.RulerWidth = metrics.RulerWidth;
    plan.TotalLines = HeaderBlockLines + PrintedReadingCount(report, choice);
    // A height of 3000 with 50 a line gives (3000 - 350) / 50 = 53 lines. With 100 readings the
    // total is 122 lines, so 174 / 53 = 3 pages.
    const int lines = (metrics.PrintableHeight - PageMarginLines * plan.LineHeight) / plan.LineHeight;
    plan.LinesPerPage = uint32_t(std::max(lines, 1));
    // A page without room for one line below its header prints nothing
    // (blank pages, one a line, were all it could give).
    plan.PageCount = lines < 1 ? 0 : int((plan.TotalLines + plan.LinesPerPage - 1) / plan.LinesPerPage);
    plan.LeftMargin = FloorHalf(metrics.PrintableWidth - metrics.RulerWidth);
    // Comes last because the table is built from PageCount and LinesPerPage.
    if (choice == PrintChoice::SelectedReadings)
        plan.PageStartTable = BuildPageStartTable(report, plan);
    return plan;
}

QString ReportPageHeader(const QString& title, int page)
{
    const QString pageText = QString::fromStdString(PrintfText(LoadText(TextId::PrintPageNumber).data(), page));
    if (title.size() + pageText.size() <= ReportWidthInChars)
        return title + QString(ReportWidthInChars - title.size() - pageText.size(), u' ') + pageText;
    // A longer title would push the page number off the page: it is cut,
    // and a blank keeps it apart from the page number.
    const QString ellipsis = QStringLiteral("...");
    // A page text of 6 characters leaves 81 - 6 - 1 - 3 = 71 for the title.
    QString cut = title.left(std::max<qsizetype>(ReportWidthInChars - pageText.size() - 1 - ellipsis.size(), 0));
    // The cut may fall between the two halves of a surrogate pair; the lone first half is dropped.
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut + ellipsis + u' ' + pageText;
}

PageLayout LayoutReadingsPage(const ReadingsReport& report, const ReadingsPrintPlan& plan, const PageFont& font,
                              int page)
{
    PageLayout layout;
    layout.Fonts = {font};
    const int lh = plan.LineHeight;
    const int left = plan.LeftMargin;
    const int right = plan.LeftMargin + plan.RulerWidth;
    layout.Texts.push_back({left, 2 * lh, ReportPageHeader(report.Title, page)});
    const int headerRuleY = 2 * lh + 3 * lh / 2;
    layout.Lines.push_back({left, headerRuleY, right, headerRuleY});
    // A page outside the plan gets just its header and rule; the arithmetic below needs a page
    // from 1 up.
    if (page < 1 || page > plan.PageCount)
        return layout;

    const uint32_t first = uint32_t(page - 1) * plan.LinesPerPage;
    const uint32_t last = std::min(plan.TotalLines - 1, first + plan.LinesPerPage - 1);
    // The subtraction is unsigned, so a line must not come before the page's first.
    auto yOf = [&](uint32_t line) { return int(line - first + BodyTopLine) * lh; };

    // Does nothing on a page that begins after the header block.
    for (uint32_t i = first; i <= std::min(last, HeaderBlockLines - 1); ++i) {
        QString text;
        if (i < uint32_t(StatisticsLineCount))
            text = FormatStatisticsLine(report.Rows, int(i), report.AllReadings);
        else if (i == ColumnHeaderLine)
            text = ColumnHeader(report.Rows);
        else if (i == RuleLine)
            layout.Lines.push_back({left, yOf(RuleLine + 1), right, yOf(RuleLine + 1)});
        if (!text.isEmpty())
            layout.Texts.push_back({left, yOf(i), text});
    }
    if (last < HeaderBlockLines)
        return layout;

    const std::vector<ShownReading>& rows = report.Rows.Readings;
    size_t row = 0;
    if (plan.Choice == PrintChoice::AllReadings)
        row = std::max(first, HeaderBlockLines) - HeaderBlockLines;
    else if (size_t(page - 1) < plan.PageStartTable.size())
        row = size_t(plan.PageStartTable[size_t(page - 1)] + 1);
    for (uint32_t i = std::max(first, HeaderBlockLines); i <= last; ++i, ++row) {
        if (plan.Choice == PrintChoice::SelectedReadings) {
            // Skipping moves the row but not the line, so the printed readings stand without gaps.
            while (row < rows.size() && !IsSelected(report, row))
                ++row;
        }
        if (row >= rows.size())
            break;
        const QString text = FormatReadingLine(report.Rows, rows[row]);
        if (!text.isEmpty())
            layout.Texts.push_back({left, yOf(i), text});
    }
    return layout;
}
