#include "meter/link/TraceReplay.h"

#include <algorithm>

namespace {
// The events the line brings by itself, at their time; all others are what
// the link does, and come when the link does them.
bool ComesByItself(TraceKind kind)
{
    return kind == TraceKind::Arrived || kind == TraceKind::Lost;
}

// Comes from the user or the system while the link waits in its event loop.
bool ComesInThePump(TraceKind kind)
{
    return kind == TraceKind::Cancelled || kind == TraceKind::Quit;
}
} // namespace

// The trace as the line the link reads: its queue, and how far the link has
// followed the trace.
class TraceReplay::Line
{
public:
    Line(QList<TraceEvent> events, ReplayClock& clock) : m_events(std::move(events)), m_clock(clock) {}

    // The bytes of the line that are due by now come in.
    void Deliver(bool whateverTheTime = false)
    {
        // Delivery stops at the first event that is the link's or the user's to bring, however
        // late it is. With Wrote at 100 and Arrived at 105, the bytes stay out even at 200 until
        // the link has written.
        while (m_next < m_events.size() && ComesByItself(m_events[m_next].kind) &&
               (whateverTheTime || m_events[m_next].atMs <= m_clock.now)) {
            const TraceEvent& event = m_events[m_next++];
            m_clock.now = std::max(m_clock.now, event.atMs);
            // A Lost event carries a decimal count of the bytes the queue keeps: "4" cuts a queue
            // of 10 to its first 4, while "12" leaves it as it is.
            if (event.kind == TraceKind::Arrived)
                queue += event.bytes;
            else
                queue.truncate(std::min(queue.size(), qsizetype(event.bytes.toLongLong())));
        }
        // Once the replay has gone its own way, the line still brings what it
        // brought, by time alone.
        if (!divergence.isEmpty()) {
            // Events of other kinds are stepped over here, since nothing is matched against them
            // any more.
            for (; m_next < m_events.size() && m_events[m_next].atMs <= m_clock.now; ++m_next) {
                if (m_events[m_next].kind == TraceKind::Arrived)
                    queue += m_events[m_next].bytes;
            }
        }
    }

    // The link did this: it must be the trace's next event.
    void Did(TraceKind kind, const QByteArray& bytes = QByteArray())
    {
        if (!divergence.isEmpty())
            return;
        // What the trace has before this action comes in first, even if the clock is behind. At
        // 95, with Arrived at 98 and Wrote at 99, a write moves the clock to 98 here and to 99
        // below.
        Deliver(true);
        const TraceEvent done{m_clock.now, kind, bytes};
        if (m_next >= m_events.size()) {
            Diverge(QStringLiteral("after the trace's end the link went on: %1").arg(Text(done)));
            return;
        }
        const TraceEvent& expected = m_events[m_next];
        // Only kind and bytes must agree. The time is not compared; the clock is just pulled up to
        // the event's, and never back.
        if (expected.kind != kind || expected.bytes != bytes) {
            Diverge(QStringLiteral("at event %1 the trace has %2 but the link did %3")
                        .arg(m_next)
                        .arg(Text(expected), Text(done)));
            return;
        }
        m_clock.now = std::max(m_clock.now, expected.atMs);
        ++m_next;
    }

    // Where the clock goes in a pass that may sleep: to the next thing the
    // line or the user does, but no further than a pass.
    uint32_t NextPassTime() const
    {
        // At 100 with bytes due at 104 the pass ends at 104; with bytes due at 130 it ends at 110.
        // An event the link itself must bring does not shorten the pass.
        uint32_t next = m_clock.now + PassMs;
        if (divergence.isEmpty() && m_next < m_events.size()) {
            const TraceEvent& event = m_events[m_next];
            if ((ComesByItself(event.kind) || ComesInThePump(event.kind)) && event.atMs > m_clock.now)
                next = std::min(next, event.atMs);
        } else if (m_next < m_events.size()) {
            // After a divergence any event bounds the pass. One already overdue gives the present
            // time, so the clock does not run backwards.
            next = std::min(next, std::max(m_events[m_next].atMs, m_clock.now));
        }
        return next;
    }

    // A Cancel or quit the trace has now.
    std::optional<TraceKind> DueInThePump() const
    {
        // The event is only looked at, not used up. The link's own Note of the Cancel or quit
        // comes back through Did, which moves past it.
        if (!divergence.isEmpty() || m_next >= m_events.size())
            return std::nullopt;
        const TraceEvent& event = m_events[m_next];
        if (ComesInThePump(event.kind) && event.atMs <= m_clock.now)
            return event.kind;
        return std::nullopt;
    }

    QString Unfollowed() const
    {
        if (!divergence.isEmpty())
            return divergence;
        // Bytes or losses left at the end are no divergence, as the link need not wait for them.
        // Anything else left is something it failed to do.
        for (qsizetype i = m_next; i < m_events.size(); ++i) {
            if (!ComesByItself(m_events[i].kind))
                return QStringLiteral("the link stopped before event %1 of the trace, %2").arg(i).arg(Text(m_events[i]));
        }
        return QString();
    }

    QByteArray queue;
    QString divergence;

private:
    static QString Text(const TraceEvent& event) { return QString::fromLatin1(FormatTraceEvent(event).trimmed()); }
    void Diverge(const QString& what) { divergence = what; }

    QList<TraceEvent> m_events;
    ReplayClock& m_clock;
    // The first event not played yet; it only grows.
    qsizetype m_next = 0;
};

