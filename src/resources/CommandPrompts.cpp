/*
 * Finds the prompt text id for a command number. The recent-file numbers are answered as a range,
 * and the others are looked up one by one in a constant table that pairs command numbers with text
 * ids, not with the texts themselves. Nothing is stored between calls, so lookups can come in any
 * order.
 */
#include "resources/CommandPrompts.h"

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

namespace {
struct PromptEntry {
    int Command;
    int Text;
};

// The order of the entries doesn't affect the result, because each command is listed once; if one
// were listed twice, the first entry would win. A command added to CommandId has no prompt until
// it gets an entry here.
constexpr PromptEntry kPrompts[] = {
    // The program's own commands
    {CommandId::FileNew, TextId::PromptNewDownload},
    {CommandId::FileSendMail, TextId::PromptSendMail},
    {CommandId::EditSelectAll, TextId::PromptSelectAll},
    {CommandId::ExportNewestFirst, TextId::PromptExportNewestFirst},
    {CommandId::ExportOldestFirst, TextId::PromptExportOldestFirst},
    {CommandId::ExportText, TextId::PromptExportText},
    {CommandId::ExportPlainCsv, TextId::PromptExportPlainCsv},
    {CommandId::ViewDownloadLog, TextId::PromptDownloadLog},
    {CommandId::SetMeterClock, TextId::PromptSetMeterClock},
    {CommandId::Properties, TextId::PromptProperties},
    {CommandId::MainChart, TextId::PromptMainChart},
    {CommandId::TargetChart, TextId::PromptTargetChart},
    {CommandId::DayOfWeekChart, TextId::PromptDayOfWeekChart},
    {CommandId::TimeRangeChart, TextId::PromptTimeRangeChart},
    {CommandId::TimeRanges, TextId::PromptTimeRanges},
    {CommandId::WebPage, TextId::PromptWebPage},
    {CommandId::XyScatterChart, TextId::PromptXyScatterChart},
    {CommandId::StackedBarChart, TextId::PromptStackedBarChart},
    {CommandId::SummaryReport, TextId::PromptSummaryReport},
    {CommandId::AddToHistory, TextId::PromptAddToHistory},
    {CommandId::OpenHistory, TextId::PromptOpenHistory},
    {CommandId::ChartData, TextId::PromptChartData},
    // The standard commands
    {CommandId::FileOpen, TextId::PromptOpen},
    {CommandId::FileClose, TextId::PromptClose},
    {CommandId::FileSave, TextId::PromptSave},
    {CommandId::FileSaveAs, TextId::PromptSaveAs},
    {CommandId::FilePrintSetup, TextId::PromptPrintSetup},
    {CommandId::FilePrint, TextId::PromptPrint},
    {CommandId::FilePrintPreview, TextId::PromptPrintPreview},
    {CommandId::AppExit, TextId::PromptExit},
    {CommandId::EditUndo, TextId::PromptUndo},
    {CommandId::EditCut, TextId::PromptCut},
    {CommandId::EditCopy, TextId::PromptCopy},
    {CommandId::EditPaste, TextId::PromptPaste},
    {CommandId::ViewToolbar, TextId::PromptToolbar},
    {CommandId::ViewStatusBar, TextId::PromptStatusBar},
    {CommandId::WindowNew, TextId::PromptNewWindow},
    {CommandId::WindowArrange, TextId::PromptArrange},
    {CommandId::WindowCascade, TextId::PromptCascade},
    {CommandId::WindowTile, TextId::PromptTile},
    {CommandId::HelpTopics, TextId::PromptHelpTopics},
    {CommandId::HelpAbout, TextId::PromptAbout},
};
} // namespace

int CommandPrompt(int command)
{
    // The recent-file numbers share one prompt and have no entries in kPrompts, so they are caught
    // before the search. Both ends count: 57616 and 57620 match, 57621 does not.
    if (command >= CommandId::RecentFileFirst && command <= CommandId::RecentFileLast)
        return TextId::PromptRecentFile;
    for (const PromptEntry& entry : kPrompts)
        if (entry.Command == command)
            return entry.Text;
    // LogbookExport, for example, has no entry and ends here.
    return 0;
}
