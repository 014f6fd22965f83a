#pragma once
#include <QByteArray>

#include <optional>

// Where the datalog exchange gets the meter's characters from: the open meter
// link in the program, or a captured byte stream. Each operation is one
// primitive of the link; waits and time limits belong to the source.
class DatalogSource
{
public:
    virtual ~DatalogSource() = default;

    virtual bool EmptyReceiveQueue() = 0;
    // A line holding one of the meter's prompt words arrived. False on
    // time-out, and when the operation stopped running (Cancel, quit).
    virtual bool WaitForPrompt() = 0;
    // Drops what the meter sent before, then sends the text unchanged.
    virtual bool SendCommand(const QByteArray& text) = 0;
    // Exactly `count` characters, or nothing on time-out or when the operation
    // stopped running. On failure what did arrive stays for the next receive.
    virtual std::optional<QByteArray> ReceiveExactly(qsizetype count) = 0;
    // The entries are about to come; `count` steps follow.
    virtual void ShowDownloading(int count) = 0;
    virtual void StepProgress() = 0;
    // False once the user cancelled or the application is quitting. After a
    // failed wait or receive this tells a cancellation from a time-out.
    virtual bool IsRunning() const = 0;
};
