#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "meter/link/LinkMonitor.h"
#include "meter/link/MessagePump.h"
#include "meter/link/MeterLink.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/MilliClock.h"

// A traced link played again: the program's own meter link runs over the
// trace, with its waits and time limits, on a clock that the trace moves.
// Bytes come in when they did live and in the same order against what the
// link does, so a receive that timed out live times out here too, and a
// Cancel or a request to quit comes where it came.
//
// The replay follows the trace as long as the link does what the trace
// says it did (the same bytes read, the same commands sent, the same waits
// given up); where it first does otherwise is kept as the divergence.
class TraceReplay
{
public:
    // The events of one link, from its Open (later links in the trace are
    // not played).
    explicit TraceReplay(QList<TraceEvent> events);
    ~TraceReplay();

    TraceReplay(const TraceReplay&) = delete;
    TraceReplay& operator=(const TraceReplay&) = delete;

    // The link over the trace, opened; a trace without an Open gives a link
    // whose every wait fails.
    MeterLink& Link() { return *m_link; }

    // Empty while the replay has followed the trace; otherwise where and how
    // it went another way, or what of the trace it did not reach.
    QString Divergence() const;

    // A pass of the replay's event loop moves the clock on by at most this
    // much, as the program's wake timer does.
    static constexpr uint32_t PassMs = 10;

private:
    class Line;
    class ReplayPort;
    class ReplayOpener;
    class ReplayPump;
    class ReplayOwner;
    class ReplayClock : public MilliClock
    {
    public:
        uint32_t NowMs() override { return now; }
        uint32_t now = 0;
    };

    ReplayClock m_clock;
    std::unique_ptr<Line> m_line;
    std::unique_ptr<ReplayOpener> m_opener;
    std::unique_ptr<ReplayPump> m_pump;
    std::unique_ptr<ReplayOwner> m_owner;
    std::unique_ptr<MeterLink> m_link;
};
