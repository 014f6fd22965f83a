#include <QGuiApplication>

#include <cstdio>
#include <memory>

#include "ConsolePrompter.h"
#include "HelpText.h"
#include "ToolArguments.h"
#include "ToolCommands.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace {
void Print(std::FILE* out, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedArguments parsed = ParseToolArguments(arguments);

    // The meter link waits through Qt's event loop, as it does in the
    // program. Charts are drawn with fonts, which take a GUI application:
    // offscreen, so that no display is needed.
    std::unique_ptr<QCoreApplication> application;
    if (parsed.ok && parsed.request.command == ToolCommand::Render) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (!parsed.ok) {
        Print(stderr, QStringLiteral("kvr: %1\n%2\n").arg(parsed.error, UsageHint(parsed.command)));
        return ToolExit::UsageError;
    }

    const ToolRequest& request = parsed.request;
    switch (request.command) {
    case ToolCommand::Help:
        Print(stdout, CommandHelp(request.helpTopic));
        return ToolExit::Done;
    case ToolCommand::Version:
        Print(stdout, VersionText());
        return ToolExit::Done;
    default: break;
    }

    ProfileStore profile;
    ConsolePrompter prompter;
    SettingsCache settings(profile, prompter);
    settings.Load();
    ToolEnvironment environment{settings, prompter};
    switch (request.command) {
    case ToolCommand::Download: return RunDownload(environment, request);
    case ToolCommand::Dump: return RunDump(environment, request);
    case ToolCommand::Stats: return RunStats(environment, request);
    case ToolCommand::ExportCsv: return RunExportCsv(environment, request);
    case ToolCommand::ExportText: return RunExportText(environment, request);
    case ToolCommand::Chart: return RunChart(environment, request);
    case ToolCommand::Render: return RunRender(environment, request);
    case ToolCommand::Help:
    case ToolCommand::Version: break;
    }
    return ToolExit::Done;
}
