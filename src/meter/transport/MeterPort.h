#pragma once
#include <QByteArray>

#include <memory>

// What the link decided, for a port that keeps a trace of the link.
enum class LinkNote { PromptTimedOut, ReceiveTimedOut, Cancelled, Quit };

// The line to the meter as the link sees it, whatever carries it. Reads
// never wait: they hand out what has arrived, at most the read size, and an
// empty array when nothing has. A read never succeeds with zero bytes, so
// "empty" always means nothing.
class MeterPort
{
public:
    virtual ~MeterPort() = default;

    // Sends the bytes as they are; the outcome is not reported (the link's
    // time limits turn a lost command into a failure).
    virtual void Write(const QByteArray& bytes) = 0;
    virtual QByteArray Read() = 0;
    // Up to `count` of the waiting bytes, left waiting.
    virtual QByteArray Peek(qsizetype count) = 0;
    virtual qsizetype WaitingCount() = 0;
    virtual void SetReadSize(qsizetype size) = 0;
    virtual void EmptyReceiveQueue() = 0;
    virtual void EmptySendQueue() = 0;
    // The link gave up a wait, or stopped; `count` is what a receive waited for.
    virtual void Note(LinkNote note, qsizetype count = 0)
    {
        (void)note;
        (void)count;
    }
};

// Opens the port the settings name. On failure it has already told the user
// why and returns nothing.
class PortOpener
{
public:
    virtual ~PortOpener() = default;
    virtual std::unique_ptr<MeterPort> OpenPort() = 0;
};
