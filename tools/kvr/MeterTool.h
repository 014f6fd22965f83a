#pragma once
#include <QStringList>

class SettingsCache;
class Prompter;

// "kvr meter ..." and "kvr clock ...": the meter's settings, the clearing of
// its memory and its clock, each one command over a fresh link, as the
// program's Options menu sends them. The tool asks nothing; a command without
// a usable reply fails with a message, where the program stays silent, so
// that a script can tell.

// True when `arguments` (without the program's name) is a meter or clock command.
bool IsMeterToolCommand(const QStringList& arguments);
// Runs it; the exit status.
int RunMeterTool(const QStringList& arguments, SettingsCache& settings, Prompter& prompter);
// The lines of the overview that name these commands.
QString MeterToolHelp();
