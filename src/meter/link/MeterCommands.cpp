/*
 * Runs one meter command for a command id and tells the user the outcome. Run sorts the id into
 * clearing, clock or setting, and each of these makes at most one exchange through the shared
 * runner and shows its message only afterwards. Every result but Success goes to ShowFailure,
 * which decides whether there is anything to say. The clock path differs in that its command can
 * be built during the exchange itself.
 */
#include "meter/link/MeterCommands.h"

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/protocol/MeterSettings.h"
#include "resources/CommandIds.h"

namespace {
bool IsClockCommand(CommandId commandId)
{
    return commandId == CommandId::SetMeterClock || commandId == CommandId::SetMeterClockToComputer ||
           commandId == CommandId::DisplayMeterClock;
}
} // namespace

MeterCommands::MeterCommands(const LinkServices& services, Prompter& prompter, ClockChooser& clockChooser,
                             LocalClock localClock)
    : m_runner(services, prompter),
      m_prompter(prompter),
      m_clockChooser(clockChooser),
      m_localClock(std::move(localClock))
{
}

bool MeterCommands::Handles(CommandId commandId)
{
    return commandId == CommandId::ClearMeterDatalog || IsClockCommand(commandId) ||
           FindSettingCommand(commandId).has_value();
}

// An id that is neither clearing nor clock falls through to RunSetting, which returns without a
// message when its lookup finds no setting.
void MeterCommands::Run(CommandId commandId)
{
    if (commandId == CommandId::ClearMeterDatalog)
        ClearDatalog();
    else if (IsClockCommand(commandId))
        RunClock(commandId);
    else
        RunSetting(commandId);
}

void MeterCommands::RunSetting(CommandId commandId)
{
    const std::optional<SettingCommand> command = FindSettingCommand(commandId);
    if (!command)
        return;
    const MeterSetting& setting = *command->setting;
    const CommandReply reply = m_runner.Run(command->Text(), setting.replyLength);
    if (reply.result != MeterResult::Success)
        return ShowFailure(reply.result);
    // Success only means that a reply of the full length came. Its words are judged here, and a
    // reply that SettingResult cannot place is reported as CommandReplyUnknown.
    if (const std::optional<QString> result = SettingResult(setting, reply.reply))
        m_prompter.ShowTitled(PromptIcon::Information, Text(setting.caption), *result);
    else
        ShowFailure(MeterResult::CommandReplyUnknown);
}

void MeterCommands::ClearDatalog()
{
    // The beep, the stop icon, and No unless the user means it.
    if (!m_prompter.AskYesNoDefaultNo(Text(TextId::ClearMeterQuestion), PromptIcon::Error, true))
        return;
    const CommandReply reply = m_runner.Run(ClearMemoryCommand, ClearMemoryReplyLength);
    if (reply.result != MeterResult::Success)
        return ShowFailure(reply.result);
    m_prompter.Information(Text(TextId::MeterMemoryCleared));
}

void MeterCommands::RunClock(CommandId commandId)
{
    // The computer's clock that goes to the meter, and is shown beside the
    // meter's, is read right before the command is sent: the cable question
    // and the prompt wait may take many seconds. The Set Clock dialog opens
    // with the clock of the moment it was chosen, which is what it shows.
    QDateTime snapshot;
    std::function<QByteArray()> command;
    switch (commandId) {
    case CommandId::SetMeterClock: {
        snapshot = m_localClock();
        const std::optional<ClockDialogValues> chosen = m_clockChooser.ChooseClock(ClockDialogOpening(snapshot));
        if (!chosen)
            return;
        // The text is fixed by what the user chose, so it is built now and held by value: `chosen`
        // is gone when this block ends.
        command = [text = SetClockCommand(*chosen)] { return text; };
        break;
    }
    case CommandId::SetMeterClockToComputer:
        // `snapshot` is captured by reference, so the time put into the command is the same one
        // ClockResultText gets further down.
        command = [&] {
            snapshot = m_localClock();
            return MatchComputerClockCommand(snapshot);
        };
        break;
    default:
        // DisplayMeterClock lands here. The command text is constant, but making it at sending
        // takes the snapshot at that moment too.
        command = [&] {
            snapshot = m_localClock();
            return QByteArray(ShowClockCommand);
        };
        break;
    }
    const CommandReply reply = m_runner.RunMadeAtSending(command, ClockReplyLength);
    if (reply.result != MeterResult::Success)
        return ShowFailure(reply.result);
    m_prompter.Information(ClockResultText(reply.reply, snapshot));
}

void MeterCommands::ShowFailure(MeterResult result)
{
    if (const TextId text = MeterCommandFailureText(result); text != TextId::None)
        m_prompter.Warning(Text(text));
}
