#pragma once
#include <QByteArray>

#include "meter/protocol/DatalogSource.h"

// A meter that is not there: a captured byte stream (the characters a meter
// sent, in order) played back through the operations of a source, so that a
// recorded datalog parses without any port.
//
// Replay rule:
// - EmptyReceiveQueue drops nothing: a capture holds only what the link read.
// - WaitForPrompt reads lines, each ended by a carriage return, a line feed or
//   a zero byte, until one holds a prompt word; the line ends right after it
//   belong to that line. When the capture ends first it fails, as for a meter
//   that went quiet.
// - SendCommand sends nothing and drops nothing: what the link dropped when
//   it emptied its queue before the command was never read, so it is not in
//   a capture.
// - ReceiveExactly(n) takes the next n bytes. When they hold a zero byte they
//   are dropped and the next n are taken, as the link does. With fewer than n
//   left it fails and leaves them, as a time-out does.
// - A replay is never cancelled; the progress goes nowhere.
// A capture has no time in it, so a download whose waits timed out live can
// replay otherwise; a link trace (TraceReplay) replays with its timing.
class ReplaySource : public DatalogSource
{
public:
    explicit ReplaySource(QByteArray capture);

    bool EmptyReceiveQueue() override;
    bool WaitForPrompt() override;
    bool SendCommand(const QByteArray& text) override;
    std::optional<QByteArray> ReceiveExactly(qsizetype count) override;
    void ShowDownloading(int count) override;
    void StepProgress() override;
    bool IsRunning() const override;

    // What the replay has not consumed yet.
    qsizetype RemainingCount() const { return m_capture.size() - m_position; }

private:
    // The line that starts at `from`, without its end, and where the next one
    // starts; `complete` is false when the capture ends before a line end.
    struct Line {
        QByteArray text;
        qsizetype next = 0;
        bool complete = false;
    };
    Line LineAt(qsizetype from) const;

    QByteArray m_capture;
    qsizetype m_position = 0;
};
