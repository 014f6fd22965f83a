/*
 * Turns the command line into one command and its exit status. main parses the arguments before it
 * creates the Qt application, because the parsed command decides which kind is needed. A parse
 * error is answered with a usage text on standard error; otherwise RunCommand carries out the
 * command, and its status is handed to the prompter before it becomes the exit status.
 */
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

#include "ConsolePrompter.h"
#include "HelpText.h"
#include "MeterTool.h"
#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolOutput.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace {

int RunCommand(const ToolRequest& request, Prompter& prompter)
{
    // Help and version are answered before the settings are loaded, so they do not depend on the
    // profile.
    switch (request.command) {
    case ToolCommand::Help:
        return WriteStandardOutput(CommandHelp(request.helpTopic).toLocal8Bit(), prompter) ? ToolExit::Done
                                                                                           : ToolExit::FileFailed;
    case ToolCommand::Version:
        return WriteStandardOutput(VersionText().toLocal8Bit(), prompter) ? ToolExit::Done : ToolExit::FileFailed;
    default: break;
    }

    ProfileStore profile;
    SettingsCache settings(profile, prompter);
    settings.Load();
    // The environment holds references, so the settings and the prompter must outlive the command;
    // both do, as the command runs to its end within this function.
    ToolEnvironment environment{settings, prompter};
    switch (request.command) {
    case ToolCommand::Download: return RunDownload(environment, request);
    case ToolCommand::Dump: return RunDump(environment, request);
    case ToolCommand::Stats: return RunStats(environment, request);
    case ToolCommand::ExportCsv: return RunExportCsv(environment, request);
    case ToolCommand::ExportText: return RunExportText(environment, request);
    case ToolCommand::Chart: return RunChart(environment, request);
    case ToolCommand::Render: return RunRender(environment, request);
    case ToolCommand::Logbook: return RunLogbook(environment, request);
    case ToolCommand::Print: return RunPrint(environment, request);
    case ToolCommand::Summary: return RunSummary(environment, request);
    case ToolCommand::Meter:
    case ToolCommand::Clock: return RunMeterTool(request, settings, prompter);
    case ToolCommand::HistoryImport: return RunHistoryImport(environment, request);
    case ToolCommand::HistoryList: return RunHistoryList(environment, request);
    case ToolCommand::HistoryExport: return RunHistoryExport(environment, request);
    case ToolCommand::HistoryCheck: return RunHistoryCheck(environment, request);
    case ToolCommand::HistoryBackup: return RunHistoryBackup(environment, request);
    // Both have returned above. They are listed instead of a default so that a compiler's switch
    // warnings can point out a newly added command that is not handled here.
    case ToolCommand::Help:
    case ToolCommand::Version: break;
    }
    return ToolExit::Done;
}

} // namespace

int main(int argc, char* argv[])
{
    // A write past the file-size limit then fails with EFBIG and its message,
    // instead of the signal ending kvr halfway.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList arguments;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedArguments parsed = ParseToolArguments(arguments);

    // The meter link waits through Qt's event loop, as it does in the
    // program. Charts are drawn with fonts, which take a GUI application:
    // offscreen, so that no display is needed; so are printed pages.
    std::unique_ptr<QCoreApplication> application;
    // When parsing failed, the command is not consulted and the plain application is enough for
    // the usage text.
    if (parsed.ok && (parsed.request.command == ToolCommand::Render || parsed.request.command == ToolCommand::Print ||
                      parsed.request.command == ToolCommand::Summary)) {
        // Qt picks its platform while QGuiApplication is constructed, so the variable has to be
        // set before that. A value already in the environment is respected.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    ConsolePrompter prompter;

    if (!parsed.ok) {
        const QString text = QStringLiteral("kvr: %1\n%2\n").arg(parsed.error, UsageHint(parsed.command));
        // Error texts can repeat what was typed, so control characters are replaced when a
        // terminal will show them; a redirected stream gets the text unfiltered.
        const QByteArray usage = (IsTerminal(stderr) ? TerminalSafe(text) : text).toLocal8Bit();
        std::fwrite(usage.constData(), 1, size_t(usage.size()), stderr);
        return ToolExit::UsageError;
    }

    const int status = RunCommand(parsed.request, prompter);
    prompter.Finish(status);
    return status;
}
