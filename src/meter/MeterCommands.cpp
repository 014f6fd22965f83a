/*
 * Sorts a command id into clearing, clock or setting and runs it as one exchange through the
 * shared runner. The runner reports failure and refusal alike as an empty reply, so clearing and
 * clock show a box only for a reply with content, while a setting leaves that choice to
 * SettingResult.
 */
#include "meter/MeterCommands.h"

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/MeterSettings.h"
#include "resources/CommandIds.h"

namespace {
// RunClock treats an id without its own case as a request to show the clock, so an id added here
// needs a case there.
bool IsClockCommand(int commandId)
{
    return commandId == CommandId::SetMeterClock || commandId == CommandId::SetMeterClockToComputer ||
           commandId == CommandId::DisplayMeterClock;
}
} // namespace

// The prompter and the clock chooser are kept by reference, so both must outlive this object.
MeterCommands::MeterCommands(const LinkServices& services, Prompter& prompter, ClockChooser& clockChooser,
                             LocalClock localClock)
    : m_runner(services, prompter),
      m_prompter(prompter),
      m_clockChooser(clockChooser),
      m_localClock(std::move(localClock))
{
}

bool MeterCommands::Handles(int commandId)
{
    return commandId == CommandId::ClearMeterDatalog || IsClockCommand(commandId) ||
           FindSettingCommand(commandId).has_value();
}

void MeterCommands::Run(int commandId)
{
    // Whatever is neither clearing nor clock falls through to the settings, where an unknown id
    // ends without an exchange.
    if (commandId == CommandId::ClearMeterDatalog)
        ClearDatalog();
    else if (IsClockCommand(commandId))
        RunClock(commandId);
    else
        RunSetting(commandId);
}

void MeterCommands::RunSetting(int commandId)
{
    const std::optional<SettingCommand> command = FindSettingCommand(commandId);
    if (!command)
        return;
    const MeterSetting& setting = *command->setting;
    const QByteArray reply = m_runner.RunMeterCommand(command->Text(), setting.replyLength);
    if (const std::optional<QString> result = SettingResult(setting, reply))
        m_prompter.ShowTitled(PromptIcon::Information, Text(setting.caption), *result);
}

void MeterCommands::ClearDatalog()
{
    // The beep, the stop icon, and No unless the user means it.
    if (!m_prompter.AskYesNoDefaultNo(Text(TextId::ClearMeterQuestion), PromptIcon::Error, true))
        return;
    if (!m_runner.RunMeterCommand(ClearMemoryCommand, ClearMemoryReplyLength).isEmpty())
        m_prompter.Information(Text(TextId::MeterMemoryCleared));
}

void MeterCommands::RunClock(int commandId)
{
    // Once: what command 181 sends is what is shown as the computer's clock,
    // however long the meter takes.
    const QDateTime snapshot = m_localClock();
    QByteArray command;
    switch (commandId) {
    case CommandId::SetMeterClock: {
        // Asked before the runner opens a link, so a cancel here sends nothing and leaves the port
        // alone.
        const std::optional<ClockDialogValues> chosen = m_clockChooser.ChooseClock(ClockDialogOpening(snapshot));
        if (!chosen)
            return;
        command = SetClockCommand(*chosen);
        break;
    }
    case CommandId::SetMeterClockToComputer: command = MatchComputerClockCommand(snapshot); break;
    default: command = ShowClockCommand; break;
    }
    const QByteArray reply = m_runner.RunMeterCommand(command, ClockReplyLength);
    if (!reply.isEmpty())
        m_prompter.Information(ClockResultText(reply, snapshot));
}
