/*
 * Sends one command to the meter and collects a reply of known length, in a LinkSession that lasts
 * for this one exchange. The order is fixed: ask about the cable if wanted, open the link, wait
 * for the prompt, send, receive.
 */
#include "meter/link/MeterCommand.h"

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/link/LinkSession.h"

CommandReply MeterCommandRunner::Run(const QByteArray& command, qsizetype replyLength, bool askCable)
{
    return RunMadeAtSending([&command] { return command; }, replyLength, askCable);
}

CommandReply MeterCommandRunner::RunMadeAtSending(const std::function<QByteArray()>& makeCommand, qsizetype replyLength,
                                                  bool askCable)
{
    if (askCable && !m_prompter.AskYesNo(Text(TextId::CableQuestionContinue), PromptIcon::Information))
        return {MeterResult::Cancelled, {}};

    LinkSession session(m_services);
    if (const MeterResult opened = session.Open(); opened != MeterResult::Success)
        return {opened, {}};
    MeterLink& link = session.Link();

    // A wait that failed because the user cancelled or the program is
    // quitting is no fault of the meter's.
    const auto failed = [&link](MeterResult meterFault) {
        // A cancel during the wait for the prompt thus gives Cancelled, not CommandNoPrompt.
        return CommandReply{link.IsRunning() ? meterFault : MeterResult::Cancelled, {}};
    };
    // Bytes already waiting must not pass for the prompt or the reply.
    link.EmptyReceiveQueue();
    if (!link.WaitForPrompt())
        return failed(MeterResult::CommandNoPrompt);
    // The command is made only once the prompt has come, so one that carries the time is not aged
    // by the wait.
    link.SendCommand(makeCommand());
    std::optional<QByteArray> reply = link.ReceiveExactly(replyLength);
    if (!reply)
        return failed(MeterResult::CommandNoReply);
    session.End();
    return {MeterResult::Success, *reply};
}

TextId MeterCommandFailureText(MeterResult result)
{
    switch (result) {
    case MeterResult::CommandNoPrompt: return TextId::MeterCommandNoAnswer;
    case MeterResult::CommandNoReply: return TextId::MeterCommandReplyCut;
    case MeterResult::CommandReplyUnknown: return TextId::MeterCommandReplyUnknown;
    // Cancelled, NoMemory and LinkNotOpened come out here, without a text.
    default: return TextId::None;
    }
}
