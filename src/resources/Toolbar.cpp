/*
 * Keeps the toolbar's layout in one constant table of command numbers and hands it out as a
 * read-only view.
 */
#include "resources/Toolbar.h"

#include "resources/CommandIds.h"

namespace {
using namespace CommandId;
constexpr int kButtons[] = {
    FileNew, FileOpen, FileSave, ToolbarSeparator,
    FilePrint, FilePrintPreview, ToolbarSeparator,
    FileSendMail, ToolbarSeparator,
    EditCut, EditCopy, EditPaste, ToolbarSeparator,
    SetMeterClock, ToolbarSeparator,
    Properties, ToolbarSeparator,
    MainChart, TargetChart, DayOfWeekChart, TimeRangeChart, XyScatterChart, StackedBarChart, ToolbarSeparator,
    HelpTopics,
};
} // namespace

std::span<const int> ToolbarButtons()
{
    // The table has static storage, so the span outlives the call.
    return kButtons;
}
