#pragma once

// The number of every menu, toolbar and accelerator command. The numbers
// are fixed: profiles, menus and the command routing all refer to them.
enum class CommandId : int {
    None = 0, // no command: a separator, a submenu
    // File
    FileNew = 57600,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintPreview = 57609,
    FileSendMail = 57612,
    RecentFileFirst = 57616, // the recent-file list: RecentFileFirst + 0 .. 4
    RecentFileLast = 57620,
    ExportNewestFirst = 108,
    ExportOldestFirst = 109,
    ExportText = 32781,
    ExportPlainCsv = 33101,
    LogbookExport = 32794,
    LogbookPrint = 32795,
    AppExit = 57665,
    // The readings history
    AddToHistory = 33110,
    OpenHistory = 33111,

    // Edit
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditSelectAll = 57642,
    EditUndo = 57643,

    // View
    MainChart = 32789,
    TargetChart = 32790,
    DayOfWeekChart = 32796,
    TimeRangeChart = 32799,
    XyScatterChart = 32802,
    StackedBarChart = 32803,
    SummaryReport = 33100,
    Properties = 32787, // "Document Properties" or "Chart Properties"
    ChartData = 33120,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,

    // Options
    ViewDownloadLog = 162,
    ClearMeterDatalog = 255,
    TimeRanges = 32800,
    GraphGlucoseRanges = 32804,
    ChangeSettings = 32780,
    // Meter clock
    SetMeterClock = 32771,
    SetMeterClockToComputer = 181,
    DisplayMeterClock = 182,
    // Meter mode: strip code 1 to 16, then the current code
    StripCodeFirst = 200,
    StripCodeLast = 215,
    StripCodeDisplay = 216,
    BeeperOn = 220,
    BeeperOff = 221,
    BeeperDisplay = 222,
    LanguageFirst = 230, // one per meter language, in the language order
    LanguageLast = 248,
    LanguageDisplay = 249,
    TimeFormatAmPm = 250,
    TimeFormat24Hour = 251,
    TimeFormatDisplay = 252,
    DateFormatMdy = 270,
    DateFormatDmy = 271,
    DateFormatDisplay = 272,
    UnitsMgdl = 290,
    UnitsMmol = 291,
    UnitsDisplay = 292,
    PunctuationDecimal = 300,
    PunctuationComma = 301,
    PunctuationDisplay = 302,

    // Window
    WindowNew = 57648,
    WindowArrange = 57649,
    WindowCascade = 57650,
    WindowTile = 57651,

    // Help
    HelpAbout = 57664,
    HelpTopics = 57667,
    WebPage = 32801,

    // Reached by keys only
    ContextHelp = 57669,
    Help = 57670,
    NextPane = 57680,
    PreviousPane = 57681,
};

// The command `step` places after `first`, for commands numbered in a row
// (strip codes, languages, recent files).
constexpr CommandId Offset(CommandId first, int step)
{
    return CommandId(static_cast<int>(first) + step);
}

// How many places `command` stands after `first`.
constexpr int StepsAfter(CommandId first, CommandId command)
{
    return static_cast<int>(command) - static_cast<int>(first);
}
