#pragma once
#include <QString>
#include <QStringList>

class SettingsCache;
class Prompter;
struct MeterAction;
struct ToolRequest;

// "kvr meter ..." and "kvr clock ...": the meter's settings, the clearing of
// its memory and its clock, each one command over a fresh link, as the
// program's Options menu sends them. The tool asks nothing; a command without
// a usable reply fails with a message, where the program stays silent, so
// that a script can tell.

// The words after "meter" (or "clock" when `clock`) as the one command they
// ask for; an error text when they ask for none. `yes` is --yes.
QString ParseMeterAction(bool clock, const QStringList& words, bool yes, MeterAction& action);
// Runs the request's meter action; the exit status.
int RunMeterTool(const ToolRequest& request, SettingsCache& settings, Prompter& prompter);
