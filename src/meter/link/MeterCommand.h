#pragma once
#include <QByteArray>

#include <functional>

#include "meter/link/MeterLink.h"
#include "model/MeterResult.h"

class Prompter;

// What one command to the meter gave: its reply, or why there is none.
struct CommandReply {
    MeterResult result = MeterResult::Cancelled; // Success only with a whole reply
    QByteArray reply;                             // empty unless Success
};

// One short exchange with the meter: the cable question, a fresh link, the
// prompt, one command out and one fixed-length reply back. The main window is
// disabled while the link is open. Nothing is shown when it fails (the port's
// own warning aside): the caller shows the result, or why there is none.
class MeterCommandRunner
{
public:
    MeterCommandRunner(const LinkServices& services, Prompter& prompter) : m_services(services), m_prompter(prompter)
    {
    }

    // `askCable` false: the caller has made sure already (the command-line tool
    // asks nothing).
    CommandReply Run(const QByteArray& command, qsizetype replyLength, bool askCable = true);
    // The same with a command made at the last moment, right before it is
    // sent: after the cable question and the prompt wait, which may take
    // long. A command that carries the computer's clock is made so.
    CommandReply RunMadeAtSending(const std::function<QByteArray()>& makeCommand, qsizetype replyLength,
                                  bool askCable = true);

    // The reply, empty when anything went wrong or the user declined.
    QByteArray RunMeterCommand(const QByteArray& command, qsizetype replyLength)
    {
        return Run(command, replyLength).reply;
    }

private:
    LinkServices m_services;
    Prompter& m_prompter;
};

// The message for a command that got no usable reply, for the one who runs
// it to show once the link is gone; None where nothing is to be shown (the
// user cancelled, or the port's own warning has told already).
TextId MeterCommandFailureText(MeterResult result);
