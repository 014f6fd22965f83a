/*
 * Reads the arguments in one pass into a start-up request, and writes the usage or version text
 * when that is all that was asked for. The first file name and the first information option win;
 * later ones are dropped.
 */
#include "app/CommandLine.h"

#include "framework/Text.h"

StartupCommand ParseCommandLine(const QStringList& arguments)
{
    StartupCommand command;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // After the first "--" a leading dash no longer matters: "-- -x" names the file "-x"
        // instead of setting ShellFlags.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument == QLatin1String("--help")) {
            if (command.Answer == StartupCommand::Information::None)
                command.Answer = StartupCommand::Information::Usage;
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            if (command.Answer == StartupCommand::Information::None)
                command.Answer = StartupCommand::Information::Version;
        } else if (!optionsEnded && argument.startsWith(u'-')) {
            // Must come after the tests for the known options, which also begin with a dash.
            command.ShellFlags = true;
        } else if (command.FileToOpen.isEmpty()) {
            command.FileToOpen = argument;
        }
    }
    // Done after the loop so that a flag counts wherever it stands: "report -p" opens nothing,
    // just like "-p report".
    if (command.ShellFlags)
        command.FileToOpen.clear();
    return command;
}

int WriteInformation(StartupCommand::Information information, std::FILE* out)
{
    const QString text = information == StartupCommand::Information::Version
                             ? Text(TextId::CommandLineVersion).arg(QStringLiteral(KVR_VERSION))
                             : Text(TextId::CommandLineUsage);
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
    // A full disk or a closed pipe shows only when the buffer goes out.
    const bool flushed = std::fflush(out) == 0;
    // The stream's error flag is sticky, so an earlier failed write to it also gives 2.
    return written && flushed && !std::ferror(out) ? 0 : 2;
}