class TraceReplay::ReplayPort : public MeterPort
{
public:
    explicit ReplayPort(Line& line) : m_line(line) {}

    void Write(const QByteArray& bytes) override { m_line.Did(TraceKind::Wrote, bytes); }
    QByteArray Read() override
    {
        m_line.Deliver();
        const QByteArray bytes = m_line.queue.left(m_readSize);
        m_line.queue.remove(0, bytes.size());
        // An empty read is not reported, so the trace needs no event for it.
        if (!bytes.isEmpty())
            m_line.Did(TraceKind::Read, bytes);
        return bytes;
    }
    QByteArray Peek(qsizetype count) override
    {
        // Peeking takes nothing from the queue and is not matched against the trace.
        m_line.Deliver();
        return m_line.queue.left(count);
    }
    qsizetype WaitingCount() override
    {
        m_line.Deliver();
        return m_line.queue.size();
    }
    void SetReadSize(qsizetype size) override { m_readSize = size; }
    void EmptyReceiveQueue() override
    {
        m_line.Deliver();
        m_line.queue.clear();
        m_line.Did(TraceKind::PurgeIn);
    }
    void EmptySendQueue() override { m_line.Did(TraceKind::PurgeOut); }
    void Note(LinkNote note, qsizetype count) override
    {
        switch (note) {
        case LinkNote::PromptTimedOut: m_line.Did(TraceKind::TimedOut, "prompt"); break;
        // The count is part of the match: giving up on 37 characters must meet a traced "receive
        // 37".
        case LinkNote::ReceiveTimedOut: m_line.Did(TraceKind::TimedOut, "receive " + QByteArray::number(count)); break;
        case LinkNote::Cancelled: m_line.Did(TraceKind::Cancelled); break;
        case LinkNote::Quit: m_line.Did(TraceKind::Quit); break;
        }
    }

private:
    Line& m_line;
    qsizetype m_readSize = 1;
};

class TraceReplay::ReplayOpener : public PortOpener
{
public:
    ReplayOpener(Line& line, bool opened) : m_line(line), m_opened(opened) {}
    std::unique_ptr<MeterPort> OpenPort() override
    {
        // Without a port MeterLink::Open fails and the link never runs, which is why its waits
        // then fail.
        if (!m_opened)
            return nullptr;
        m_line.Did(TraceKind::Open);
        return std::make_unique<ReplayPort>(m_line);
    }

private:
    Line& m_line;
    bool m_opened;
};

class TraceReplay::ReplayOwner : public LinkOwner
{
public:
    void SetEnabled(bool) override {}
    std::unique_ptr<LinkMonitor> CreateMonitor(std::function<void()> cancelLink) override
    {
        // Kept so that the pump can press Cancel as the user did.
        cancel = std::move(cancelLink);
        return std::make_unique<QuietMonitor>();
    }
    std::function<void()> cancel;

private:
    class QuietMonitor : public LinkMonitor
    {
    public:
        void SetStatusText(const QString&) override {}
        void PlayAnimation(LinkAnimation) override {}
        void ResetProgress(int, int) override {}
        void StepProgress() override {}
    };
};

class TraceReplay::ReplayPump : public MessagePump
{
public:
    ReplayPump(Line& line, ReplayClock& clock, ReplayOwner& owner) : m_line(line), m_clock(clock), m_owner(owner) {}

    bool Pump(bool mayWait) override
    {
        // A pass that may not wait leaves the clock where it is.
        if (mayWait)
            m_clock.now = m_line.NextPassTime();
        m_line.Deliver();
        const std::optional<TraceKind> due = m_line.DueInThePump();
        if (due == TraceKind::Quit)
            return false;
        // This calls MeterLink::Cancel, which clears its running flag. The pump still returns
        // true, because false would mean quit.
        if (due == TraceKind::Cancelled && m_owner.cancel)
            m_owner.cancel();
        return true;
    }

private:
    Line& m_line;
    ReplayClock& m_clock;
    ReplayOwner& m_owner;
};

TraceReplay::TraceReplay(QList<TraceEvent> events)
{
    // Keeps the events from the first Open up to the next one: Arrived, Open, Wrote, Open gives
    // Open, Wrote. With no Open both iterators are the end and the list is empty.
    const auto open = std::find_if(events.begin(), events.end(),
                                   [](const TraceEvent& e) { return e.kind == TraceKind::Open; });
    const auto nextOpen = open == events.end()
                              ? events.end()
                              : std::find_if(open + 1, events.end(),
                                             [](const TraceEvent& e) { return e.kind == TraceKind::Open; });
    const bool opened = open != events.end();
    m_line = std::make_unique<Line>(QList<TraceEvent>(open, nextOpen), m_clock);
    m_opener = std::make_unique<ReplayOpener>(*m_line, opened);
    m_owner = std::make_unique<ReplayOwner>();
    m_pump = std::make_unique<ReplayPump>(*m_line, m_clock, *m_owner);
    m_link = std::make_unique<MeterLink>(LinkServices{*m_opener, *m_owner, m_clock, *m_pump});
    // Opening matches event 0, the Open, and moves the clock from 0 to its time.
    m_link->Open();
}

TraceReplay::~TraceReplay()
{
    // The link goes first, because closing it destroys the port, which refers to the line.
    m_link.reset();
}

QString TraceReplay::Divergence() const
{
    return m_line->Unfollowed();
}
