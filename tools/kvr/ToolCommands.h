#pragma once

class Prompter;
class SettingsCache;
struct ToolRequest;

// Each command of kvr, returning its exit status. They use the program's own
// code for everything: the readings template and document manager to open
// and save files, the statistics and export writers, the meter download.
// Output goes to standard output; messages go through `prompter`.
namespace ToolExit {
enum : int {
    Done = 0,
    Cancelled = 1,
    FileFailed = 2,
    UsageError = 64,
};
}

struct ToolEnvironment {
    SettingsCache& settings; // loaded from the program's profile
    Prompter& prompter;
};

int RunDump(ToolEnvironment& environment, const ToolRequest& request);
int RunStats(ToolEnvironment& environment, const ToolRequest& request);
int RunExportCsv(ToolEnvironment& environment, const ToolRequest& request);
int RunExportText(ToolEnvironment& environment, const ToolRequest& request);
int RunDownload(ToolEnvironment& environment, const ToolRequest& request);
int RunChart(ToolEnvironment& environment, const ToolRequest& request);
int RunRender(ToolEnvironment& environment, const ToolRequest& request);
int RunLogbook(ToolEnvironment& environment, const ToolRequest& request);
int RunPrint(ToolEnvironment& environment, const ToolRequest& request);
int RunSummary(ToolEnvironment& environment, const ToolRequest& request);
int RunHistoryImport(ToolEnvironment& environment, const ToolRequest& request);
int RunHistoryList(ToolEnvironment& environment, const ToolRequest& request);
int RunHistoryExport(ToolEnvironment& environment, const ToolRequest& request);
int RunHistoryCheck(ToolEnvironment& environment, const ToolRequest& request);
int RunHistoryBackup(ToolEnvironment& environment, const ToolRequest& request);
