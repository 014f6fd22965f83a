#include "resources/Menus.h"

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

namespace {
MenuEntry Item(int command, int text)
{
    return {MenuEntryKind::Command, command, text, {}};
}

MenuEntry Separator()
{
    return {};
}

MenuEntry Submenu(int text, std::vector<MenuEntry> items)
{
    return {MenuEntryKind::Submenu, 0, text, std::move(items)};
}

MenuEntry RecentFiles()
{
    return {MenuEntryKind::RecentFiles, CommandId::RecentFileFirst, TextId::MenuRecentFile, {}};
}

// A meter setting submenu: its choices, a separator, then the item that
// shows the current setting.
MenuEntry SettingSubmenu(int text, int firstCommand, int firstText, int choices, int displayCommand,
                         int displayText)
{
    std::vector<MenuEntry> items;
    for (int i = 0; i < choices; ++i)
        items.push_back(Item(firstCommand + i, firstText + i));
    items.push_back(Separator());
    items.push_back(Item(displayCommand, displayText));
    return Submenu(text, std::move(items));
}

MenuEntry MeterClockMenu()
{
    return Submenu(TextId::MenuMeterClock,
                   {Item(CommandId::SetMeterClock, TextId::MenuSetMeterClock),
                    Item(CommandId::SetMeterClockToComputer, TextId::MenuSetMeterClockToComputer),
                    Separator(),
                    Item(CommandId::DisplayMeterClock, TextId::MenuDisplayMeterClock)});
}

MenuEntry MeterModeMenu()
{
    using namespace CommandId;
    return Submenu(
        TextId::MenuMeterMode,
        {SettingSubmenu(TextId::MenuStripCode, StripCodeFirst, TextId::MenuCode1, 16, StripCodeDisplay,
                        TextId::MenuDisplayCode),
         SettingSubmenu(TextId::MenuBeeperStatus, BeeperOn, TextId::MenuBeeperOn, 2, BeeperDisplay,
                        TextId::MenuDisplayBeeper),
         SettingSubmenu(TextId::MenuTimeDisplayFormat, TimeFormatAmPm, TextId::MenuTimeFormatAmPm, 2,
                        TimeFormatDisplay, TextId::MenuDisplayTimeFormat),
         SettingSubmenu(TextId::MenuDateDisplayFormat, DateFormatMdy, TextId::MenuDateFormatMdy, 2,
                        DateFormatDisplay, TextId::MenuDisplayDateFormat),
         SettingSubmenu(TextId::MenuGlucoseUnits, UnitsMgdl, TextId::MenuUnitsMgdl, 2, UnitsDisplay,
                        TextId::MenuDisplayUnits),
         SettingSubmenu(TextId::MenuPunctuationSymbol, PunctuationDecimal, TextId::MenuPunctuationDecimal, 2,
                        PunctuationDisplay, TextId::MenuDisplayPunctuation),
         SettingSubmenu(TextId::MenuLanguagePrompts, LanguageFirst, TextId::MenuLanguageEnglish,
                        LanguageLast - LanguageFirst + 1, LanguageDisplay, TextId::MenuDisplayLanguage)});
}

// The same in all three menu bars.
MenuEntry OptionsMenu()
{
    return Submenu(TextId::MenuOptions,
                   {Item(CommandId::ViewDownloadLog, TextId::MenuViewDownloadLog),
                    Separator(),
                    MeterClockMenu(),
                    MeterModeMenu(),
                    Separator(),
                    Item(CommandId::ClearMeterDatalog, TextId::MenuClearMeterDatalog),
                    Separator(),
                    Item(CommandId::TimeRanges, TextId::MenuTimeRanges),
                    Item(CommandId::GraphGlucoseRanges, TextId::MenuGraphGlucoseRanges),
                    Item(CommandId::ChangeSettings, TextId::MenuChangeSettings)});
}

MenuEntry HelpMenu()
{
    return Submenu(TextId::MenuHelp,
                   {Item(CommandId::HelpTopics, TextId::MenuHelpTopics),
                    Separator(),
                    Item(CommandId::WebPage, TextId::MenuWebPage),
                    Item(CommandId::HelpAbout, TextId::MenuAbout)});
}

MenuEntry EditMenu()
{
    return Submenu(TextId::MenuEdit,
                   {Item(CommandId::EditUndo, TextId::MenuUndo),
                    Separator(),
                    Item(CommandId::EditCut, TextId::MenuCut),
                    Item(CommandId::EditCopy, TextId::MenuCopy),
                    Item(CommandId::EditPaste, TextId::MenuPaste),
                    Separator(),
                    Item(CommandId::EditSelectAll, TextId::MenuSelectAll)});
}

MenuEntry WindowMenu()
{
    return Submenu(TextId::MenuWindow,
                   {Item(CommandId::WindowNew, TextId::MenuNewWindow),
                    Item(CommandId::WindowCascade, TextId::MenuCascade),
                    Item(CommandId::WindowTile, TextId::MenuTile),
                    Item(CommandId::WindowArrange, TextId::MenuArrangeIcons)});
}

// The File menu of a document window; only readings documents have the
// logbook.
MenuEntry DocumentFileMenu(bool withLogbook)
{
    std::vector<MenuEntry> items{Item(CommandId::FileNew, TextId::MenuNewDownload),
                                 Item(CommandId::FileOpen, TextId::MenuOpen),
                                 Item(CommandId::FileClose, TextId::MenuClose),
                                 Item(CommandId::FileSave, TextId::MenuSave),
                                 Item(CommandId::FileSaveAs, TextId::MenuSaveAs),
                                 Separator(),
                                 Item(CommandId::AddToHistory, TextId::MenuAddToHistory),
                                 Item(CommandId::OpenHistory, TextId::MenuOpenHistory),
                                 Separator(),
                                 Item(CommandId::FileSendMail, TextId::MenuSend),
                                 Separator()};
    if (withLogbook) {
        items.push_back(Submenu(TextId::MenuLogBookFormat,
                                {Item(CommandId::LogbookExport, TextId::MenuLogbookExport),
                                 Item(CommandId::LogbookPrint, TextId::MenuLogbookPrint)}));
        items.push_back(Separator());
    }
    items.insert(items.end(),
                 {Submenu(TextId::MenuExportCommaDelimited,
                          {Item(CommandId::ExportNewestFirst, TextId::MenuNewestFirst),
                           Item(CommandId::ExportOldestFirst, TextId::MenuOldestFirst)}),
                  Item(CommandId::ExportText, TextId::MenuExportText),
                  Item(CommandId::ExportPlainCsv, TextId::MenuExportPlainCsv),
                  Separator(),
                  Item(CommandId::FilePrint, TextId::MenuPrint),
                  Item(CommandId::FilePrintPreview, TextId::MenuPrintPreview),
                  Item(CommandId::FilePrintSetup, TextId::MenuPrintSetup),
                  Separator(),
                  RecentFiles(),
                  Separator(),
                  Item(CommandId::AppExit, TextId::MenuExit)});
    return Submenu(TextId::MenuFile, std::move(items));
}

// The View menu: the document's own items, then the two bars.
MenuEntry ViewMenu(std::vector<MenuEntry> items)
{
    items.push_back(Item(CommandId::ViewToolbar, TextId::MenuToolbar));
    items.push_back(Item(CommandId::ViewStatusBar, TextId::MenuStatusBar));
    return Submenu(TextId::MenuView, std::move(items));
}

std::vector<MenuEntry> NoDocumentMenuBar()
{
    return {Submenu(TextId::MenuFile,
                    {Item(CommandId::FileNew, TextId::MenuNewDownload),
                     Item(CommandId::FileOpen, TextId::MenuOpen),
                     Separator(),
                     Item(CommandId::OpenHistory, TextId::MenuOpenHistory),
                     Separator(),
                     Item(CommandId::FilePrintSetup, TextId::MenuPrintSetup),
                     Separator(),
                     RecentFiles(),
                     Separator(),
                     Item(CommandId::AppExit, TextId::MenuExit)}),
            ViewMenu({}),
            OptionsMenu(),
            HelpMenu()};
}

std::vector<MenuEntry> ReadingsMenuBar()
{
    return {DocumentFileMenu(true),
            EditMenu(),
            ViewMenu({Item(CommandId::MainChart, TextId::MenuMainChart),
                      Item(CommandId::TargetChart, TextId::MenuTargetChart),
                      Item(CommandId::DayOfWeekChart, TextId::MenuDayOfWeekChart),
                      Item(CommandId::TimeRangeChart, TextId::MenuTimeRangeChart),
                      Item(CommandId::XyScatterChart, TextId::MenuXyScatterChart),
                      Item(CommandId::StackedBarChart, TextId::MenuStackedBarChart),
                      Separator(),
                      Item(CommandId::SummaryReport, TextId::MenuSummaryReport),
                      Separator(),
                      Item(CommandId::Properties, TextId::MenuDocumentProperties),
                      Separator()}),
            OptionsMenu(),
            WindowMenu(),
            HelpMenu()};
}

std::vector<MenuEntry> GraphMenuBar()
{
    return {DocumentFileMenu(false),
            EditMenu(),
            ViewMenu({Item(CommandId::Properties, TextId::MenuChartProperties),
                      Item(CommandId::ChartData, TextId::MenuChartData), Separator()}),
            OptionsMenu(),
            WindowMenu(),
            HelpMenu()};
}
} // namespace

const std::vector<MenuEntry>& MenuBar(int resource)
{
    static const std::vector<MenuEntry> noDocument = NoDocumentMenuBar();
    static const std::vector<MenuEntry> readings = ReadingsMenuBar();
    static const std::vector<MenuEntry> graph = GraphMenuBar();
    static const std::vector<MenuEntry> none;
    switch (resource) {
    case MenuResource::NoDocument: return noDocument;
    case MenuResource::Readings: return readings;
    case MenuResource::Graph: return graph;
    default: return none;
    }
}
