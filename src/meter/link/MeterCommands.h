#pragma once
#include <QDateTime>

#include <functional>

#include "meter/link/MeterCommand.h"
#include "meter/protocol/MeterClock.h"
#include "resources/CommandIds.h"

class Prompter;

// The meter commands of the Options menu: the settings, clearing the
// meter's memory and the clock. Each runs one command to the meter and
// shows its result, or once why there is none: no answer, a reply cut
// short or one without the words its command expects. The user's No or
// Cancel ends silently, and a port that does not open has its own warning.
// They use no document.
class MeterCommands
{
public:
    using LocalClock = std::function<QDateTime()>;

    MeterCommands(const LinkServices& services, Prompter& prompter, ClockChooser& clockChooser,
                  LocalClock localClock = &QDateTime::currentDateTime);

    static bool Handles(CommandId commandId);
    // Runs a command Handles accepts.
    void Run(CommandId commandId);

private:
    void RunSetting(CommandId commandId);
    void ClearDatalog();
    void RunClock(CommandId commandId);
    void ShowFailure(MeterResult result);

    MeterCommandRunner m_runner;
    Prompter& m_prompter;
    ClockChooser& m_clockChooser;
    LocalClock m_localClock;
};
