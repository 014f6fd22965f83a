#pragma once

// The menu commands a readings document handles.
namespace KvrDocCommand {
enum : int {
    ExportNewestFirst = 108,
    ExportOldestFirst = 109,
    ExportText = 32781,
    DocumentProperties = 32787,
    MainChart = 32789,
    TargetChart = 32790,
    LogbookExport = 32794,
    LogbookPrint = 32795,
    DayOfWeekChart = 32796,
    TimeRangeChart = 32799,
    XyScatterChart = 32802,
    StackedBarChart = 32803,
    // Passed on to the readings list view.
    Print = 57607,
    PrintPreview = 57609,
    SendMail = 57612,
    Copy = 57634,
    SelectAll = 57642,
};
}
