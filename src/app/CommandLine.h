#pragma once
#include <cstdio>

#include <QString>
#include <QStringList>

// What the command line asks for. The program takes one thing only, a file
// to open; any shell flag (printing, for one) turns the start into a plain
// start that opens nothing. --help and --version answer on standard output
// instead of starting the program.
struct StartupCommand {
    enum class Information { None, Usage, Version };

    QString FileToOpen; // empty: open nothing
    bool ShellFlags = false;
    Information Answer = Information::None;

    // The splash window stays away when the shell asked for something
    // other than a plain start or an open.
    bool SplashAllowed() const { return !ShellFlags; }
};

// `arguments` without the program's own name.
StartupCommand ParseCommandLine(const QStringList& arguments);

// Writes the usage or the version to `out`; the program's exit code: 0, or 2
// when the text could not be written.
int WriteInformation(StartupCommand::Information information, std::FILE* out);
