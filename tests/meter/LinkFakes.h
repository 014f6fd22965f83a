#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

#include "meter/link/LinkMonitor.h"
#include "meter/link/MessagePump.h"
#include "meter/transport/MeterPort.h"
#include "meter/transport/MilliClock.h"

// Fakes for the meter link: a clock that moves only when told, a pump that
// moves it, a scripted serial line and a monitor that records what it is
// shown. Together they run the link's waits without any real waiting.

class FakeClock : public MilliClock
{
public:
    uint32_t NowMs() override { return now; }
    uint32_t now = 0;
};

// One pass of the pump takes `stepMs` when the link may sleep, nothing when it
// has work queued. Actions run once their time has come.
class FakePump : public MessagePump
{
public:
    explicit FakePump(FakeClock& clock, uint32_t stepMs = 10) : m_clock(clock), m_stepMs(stepMs) {}

    bool Pump(bool mayWait) override
    {
        ++passes;
        if (mayWait)
            m_clock.now += m_stepMs;
        while (!m_actions.empty() && Elapsed(m_actions.begin()->first) ) {
            auto action = m_actions.begin()->second;
            m_actions.erase(m_actions.begin());
            action();
        }
        return !quitting;
    }

    // Runs `action` at the first pass at or after `atMs` from the clock's start.
    void At(uint32_t atMs, std::function<void()> action) { m_actions.emplace(atMs, std::move(action)); }
    void SetStart(uint32_t start) { m_start = start; }

    bool quitting = false;
    int passes = 0;

private:
    bool Elapsed(uint32_t atMs) const { return m_clock.now - m_start >= atMs; }

    FakeClock& m_clock;
    uint32_t m_stepMs;
    uint32_t m_start = 0;
    std::multimap<uint32_t, std::function<void()>> m_actions;
};

// The meter's end of the line: chunks that arrive at chosen times (relative
// to `start`), a hang-up, and a record of what the link wrote and purged.
struct LineScript {
    explicit LineScript(FakeClock& clock) : clock(clock), start(clock.now) {}

    void Arrive(uint32_t atMs, const QByteArray& bytes) { pending.emplace(atMs, bytes); }
    // Arrives `afterMs` from now (for replies to what was just written).
    void ArriveIn(uint32_t afterMs, const QByteArray& bytes) { Arrive(Elapsed() + afterMs, bytes); }
    uint32_t Elapsed() const { return clock.now - start; }

    void Deliver()
    {
        while (!pending.empty() && pending.begin()->first <= Elapsed()) {
            if (!hungUp)
                queue += pending.begin()->second;
            pending.erase(pending.begin());
        }
        if (hangUpAt && Elapsed() >= *hangUpAt && !hungUp) {
            hungUp = true;
            queue.clear();
        }
    }

    FakeClock& clock;
    uint32_t start;
    std::multimap<uint32_t, QByteArray> pending;
    std::optional<uint32_t> hangUpAt;
    bool hungUp = false;
    QByteArray queue;
    QList<QByteArray> written;
    std::function<void(const QByteArray&)> onWrite;
    qsizetype readSize = 1;
    int receivePurges = 0;
    int sendPurges = 0;
    bool open = false;
};

class ScriptedPort : public MeterPort
{
public:
    explicit ScriptedPort(LineScript& script) : m_script(script) { m_script.open = true; }
    ~ScriptedPort() override { m_script.open = false; }

    void Write(const QByteArray& bytes) override
    {
        if (m_script.hungUp)
            return;
        m_script.written.append(bytes);
        if (m_script.onWrite)
            m_script.onWrite(bytes);
    }
    QByteArray Read() override
    {
        m_script.Deliver();
        const QByteArray bytes = m_script.queue.left(m_script.readSize);
        m_script.queue.remove(0, bytes.size());
        return bytes;
    }
    QByteArray Peek(qsizetype count) override
    {
        m_script.Deliver();
        return m_script.queue.left(count);
    }
    qsizetype WaitingCount() override
    {
        m_script.Deliver();
        return m_script.queue.size();
    }
    void SetReadSize(qsizetype size) override { m_script.readSize = size; }
    void EmptyReceiveQueue() override
    {
        m_script.Deliver();
        m_script.queue.clear();
        ++m_script.receivePurges;
    }
    void EmptySendQueue() override { ++m_script.sendPurges; }

private:
    LineScript& m_script;
};

class ScriptedOpener : public PortOpener
{
public:
    explicit ScriptedOpener(LineScript& script) : m_script(script) {}
    std::unique_ptr<MeterPort> OpenPort() override
    {
        ++opens;
        if (fail)
            return nullptr;
        return std::make_unique<ScriptedPort>(m_script);
    }
    bool fail = false;
    int opens = 0;

private:
    LineScript& m_script;
};

// What the link showed, in order, as short texts ("status Linking with
// meter...", "progress 0..149 by 5", "step", "animation downloading").
struct MonitorLog {
    QStringList calls;
    int steps = 0;
    bool alive = false;
    std::function<void()> cancel;
};

class RecordingMonitor : public LinkMonitor
{
public:
    explicit RecordingMonitor(MonitorLog& log) : m_log(log) { m_log.alive = true; }
    ~RecordingMonitor() override { m_log.alive = false; }

    void SetStatusText(const QString& text) override { m_log.calls.append(QStringLiteral("status ") + text); }
    void PlayAnimation(LinkAnimation animation) override
    {
        m_log.calls.append(animation == LinkAnimation::Linking ? QStringLiteral("animation linking")
                                                               : QStringLiteral("animation downloading"));
    }
    void ResetProgress(int maximum, int step) override
    {
        m_log.calls.append(QStringLiteral("progress 0..%1 by %2").arg(maximum).arg(step));
    }
    void StepProgress() override { ++m_log.steps; }

private:
    MonitorLog& m_log;
};

// The main window as the link sees it: records its enabled state over time.
class RecordingOwner : public LinkOwner
{
public:
    void SetEnabled(bool enabled) override
    {
        this->enabled = enabled;
        changes.append(enabled);
    }
    std::unique_ptr<LinkMonitor> CreateMonitor(std::function<void()> cancel) override
    {
        ++monitorsCreated;
        if (failMonitor)
            return nullptr;
        monitor.cancel = std::move(cancel);
        return std::make_unique<RecordingMonitor>(monitor);
    }

    MonitorLog monitor;
    bool enabled = true;
    QList<bool> changes;
    bool failMonitor = false;
    int monitorsCreated = 0;
};
