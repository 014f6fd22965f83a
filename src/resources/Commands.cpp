/*
 * Keeps one constant table with a row per command and derives everything else about commands from
 * it. The accelerator list and the toolbar list are built from the rows at compile time, each in
 * an array whose length is first counted from the same rows. The lookups for menu text, prompt,
 * icon and document kind go through FindCommand, which searches the rows at run time, and give a
 * neutral answer for a command without a row. A change to a row therefore reaches the menus'
 * texts, keys and toolbar together, and the table's order matters for both derived lists.
 */
#include "resources/Commands.h"

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

namespace {
using C = CommandRow;

// Toolbar groups, left to right.
enum : int { FileGroup = 1, PrintGroup, MailGroup, ClipboardGroup, ClockGroup, PropertiesGroup, ChartGroup, HelpGroup };

// clang-format off
constexpr CommandRow Rows[] = {
    // File
    C{.Id = CommandId::FileNew, .Menu = TextId::MenuNewDownload, .Prompt = TextId::PromptNewDownload, .Icon = "new",
      .Keys = {"Ctrl+N"}, .Toolbar = FileGroup},
    C{.Id = CommandId::FileOpen, .Menu = TextId::MenuOpen, .Prompt = TextId::PromptOpen, .Icon = "open",
      .Keys = {"Ctrl+O"}, .Toolbar = FileGroup},
    C{.Id = CommandId::FileClose, .Menu = TextId::MenuClose, .Prompt = TextId::PromptClose},
    C{.Id = CommandId::FileSave, .Menu = TextId::MenuSave, .Prompt = TextId::PromptSave, .Icon = "save",
      .Keys = {"Ctrl+S"}, .Toolbar = FileGroup},
    C{.Id = CommandId::FileSaveAs, .Menu = TextId::MenuSaveAs, .Prompt = TextId::PromptSaveAs},
    C{.Id = CommandId::AddToHistory, .Menu = TextId::MenuAddToHistory, .Prompt = TextId::PromptAddToHistory},
    C{.Id = CommandId::OpenHistory, .Menu = TextId::MenuOpenHistory, .Prompt = TextId::PromptOpenHistory},
    C{.Id = CommandId::FileSendMail, .Menu = TextId::MenuSend, .Prompt = TextId::PromptSendMail, .Icon = "send",
      .Toolbar = MailGroup, .ReadingsDocument = true, .GraphDocument = true},
    C{.Id = CommandId::LogbookExport, .Menu = TextId::MenuLogbookExport, .ReadingsDocument = true},
    C{.Id = CommandId::LogbookPrint, .Menu = TextId::MenuLogbookPrint, .ReadingsDocument = true},
    C{.Id = CommandId::ExportNewestFirst, .Menu = TextId::MenuNewestFirst, .Prompt = TextId::PromptExportNewestFirst,
      .ReadingsDocument = true},
    C{.Id = CommandId::ExportOldestFirst, .Menu = TextId::MenuOldestFirst, .Prompt = TextId::PromptExportOldestFirst,
      .ReadingsDocument = true},
    C{.Id = CommandId::ExportText, .Menu = TextId::MenuExportText, .Prompt = TextId::PromptExportText,
      .ReadingsDocument = true},
    C{.Id = CommandId::ExportPlainCsv, .Menu = TextId::MenuExportPlainCsv, .Prompt = TextId::PromptExportPlainCsv,
      .ReadingsDocument = true},
    C{.Id = CommandId::FilePrint, .Menu = TextId::MenuPrint, .Prompt = TextId::PromptPrint, .Icon = "print",
      .Keys = {"Ctrl+P"}, .Toolbar = PrintGroup, .ReadingsDocument = true},
    C{.Id = CommandId::FilePrintPreview, .Menu = TextId::MenuPrintPreview, .Prompt = TextId::PromptPrintPreview,
      .Icon = "print-preview", .Toolbar = PrintGroup, .ReadingsDocument = true},
    C{.Id = CommandId::FilePrintSetup, .Menu = TextId::MenuPrintSetup, .Prompt = TextId::PromptPrintSetup},
    // Ctrl+Q is how every program of the desktop quits.
    C{.Id = CommandId::AppExit, .Menu = TextId::MenuExit, .Prompt = TextId::PromptExit, .Keys = {"Ctrl+Q"}},
    // The recent-file list; its menu texts are the files' names.
    C{.Id = CommandId::RecentFileFirst, .Prompt = TextId::PromptRecentFile},
    C{.Id = Offset(CommandId::RecentFileFirst, 1), .Prompt = TextId::PromptRecentFile},
    C{.Id = Offset(CommandId::RecentFileFirst, 2), .Prompt = TextId::PromptRecentFile},
    C{.Id = Offset(CommandId::RecentFileFirst, 3), .Prompt = TextId::PromptRecentFile},
    C{.Id = CommandId::RecentFileLast, .Prompt = TextId::PromptRecentFile},

    // Edit
    C{.Id = CommandId::EditUndo, .Menu = TextId::MenuUndo, .Prompt = TextId::PromptUndo,
      .Keys = {"Ctrl+Z", "Alt+Backspace"}},
    C{.Id = CommandId::EditCut, .Menu = TextId::MenuCut, .Prompt = TextId::PromptCut, .Icon = "cut",
      .Keys = {"Ctrl+X", "Shift+Delete"}, .Toolbar = ClipboardGroup},
    C{.Id = CommandId::EditCopy, .Menu = TextId::MenuCopy, .Prompt = TextId::PromptCopy, .Icon = "copy",
      .Keys = {"Ctrl+C", "Ctrl+Insert"}, .Toolbar = ClipboardGroup, .ReadingsDocument = true},
    C{.Id = CommandId::EditPaste, .Menu = TextId::MenuPaste, .Prompt = TextId::PromptPaste, .Icon = "paste",
      .Keys = {"Ctrl+V", "Shift+Insert"}, .Toolbar = ClipboardGroup},
    C{.Id = CommandId::EditSelectAll, .Menu = TextId::MenuSelectAll, .Prompt = TextId::PromptSelectAll,
      .Keys = {"Ctrl+A"}, .ReadingsDocument = true},

    // View
    C{.Id = CommandId::MainChart, .Menu = TextId::MenuMainChart, .Prompt = TextId::PromptMainChart,
      .Icon = "main-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::TargetChart, .Menu = TextId::MenuTargetChart, .Prompt = TextId::PromptTargetChart,
      .Icon = "target-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::DayOfWeekChart, .Menu = TextId::MenuDayOfWeekChart, .Prompt = TextId::PromptDayOfWeekChart,
      .Icon = "day-of-week-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::TimeRangeChart, .Menu = TextId::MenuTimeRangeChart, .Prompt = TextId::PromptTimeRangeChart,
      .Icon = "time-range-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::XyScatterChart, .Menu = TextId::MenuXyScatterChart, .Prompt = TextId::PromptXyScatterChart,
      .Icon = "xy-scatter-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::StackedBarChart, .Menu = TextId::MenuStackedBarChart, .Prompt = TextId::PromptStackedBarChart,
      .Icon = "stacked-bar-chart", .Toolbar = ChartGroup, .ReadingsDocument = true},
    C{.Id = CommandId::SummaryReport, .Menu = TextId::MenuSummaryReport, .Prompt = TextId::PromptSummaryReport,
      .ReadingsDocument = true},
    // A graph's menu calls it "Chart Properties".
    C{.Id = CommandId::Properties, .Menu = TextId::MenuDocumentProperties, .Prompt = TextId::PromptProperties,
      .Icon = "properties", .Toolbar = PropertiesGroup, .ReadingsDocument = true, .GraphDocument = true},
    C{.Id = CommandId::ChartData, .Menu = TextId::MenuChartData, .Prompt = TextId::PromptChartData},
    C{.Id = CommandId::ViewToolbar, .Menu = TextId::MenuToolbar, .Prompt = TextId::PromptToolbar},
    C{.Id = CommandId::ViewStatusBar, .Menu = TextId::MenuStatusBar, .Prompt = TextId::PromptStatusBar},

    // Options
    C{.Id = CommandId::ViewDownloadLog, .Menu = TextId::MenuViewDownloadLog, .Prompt = TextId::PromptDownloadLog},
    C{.Id = CommandId::ClearMeterDatalog, .Menu = TextId::MenuClearMeterDatalog},
    C{.Id = CommandId::TimeRanges, .Menu = TextId::MenuTimeRanges, .Prompt = TextId::PromptTimeRanges},
    C{.Id = CommandId::GraphGlucoseRanges, .Menu = TextId::MenuGraphGlucoseRanges},
    C{.Id = CommandId::ChangeSettings, .Menu = TextId::MenuChangeSettings},
    // Meter clock
    C{.Id = CommandId::SetMeterClock, .Menu = TextId::MenuSetMeterClock, .Prompt = TextId::PromptSetMeterClock,
      .Icon = "meter-clock", .Toolbar = ClockGroup},
    C{.Id = CommandId::SetMeterClockToComputer, .Menu = TextId::MenuSetMeterClockToComputer},
    C{.Id = CommandId::DisplayMeterClock, .Menu = TextId::MenuDisplayMeterClock},
    // Meter mode
    C{.Id = CommandId::StripCodeFirst, .Menu = TextId::MenuCode1},
    C{.Id = Offset(CommandId::StripCodeFirst, 1), .Menu = TextId::MenuCode2},
    C{.Id = Offset(CommandId::StripCodeFirst, 2), .Menu = TextId::MenuCode3},
    C{.Id = Offset(CommandId::StripCodeFirst, 3), .Menu = TextId::MenuCode4},
    C{.Id = Offset(CommandId::StripCodeFirst, 4), .Menu = TextId::MenuCode5},
    C{.Id = Offset(CommandId::StripCodeFirst, 5), .Menu = TextId::MenuCode6},
    C{.Id = Offset(CommandId::StripCodeFirst, 6), .Menu = TextId::MenuCode7},
    C{.Id = Offset(CommandId::StripCodeFirst, 7), .Menu = TextId::MenuCode8},
    C{.Id = Offset(CommandId::StripCodeFirst, 8), .Menu = TextId::MenuCode9},
    C{.Id = Offset(CommandId::StripCodeFirst, 9), .Menu = TextId::MenuCode10},
    C{.Id = Offset(CommandId::StripCodeFirst, 10), .Menu = TextId::MenuCode11},
    C{.Id = Offset(CommandId::StripCodeFirst, 11), .Menu = TextId::MenuCode12},
    C{.Id = Offset(CommandId::StripCodeFirst, 12), .Menu = TextId::MenuCode13},
    C{.Id = Offset(CommandId::StripCodeFirst, 13), .Menu = TextId::MenuCode14},
    C{.Id = Offset(CommandId::StripCodeFirst, 14), .Menu = TextId::MenuCode15},
    C{.Id = CommandId::StripCodeLast, .Menu = TextId::MenuCode16},
    C{.Id = CommandId::StripCodeDisplay, .Menu = TextId::MenuDisplayCode},
    C{.Id = CommandId::BeeperOn, .Menu = TextId::MenuBeeperOn},
    C{.Id = CommandId::BeeperOff, .Menu = TextId::MenuBeeperOff},
    C{.Id = CommandId::BeeperDisplay, .Menu = TextId::MenuDisplayBeeper},
    C{.Id = CommandId::TimeFormatAmPm, .Menu = TextId::MenuTimeFormatAmPm},
    C{.Id = CommandId::TimeFormat24Hour, .Menu = TextId::MenuTimeFormat24Hour},
    C{.Id = CommandId::TimeFormatDisplay, .Menu = TextId::MenuDisplayTimeFormat},
    C{.Id = CommandId::DateFormatMdy, .Menu = TextId::MenuDateFormatMdy},
    C{.Id = CommandId::DateFormatDmy, .Menu = TextId::MenuDateFormatDmy},
    C{.Id = CommandId::DateFormatDisplay, .Menu = TextId::MenuDisplayDateFormat},
    C{.Id = CommandId::UnitsMgdl, .Menu = TextId::MenuUnitsMgdl},
    C{.Id = CommandId::UnitsMmol, .Menu = TextId::MenuUnitsMmol},
    C{.Id = CommandId::UnitsDisplay, .Menu = TextId::MenuDisplayUnits},
    C{.Id = CommandId::PunctuationDecimal, .Menu = TextId::MenuPunctuationDecimal},
    C{.Id = CommandId::PunctuationComma, .Menu = TextId::MenuPunctuationComma},
    C{.Id = CommandId::PunctuationDisplay, .Menu = TextId::MenuDisplayPunctuation},
    // The meter's languages, in the language order
    C{.Id = CommandId::LanguageFirst, .Menu = TextId::MenuLanguageEnglish},
    C{.Id = Offset(CommandId::LanguageFirst, 1), .Menu = TextId::MenuLanguageSpanish},
    C{.Id = Offset(CommandId::LanguageFirst, 2), .Menu = TextId::MenuLanguageFrench},
    C{.Id = Offset(CommandId::LanguageFirst, 3), .Menu = TextId::MenuLanguageItalian},
    C{.Id = Offset(CommandId::LanguageFirst, 4), .Menu = TextId::MenuLanguageDutch},
    C{.Id = Offset(CommandId::LanguageFirst, 5), .Menu = TextId::MenuLanguagePortuguese},
    C{.Id = Offset(CommandId::LanguageFirst, 6), .Menu = TextId::MenuLanguageSwedish},
    C{.Id = Offset(CommandId::LanguageFirst, 7), .Menu = TextId::MenuLanguageGerman},
    C{.Id = Offset(CommandId::LanguageFirst, 8), .Menu = TextId::MenuLanguageSymbolic},
    C{.Id = Offset(CommandId::LanguageFirst, 9), .Menu = TextId::MenuLanguageDanish},
    C{.Id = Offset(CommandId::LanguageFirst, 10), .Menu = TextId::MenuLanguageFinnish},
    C{.Id = Offset(CommandId::LanguageFirst, 11), .Menu = TextId::MenuLanguageNorwegian},
    C{.Id = Offset(CommandId::LanguageFirst, 12), .Menu = TextId::MenuLanguagePolish},
    C{.Id = Offset(CommandId::LanguageFirst, 13), .Menu = TextId::MenuLanguageHungarian},
    C{.Id = Offset(CommandId::LanguageFirst, 14), .Menu = TextId::MenuLanguageTurkish},
    C{.Id = Offset(CommandId::LanguageFirst, 15), .Menu = TextId::MenuLanguageCzech},
    C{.Id = Offset(CommandId::LanguageFirst, 16), .Menu = TextId::MenuLanguageGreek},
    C{.Id = Offset(CommandId::LanguageFirst, 17), .Menu = TextId::MenuLanguageRussian},
    C{.Id = CommandId::LanguageLast, .Menu = TextId::MenuLanguageBritish},
    C{.Id = CommandId::LanguageDisplay, .Menu = TextId::MenuDisplayLanguage},

    // Window
    C{.Id = CommandId::WindowNew, .Menu = TextId::MenuNewWindow, .Prompt = TextId::PromptNewWindow,
      .Icon = "new-window"},
    C{.Id = CommandId::WindowCascade, .Menu = TextId::MenuCascade, .Prompt = TextId::PromptCascade, .Icon = "cascade"},
    C{.Id = CommandId::WindowTile, .Menu = TextId::MenuTile, .Prompt = TextId::PromptTile, .Icon = "tile"},
    C{.Id = CommandId::WindowArrange, .Menu = TextId::MenuArrangeIcons, .Prompt = TextId::PromptArrange},

    // Help
    C{.Id = CommandId::HelpTopics, .Menu = TextId::MenuHelpTopics, .Prompt = TextId::PromptHelpTopics, .Icon = "help",
      .Toolbar = HelpGroup},
    C{.Id = CommandId::WebPage, .Menu = TextId::MenuWebPage, .Prompt = TextId::PromptWebPage, .Icon = "web-page"},
    C{.Id = CommandId::HelpAbout, .Menu = TextId::MenuAbout, .Prompt = TextId::PromptAbout},

    // Reached by keys only
    C{.Id = CommandId::Help, .Keys = {"F1"}},
    C{.Id = CommandId::ContextHelp, .Keys = {"Shift+F1"}},
    C{.Id = CommandId::NextPane, .Keys = {"F6"}},
    C{.Id = CommandId::PreviousPane, .Keys = {"Shift+F6"}},
};
// clang-format on

constexpr std::size_t KeyCount()
{
    // Counts keys, not rows, since a row can have none, one or two: EditCopy adds 2, FileClose
    // adds 0, and the whole table gives 18. Empty key slots are null and are skipped.
    std::size_t count = 0;
    for (const CommandRow& row : Rows)
        for (const char* keys : row.Keys)
            count += keys ? 1 : 0;
    return count;
}

// Flattens the keys of the rows into one array of key and command pairs. Rows and KeyCount have to
// stand before it, because its initializer is evaluated at compile time and uses both.
constexpr auto AcceleratorList = [] {
    std::array<Accelerator, KeyCount()> list{};
    // Must skip the same slots as KeyCount, so that the array ends up exactly full. A write past
    // its end would stop the build, while too few writes would leave blank entries at the end of
    // the list.
    std::size_t next = 0;
    // Pairs come out in table order, with the keys of one command next to each other: Ctrl+N,
    // Ctrl+O, Ctrl+S, Ctrl+P and Ctrl+Q come first, and EditCopy later gives Ctrl+C followed by
    // Ctrl+Insert.
    for (const CommandRow& row : Rows)
        for (const char* keys : row.Keys)
            if (keys)
                list[next++] = {keys, row.Id};
    return list;
}();

// Finds the highest group number in use by reading the rows, so a new group at the end of the enum
// counts as soon as a row uses it. With HelpGroup in use the result is 8.
constexpr int LastToolbarGroup()
{
    // Stays 0 when no row is on the toolbar, a case ToolbarLength handles separately.
    int last = 0;
    for (const CommandRow& row : Rows)
        last = row.Toolbar > last ? row.Toolbar : last;
    return last;
}

// Gives the exact size of ToolbarList, separators included. With 8 groups and 18 buttons that is 7
// + 18 = 25.
constexpr std::size_t ToolbarLength()
{
    // One separator stands between neighbouring groups, hence one fewer than the groups. The test
    // for 0 keeps an empty toolbar from producing -1, which would turn into a huge unsigned
    // length.
    std::size_t length = LastToolbarGroup() > 0 ? LastToolbarGroup() - 1 : 0; // the separators
    // A row is on the toolbar when its group number is above 0; having an icon is not enough, as
    // WebPage and WindowTile show.
    for (const CommandRow& row : Rows)
        length += row.Toolbar > 0 ? 1 : 0;
    return length;
}

// Lays the toolbar out from left to right as command ids, with ToolbarSeparator between groups. As
// with AcceleratorList, the functions it calls must be defined before it.
constexpr auto ToolbarList = [] {
    std::array<CommandId, ToolbarLength()> list{};
    std::size_t next = 0;
    // Walks the groups by number, scanning all rows for each, because the rows follow the menus
    // and not the toolbar. Properties, for instance, comes after the charts in the table but
    // before them on the toolbar, as group 6 against group 7.
    for (int group = 1; group <= LastToolbarGroup(); ++group) {
        // The separator goes in before every group but the first, whether or not the group has
        // buttons. ToolbarLength counts the same way, so a group number left unused would give two
        // separators in a row but still fill the array exactly.
        if (group > 1)
            list[next++] = ToolbarSeparator;
        // Within a group the buttons keep the order of the table, so moving a row there can move
        // its button: FileNew, FileOpen and FileSave start the toolbar.
        for (const CommandRow& row : Rows)
            if (row.Toolbar == group)
                list[next++] = row.Id;
    }
    return list;
}();
} // namespace

