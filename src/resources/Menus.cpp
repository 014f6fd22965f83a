/*
 * Builds the three menu bars of the main window as trees of MenuEntry values. Small helpers each
 * return one entry by value. The menu functions nest these into submenus, and the three bar
 * functions line the submenus up from left to right. An item's text comes from its command's row
 * unless the menu passes one of its own, so a changed row shows up in the menus that use it.
 * MenuBar builds the bars once and hands out references to them.
 */
#include "resources/Menus.h"

#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "resources/StringTable.h"

namespace {
// A menu item with the text of its command's row, or with `text` where this
// menu calls the command otherwise.
MenuEntry Item(CommandId command, TextId text = TextId::None)
{
    // TextId::None means that the caller gave no text, and only then is the row asked.
    // Item(CommandId::Properties) takes the row's text, while the graph bar passes
    // MenuChartProperties and shows "&Chart Properties" for the same command.
    return {MenuEntryKind::Command, command, text != TextId::None ? text : CommandMenuText(command), {}};
}

MenuEntry Separator()
{
    // Relies on MenuEntry's defaults: Kind starts as Separator, with no command, text or items.
    // Another default Kind would change every divider built here.
    return {};
}

// Takes the items by value and moves them on, so a caller with a finished vector can hand over its
// whole subtree without copying it.
MenuEntry Submenu(TextId text, std::vector<MenuEntry> items)
{
    return {MenuEntryKind::Submenu, CommandId::None, text, std::move(items)};
}

MenuEntry RecentFiles()
{
    // One entry marks the place of the whole list, however many files it will show. Its kind sets
    // it apart from an ordinary item, although it also carries the first recent-file command and a
    // text.
    return {MenuEntryKind::RecentFiles, CommandId::RecentFileFirst, TextId::MenuRecentFile, {}};
}

// A meter setting submenu: its choices, a separator, then the item that
// shows the current setting.
MenuEntry SettingSubmenu(TextId text, CommandId firstCommand, int choices, CommandId displayCommand)
{
    std::vector<MenuEntry> items;
    // Counts up from the first command, so the choices must have consecutive numbers and each
    // needs a row with a menu text. With 16 choices the offsets run from 0 to 15, and the submenu
    // ends up with 18 entries: the choices, the separator and the display item.
    for (int i = 0; i < choices; ++i)
        items.push_back(Item(Offset(firstCommand, i)));
    items.push_back(Separator());
    items.push_back(Item(displayCommand));
    return Submenu(text, std::move(items));
}

// clang-format off
MenuEntry MeterClockMenu()
{
    return Submenu(TextId::MenuMeterClock,
                   {Item(CommandId::SetMeterClock),
                    Item(CommandId::SetMeterClockToComputer),
                    Separator(),
                    Item(CommandId::DisplayMeterClock)});
}

MenuEntry MeterModeMenu()
{
    using enum CommandId;
    // Each number is how many commands follow in a row from the one before it, that one included.
    // A setting with 2 choices names only the first, so the second must be numbered right after
    // it. The language count comes from the two ends of its run: the steps between them, plus one
    // for the first language itself.
    return Submenu(
        TextId::MenuMeterMode,
        {SettingSubmenu(TextId::MenuStripCode, StripCodeFirst, 16, StripCodeDisplay),
         SettingSubmenu(TextId::MenuBeeperStatus, BeeperOn, 2, BeeperDisplay),
         SettingSubmenu(TextId::MenuTimeDisplayFormat, TimeFormatAmPm, 2, TimeFormatDisplay),
         SettingSubmenu(TextId::MenuDateDisplayFormat, DateFormatMdy, 2, DateFormatDisplay),
         SettingSubmenu(TextId::MenuGlucoseUnits, UnitsMgdl, 2, UnitsDisplay),
         SettingSubmenu(TextId::MenuPunctuationSymbol, PunctuationDecimal, 2, PunctuationDisplay),
         SettingSubmenu(TextId::MenuLanguagePrompts, LanguageFirst, StepsAfter(LanguageFirst, LanguageLast) + 1, LanguageDisplay)});
}

// The same in all three menu bars.
MenuEntry OptionsMenu()
{
    return Submenu(TextId::MenuOptions,
                   {Item(CommandId::ViewDownloadLog),
                    Separator(),
                    MeterClockMenu(),
                    MeterModeMenu(),
                    Separator(),
                    Item(CommandId::ClearMeterDatalog),
                    Separator(),
                    Item(CommandId::TimeRanges),
                    Item(CommandId::GraphGlucoseRanges),
                    Item(CommandId::ChangeSettings)});
}

MenuEntry HelpMenu()
{
    return Submenu(TextId::MenuHelp,
                   {Item(CommandId::HelpTopics),
                    Separator(),
                    Item(CommandId::WebPage),
                    Item(CommandId::HelpAbout)});
}

MenuEntry EditMenu()
{
    return Submenu(TextId::MenuEdit,
                   {Item(CommandId::EditUndo),
                    Separator(),
                    Item(CommandId::EditCut),
                    Item(CommandId::EditCopy),
                    Item(CommandId::EditPaste),
                    Separator(),
                    Item(CommandId::EditSelectAll)});
}

MenuEntry WindowMenu()
{
    return Submenu(TextId::MenuWindow,
                   {Item(CommandId::WindowNew),
                    Item(CommandId::WindowCascade),
                    Item(CommandId::WindowTile),
                    Item(CommandId::WindowArrange)});
}

// The File menu of a document window; only readings documents have the
// logbook.
MenuEntry DocumentFileMenu(bool withLogbook)
{
    // This shared start ends with a separator, so whatever comes next, logbook or exports, is
    // already divided from the mail item.
    std::vector<MenuEntry> items{Item(CommandId::FileNew),
                                 Item(CommandId::FileOpen),
                                 Item(CommandId::FileClose),
                                 Item(CommandId::FileSave),
                                 Item(CommandId::FileSaveAs),
                                 Separator(),
                                 Item(CommandId::AddToHistory),
                                 Item(CommandId::OpenHistory),
                                 Separator(),
                                 Item(CommandId::FileSendMail),
                                 Separator()};
    // The submenu brings its own closing separator. The menu therefore never shows two dividers in
    // a row: it has 24 entries with the logbook and 22 without.
    if (withLogbook) {
        items.push_back(Submenu(TextId::MenuLogBookFormat,
                                {Item(CommandId::LogbookExport),
                                 Item(CommandId::LogbookPrint)}));
        items.push_back(Separator());
    }
    items.insert(items.end(),
                 {Submenu(TextId::MenuExportCommaDelimited,
                          {Item(CommandId::ExportNewestFirst),
                           Item(CommandId::ExportOldestFirst)}),
                  Item(CommandId::ExportText),
                  Item(CommandId::ExportPlainCsv),
                  Separator(),
                  Item(CommandId::FilePrint),
                  Item(CommandId::FilePrintPreview),
                  Item(CommandId::FilePrintSetup),
                  Separator(),
                  RecentFiles(),
                  Separator(),
                  Item(CommandId::AppExit)});
    return Submenu(TextId::MenuFile, std::move(items));
}

// The View menu: the document's own items, then the two bars.
MenuEntry ViewMenu(std::vector<MenuEntry> items)
{
    // No separator is added before the two bars, so a caller with items of its own must end them
    // with one. The bar without a document passes an empty list, and its menu starts directly with
    // the toolbar item.
    items.push_back(Item(CommandId::ViewToolbar));
    items.push_back(Item(CommandId::ViewStatusBar));
    return Submenu(TextId::MenuView, std::move(items));
}

std::vector<MenuEntry> NoDocumentMenuBar()
{
    // Without a document there is nothing to close, save, export or print, so File is shorter and
    // the Edit and Window menus are left out.
    return {Submenu(TextId::MenuFile,
                    {Item(CommandId::FileNew),
                     Item(CommandId::FileOpen),
                     Separator(),
                     Item(CommandId::OpenHistory),
                     Separator(),
                     Item(CommandId::FilePrintSetup),
                     Separator(),
                     RecentFiles(),
                     Separator(),
                     Item(CommandId::AppExit)}),
            ViewMenu({}),
            OptionsMenu(),
            HelpMenu()};
}

std::vector<MenuEntry> ReadingsMenuBar()
{
    return {DocumentFileMenu(true),
            EditMenu(),
            ViewMenu({Item(CommandId::MainChart),
                      Item(CommandId::TargetChart),
                      Item(CommandId::DayOfWeekChart),
                      Item(CommandId::TimeRangeChart),
                      Item(CommandId::XyScatterChart),
                      Item(CommandId::StackedBarChart),
                      Separator(),
                      Item(CommandId::SummaryReport),
                      Separator(),
                      Item(CommandId::Properties),
                      Separator()}),
            OptionsMenu(),
            WindowMenu(),
            HelpMenu()};
}

std::vector<MenuEntry> GraphMenuBar()
{
    // Same order of menus as the readings bar, but File has no logbook and View offers the chart's
    // properties and data in place of the chart commands.
    return {DocumentFileMenu(false),
            EditMenu(),
            ViewMenu({Item(CommandId::Properties, TextId::MenuChartProperties),
                      Item(CommandId::ChartData), Separator()}),
            OptionsMenu(),
            WindowMenu(),
            HelpMenu()};
}
// clang-format on
} // namespace

const std::vector<MenuEntry>& MenuBar(int resource)
{
    // The first call builds all the bars, whichever one it asks for; later calls reuse them. Being
    // static, they outlive the call, so the returned reference stays valid, and an unknown number
    // can refer to the empty vector.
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
