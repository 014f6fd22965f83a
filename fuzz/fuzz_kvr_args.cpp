// Any argument vector given to kvr (the bytes split at zero bytes): it is
// refused with a message and a hint, or it is a request that runs. Help and
// the file commands are run for real, on a fixture document, writing into a
// folder of the fuzzer's own; downloads are checked but not run, since they
// would open the machine's serial ports, and so are the history's commands,
// which would make or read a history file.
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "ConsolePrompter.h"
#include "FuzzTarget.h"
#include "HelpText.h"
#include "ToolArguments.h"
#include "ToolCommands.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace {

struct Fixture {
    QTemporaryDir folder;
    ProfileStore store{folder.filePath(QStringLiteral("KVR.INI"))};
    std::FILE* discard = std::fopen("/dev/null", "w");
    ConsolePrompter prompter{discard};
    SettingsCache settings{store, prompter};
    QString document = QStringLiteral(KVR_TEST_DATA_DIR "/document/two-readings.kvr");
    QString output = folder.filePath(QStringLiteral("out.txt"));

    Fixture()
    {
        // What the commands print to standard output is not looked at.
        if (!discard || !std::freopen("/dev/null", "w", stdout) || !folder.isValid())
            std::abort();
        settings.Load();
    }
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsCommandName(const QString& name)
{
    for (const char* command : {"download", "dump", "stats", "export-csv", "export-text", "chart", "render", "logbook",
                                "print", "summary", "meter", "clock", "help", "history", "history import",
                                "history list", "history export", "history check", "history backup"}) {
        if (name == QLatin1String(command))
            return true;
    }
    return false;
}

void CheckRefused(const ParsedArguments& parsed)
{
    Require(!parsed.error.isEmpty());
    Require(parsed.command.isEmpty() || IsCommandName(parsed.command));
    Require(UsageHint(parsed.command).startsWith(QLatin1String("Try 'kvr ")));
}

int RunFileCommand(Fixture& fixture, ToolRequest request)
{
    Require(!request.file.isEmpty() && request.port == 0 && request.device.isEmpty() && request.capture.isEmpty());
    Require(request.command == ToolCommand::ExportCsv || !request.oldestFirst);
    Require(request.command == ToolCommand::Print || (!request.selectedNone && !request.logbook));
    request.file = fixture.document;
    if (!request.output.isEmpty())
        request.output = fixture.output;
    ToolEnvironment environment{fixture.settings, fixture.prompter};
    switch (request.command) {
    case ToolCommand::Dump: Require(request.output.isEmpty()); return RunDump(environment, request);
    case ToolCommand::Stats: Require(request.output.isEmpty()); return RunStats(environment, request);
    case ToolCommand::ExportCsv: return RunExportCsv(environment, request);
    case ToolCommand::ExportText: return RunExportText(environment, request);
    case ToolCommand::Logbook: return RunLogbook(environment, request);
    default: break;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    QStringList arguments;
    if (size > 0) {
        for (const QByteArray& piece : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
            arguments.append(QString::fromLocal8Bit(piece));
    }

    const ParsedArguments parsed = ParseToolArguments(arguments);
    if (!parsed.ok) {
        CheckRefused(parsed);
        return 0;
    }
    const ToolRequest& request = parsed.request;
    switch (request.command) {
    case ToolCommand::Help:
        Require(request.helpTopic.isEmpty() || IsCommandName(request.helpTopic));
        Require(CommandHelp(request.helpTopic).startsWith(QLatin1String("Usage: kvr ")));
        break;
    case ToolCommand::Version: Require(VersionText().startsWith(QLatin1String("kvr (Kelvora) "))); break;
    case ToolCommand::Download:
        Require(request.file.isEmpty() && !request.oldestFirst);
        Require(request.port >= 0 && request.port <= 4);
        Require(request.port == 0 || request.device.isEmpty());
        break;
    case ToolCommand::Chart:
        // Checked, not run: a chart's file and a picture take a GUI application.
        Require(!request.file.isEmpty() && request.chartKind >= 5 && request.chartKind <= 10);
        Require(!request.byEvents || request.chartKind == 10);
        break;
    case ToolCommand::Render:
        Require(!request.file.isEmpty() && request.size.width() >= 1 && request.size.height() >= 1);
        break;
    case ToolCommand::Print:
        // Checked, not run: pages take a GUI application.
        Require(!request.file.isEmpty() && !(request.logbook && request.selectedNone) &&
                request.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive));
        break;
    case ToolCommand::Summary:
        Require(request.history ? request.file.isEmpty() && !request.meterSerial.isEmpty()
                                : !request.file.isEmpty() && request.meterSerial.isEmpty());
        Require(request.output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive));
        Require(request.fromDate == 0 || request.toDate == 0 || request.fromDate <= request.toDate);
        break;
    case ToolCommand::HistoryImport: Require(!request.files.isEmpty() && !request.files.contains(QString())); break;
    case ToolCommand::HistoryExport:
        Require(!request.meterSerial.isEmpty() && !request.output.isEmpty() && request.output != QLatin1String("-"));
        Require(request.fromDate == 0 || request.toDate == 0 || request.fromDate <= request.toDate);
        break;
    case ToolCommand::HistoryList:
    case ToolCommand::HistoryCheck: Require(request.file.isEmpty() && request.files.isEmpty()); break;
    case ToolCommand::HistoryBackup: Require(!request.file.isEmpty()); break;
    case ToolCommand::Meter:
    case ToolCommand::Clock:
        // Checked, not run: they would open the machine's serial ports.
        Require(request.file.isEmpty() && (request.port == 0 || request.device.isEmpty()));
        break;
    case ToolCommand::Dump:
    case ToolCommand::Stats:
    case ToolCommand::ExportCsv:
    case ToolCommand::ExportText:
    case ToolCommand::Logbook:
        // The fixture opens and the folder is writable: the run must succeed.
        Require(RunFileCommand(fixture, request) == ToolExit::Done);
        fixture.prompter.Finish(ToolExit::Done);
        break;
    }
    return 0;
}