// The span refers to the constant table itself, so it stays valid for the whole run of the
// program.
std::span<const CommandRow> CommandRows()
{
    return Rows;
}

// Searches the table from the top and returns a pointer into it, which the caller must not delete.
// The result is null for a command without a row, such as CommandId::None, so check it before use.
const CommandRow* FindCommand(CommandId command)
{
    // Ids are unique in the table. With a duplicate only the first row would be found here, though
    // both would still add their keys and toolbar buttons.
    for (const CommandRow& row : Rows)
        if (row.Id == command)
            return &row;
    return nullptr;
}

// Knows nothing of the window the menu belongs to: for Properties it gives MenuDocumentProperties,
// even when a graph is asking. A graph's menu has to choose its own text.
TextId CommandMenuText(CommandId command)
{
    const CommandRow* row = FindCommand(command);
    return row ? row->Menu : TextId::None;
}

// Each recent-file command has its own row with the shared prompt, so the range needs no special
// case here.
TextId CommandPrompt(CommandId command)
{
    const CommandRow* row = FindCommand(command);
    return row ? row->Prompt : TextId::None;
}

// Returns the base name as written in the row, without folder or extension, for example
// "print-preview" for FilePrintPreview. A command without a row gives null.
const char* CommandIcon(CommandId command)
{
    const CommandRow* row = FindCommand(command);
    return row ? row->Icon : nullptr;
}

// True for the rows marked ReadingsDocument, such as the exports, printing and the charts. An
// unmarked command, like FileSave, gives false even though it has a row.
bool ReadingsDocumentAnswers(CommandId command)
{
    const CommandRow* row = FindCommand(command);
    // The null test comes first, so an unknown command gives false and the row is never read
    // through a null pointer.
    return row && row->ReadingsDocument;
}

// Only FileSendMail and Properties are marked for graphs, and both are marked for readings as
// well, so a true answer here doesn't rule out the other document kind.
bool GraphDocumentAnswers(CommandId command)
{
    const CommandRow* row = FindCommand(command);
    return row && row->GraphDocument;
}

// Hands out the list built at compile time, so nothing is computed per call. To change a key, edit
// the Keys of its row.
std::span<const Accelerator> Accelerators()
{
    return AcceleratorList;
}

// The result mixes commands with ToolbarSeparator entries, so a caller must test for the separator
// before looking up an icon or prompt.
std::span<const CommandId> ToolbarButtons()
{
    return ToolbarList;
}
