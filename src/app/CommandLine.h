#pragma once
#include <QString>
#include <QStringList>

// What the command line asks for. The program takes one thing only, a file
// to open; any shell flag (printing, for one) turns the start into a plain
// start that opens nothing.
struct StartupCommand {
    QString FileToOpen; // empty: open nothing
    bool ShellFlags = false;

    // The splash window stays away when the shell asked for something
    // other than a plain start or an open.
    bool SplashAllowed() const { return !ShellFlags; }
};

// `arguments` without the program's own name.
StartupCommand ParseCommandLine(const QStringList& arguments);
