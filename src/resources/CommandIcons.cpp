/*
 * Finds a command's picture by searching a fixed table of command numbers and icon names. The
 * names are string literals, so callers may keep the returned pointer and must not free it.
 */
#include "resources/CommandIcons.h"

#include "resources/CommandIds.h"

namespace {
struct CommandPicture {
    int Command;
    const char* Icon;
};

// Each command has one row. The search takes the first match, so a second row for the same command
// would have no effect.
constexpr CommandPicture kPictures[] = {
    {CommandId::FileNew, "new"},
    {CommandId::FileOpen, "open"},
    {CommandId::FileSave, "save"},
    {CommandId::FilePrint, "print"},
    {CommandId::FilePrintPreview, "print-preview"},
    {CommandId::FileSendMail, "send"},
    {CommandId::EditCut, "cut"},
    {CommandId::EditCopy, "copy"},
    {CommandId::EditPaste, "paste"},
    {CommandId::SetMeterClock, "meter-clock"},
    {CommandId::Properties, "properties"},
    {CommandId::MainChart, "main-chart"},
    {CommandId::TargetChart, "target-chart"},
    {CommandId::DayOfWeekChart, "day-of-week-chart"},
    {CommandId::TimeRangeChart, "time-range-chart"},
    {CommandId::XyScatterChart, "xy-scatter-chart"},
    {CommandId::StackedBarChart, "stacked-bar-chart"},
    {CommandId::HelpTopics, "help"},
    // Menu pictures that are not on the toolbar
    {CommandId::WindowNew, "new-window"},
    {CommandId::WindowCascade, "cascade"},
    {CommandId::WindowTile, "tile"},
    {CommandId::WebPage, "web-page"},
};
} // namespace

const char* CommandIcon(int command)
{
    for (const CommandPicture& picture : kPictures)
        if (picture.Command == command)
            return picture.Icon;
    // Commands without a row, such as WindowArrange, end here; callers must test for null before
    // using the name.
    return nullptr;
}
