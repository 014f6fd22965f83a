/*
 * Carries bytes between a VirtualMeter and the exchange by hand, on a clock that moves 10 ms per
 * Step. Every wait loops over the queue, then steps, and Pull brings the meter up to that time and
 * moves its output into the queue. Time therefore passes only inside WaitForPrompt and
 * ReceiveExactly, so a full 15-second timeout costs 1500 passes and no real delay.
 */
#pragma once
#include <QByteArray>
#include <QList>

#include <optional>

#include "VirtualMeter.h"
#include "meter/protocol/DatalogSource.h"
#include "meter/protocol/PromptWords.h"

// The virtual meter wired straight to the exchange on a simulated clock: the
// link's primitives (15-second prompt wait, 4-second receive, queue emptied
// before a command) played in-process, without a port or real time.
class MeterLoopback : public DatalogSource
{
public:
    // Only a reference is kept, so the meter must outlive this object.
    explicit MeterLoopback(VirtualMeter& meter) : m_meter(meter) {}

    bool EmptyReceiveQueue() override
    {
        Pull();
        m_queue.clear();
        return true;
    }

    bool WaitForPrompt() override
    {
        // Running begins here: IsRunning is false until the first prompt wait. With the cancel
        // script set, the wait ends on its first pass, reading nothing.
        running = !cancelInPromptWait;
        QByteArray line;
        for (const int64_t end = m_nowMs + 15000; m_nowMs < end; Step()) {
            while (running && !m_queue.isEmpty()) {
                const char c = m_queue.front();
                m_queue.remove(0, 1);
                // Any of the three ends a line. Bytes behind the terminator stay queued, such as
                // the line feed after a prompt's carriage return.
                if (c == '\r' || c == '\n' || c == '\0') {
                    if (ContainsPromptWord(line))
                        return true;
                    line.clear();
                } else {
                    line += c;
                }
            }
            if (!running)
                return false;
        }
        return false;
    }

    bool SendCommand(const QByteArray& text) override
    {
        // Output already due is pulled in first so that the clear drops it too; otherwise it would
        // turn up in front of the reply.
        Pull();
        m_queue.clear();
        commands.append(text);
        m_meter.Receive(std::string_view(text.constData(), size_t(text.size())), m_nowMs);
        Pull();
        return true;
    }

    std::optional<QByteArray> ReceiveExactly(qsizetype count) override
    {
        for (const int64_t end = m_nowMs + 4000;; Step()) {
            while (m_queue.size() >= count) {
                const QByteArray piece = m_queue.left(count);
                m_queue.remove(0, count);
                // A piece with a zero byte is dropped whole and the next `count` bytes are tried,
                // so one bad byte costs a full piece.
                if (!piece.contains('\0'))
                    return piece;
            }
            // Checked after the queue, so bytes arriving exactly at the deadline still count. A
            // short remainder stays queued.
            if (m_nowMs >= end)
                return std::nullopt;
        }
    }

    void ShowDownloading(int count) override { downloadingCount = count; }
    void StepProgress() override
    {
        ++steps;
        if (steps == cancelAtStep)
            running = false;
    }
    bool IsRunning() const override { return running; }

    int64_t NowMs() const { return m_nowMs; }
    qsizetype QueuedCount() const { return m_queue.size(); }

    // Script: Cancel pressed while the first prompt wait runs, or after the
    // k-th entry arrived.
    bool cancelInPromptWait = false;
    // Steps are counted from 1, so -1 matches none and leaves Cancel unpressed.
    int cancelAtStep = -1;

    bool running = false;
    int downloadingCount = -1;
    int steps = 0;
    QList<QByteArray> commands;

private:
    void Step()
    {
        m_nowMs += 10;
        Pull();
    }
    void Pull()
    {
        m_meter.Advance(m_nowMs);
        const std::string_view output = m_meter.PendingOutput();
        // The view does not own its characters, so they are copied before the meter is told they
        // are consumed.
        m_queue.append(output.data(), qsizetype(output.size()));
        m_meter.ConsumeOutput(output.size(), m_nowMs);
    }

    VirtualMeter& m_meter;
    QByteArray m_queue;
    int64_t m_nowMs = 0;
};
