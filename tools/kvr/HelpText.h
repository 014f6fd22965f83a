#pragma once
#include <QString>

// The overview of every command (`kvr --help`).
QString OverviewHelp();
// The help of one command (`kvr COMMAND --help`); the overview for a name
// that is no command.
QString CommandHelp(const QString& command);
QString VersionText();
// The hint after a usage error: which --help to read.
QString UsageHint(const QString& command);
