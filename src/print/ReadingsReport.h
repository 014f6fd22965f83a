#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "document/ReadingSelection.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/PageLayout.h"

class CKvrDoc;

// The readings report: a page header with the title and page number on
// every page, then the statistics report, the column header and one line
// per printed reading, numbered as one run of lines over all pages.
//
// What the report prints from: the title, every row of the readings list
// in its order with its selection, and the figures of all readings (the
// statistics lines describe every reading whichever are printed).
struct ReadingsReport {
    QString Title;
    ShownReadings Rows;
    std::vector<bool> Selected; // one per row of Rows.Readings
    StatisticsResult AllReadings;
};

// The list's rows (top to bottom) and which of them are selected; the
// figures are computed over all readings as the document orders them.
ReadingsReport MakeReadingsReport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows,
                                  const std::vector<bool>& selected);

enum class PrintChoice { AllReadings = 0, SelectedReadings = 1 };

// The profile's print setting: 0 all, 1 selected; nothing for 2 (ask the
// user). Any other number prints all, the setting's default.
std::optional<PrintChoice> PrintChoiceOf(int32_t setting);

// The 10-point "Courier New" of the report, for a device of `dpiY`.
PageFont ReadingsPrintFont(int dpiY);
// Its width in the report font fixes the report's width; it is never printed.
inline constexpr char ReportRuler[] =
    "---------1---------2---------3---------4---------5---------6---------7---------8-";
inline constexpr int ReportWidthInChars = 81;
// Statistics report (0 to 18), column header (19), rule (20), blank (21).
inline constexpr uint32_t HeaderBlockLines = 22;

// What is measured on the print device, in its units.
struct ReportMetrics {
    int LineHeight = 0; // character height plus external leading
    int PrintableWidth = 0;
    int PrintableHeight = 0;
    int RulerWidth = 0;
};

// The state of one print or preview, planned from the device's numbers.
struct ReadingsPrintPlan {
    PrintChoice Choice = PrintChoice::AllReadings;
    int LineHeight = 1;
    int RulerWidth = 0;
    int LeftMargin = 0;
    uint32_t TotalLines = HeaderBlockLines;
    uint32_t LinesPerPage = 1;
    int PageCount = 1;
    // Selected mode: per page, the list row of the last selected reading
    // printed before it (-1: none yet), so that any page prints alone.
    std::vector<int32_t> PageStartTable;
};

// A page with room for fewer report lines than the header block prints it
// over several pages; one without room for a single line has no pages
// (PageCount 0: nothing is printed).
ReadingsPrintPlan PlanReadingsPrint(const ReadingsReport& report, PrintChoice choice, const ReportMetrics& metrics);

// The title, blanks up to 81 characters counting the page text, the page
// text. A title too long for that is cut with an ellipsis, so that the page
// text stays whole on the line.
QString ReportPageHeader(const QString& title, int page);

// Page `page` (1 to the plan's PageCount) in `font`.
PageLayout LayoutReadingsPage(const ReadingsReport& report, const ReadingsPrintPlan& plan, const PageFont& font,
                              int page);
