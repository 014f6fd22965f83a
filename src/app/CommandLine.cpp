#include "app/CommandLine.h"

StartupCommand ParseCommandLine(const QStringList& arguments)
{
    StartupCommand command;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(u'-')) {
            command.ShellFlags = true;
        } else if (command.FileToOpen.isEmpty()) {
            command.FileToOpen = argument;
        }
    }
    if (command.ShellFlags)
        command.FileToOpen.clear();
    return command;
}
