// The live meter link on a scripted line: the fuzz bytes are what a meter
// sends and when, against a fake clock. Every wait must keep its limit, the
// exchange must end with one of its results, and the link's trace must
// replay to the same result along the same way.
//
// The script: each byte below 0xF0 is a byte on the line, one millisecond
// after the one before; 0xF0-0xF7 end a chunk and leave a gap of 2 to 16 ms;
// 0xF8 n is a silence of n x 64 ms (up to 16 s); 0xF9 starts the answer to
// the next command the link sends (the first part comes from the start);
// 0xFA-0xFD end a chunk; 0xFE pulls the cable; 0xFF n is the byte n itself.
#include <QBuffer>

#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "meter/LinkFakes.h"
#include "meter/RecordingSink.h"
#include "meter/link/MeterLink.h"
#include "meter/link/TraceReplay.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/TracingPort.h"

namespace {
// Longer scripts only repeat what shorter ones do, more slowly.
constexpr size_t MaxScript = 16384;
constexpr uint32_t PassMs = 10;

struct Piece {
    uint32_t atMs; // from the start of its part
    QByteArray bytes;
    bool hangUp = false;
};
using Part = QList<Piece>;

QList<Part> ReadScript(const uint8_t* data, size_t size)
{
    QList<Part> parts(1);
    uint32_t at = 0;
    QByteArray chunk;
    const auto endChunk = [&] {
        if (!chunk.isEmpty())
            parts.back().append({at, chunk});
        chunk.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b < 0xF0 || (b == 0xFF && i + 1 < size)) {
            chunk += char(b == 0xFF ? data[++i] : b);
            ++at;
        } else if (b <= 0xF7) {
            endChunk();
            at += (b - 0xF0 + 1) * 2;
        } else if (b == 0xF8 && i + 1 < size) {
            endChunk();
            at += uint32_t(data[++i]) * 64;
        } else if (b == 0xF9) {
            endChunk();
            parts.append(Part());
            at = 0;
        } else if (b == 0xFE) {
            endChunk();
            parts.back().append({at, {}, true});
        } else {
            endChunk();
        }
    }
    endChunk();
    return parts;
}

[[noreturn]] void Fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "fuzz_link: %s %s\n", what, qPrintable(detail));
    std::abort();
}

// The link as the exchange sees it, with every wait timed on the fake clock.
class TimedWaits : public DatalogSource
{
public:
    TimedWaits(MeterLink& link, FakeClock& clock) : m_link(link), m_clock(clock) {}

    bool EmptyReceiveQueue() override
    {
        const uint32_t start = m_clock.now;
        return Instant(m_link.EmptyReceiveQueue(), start);
    }
    bool WaitForPrompt() override
    {
        const uint32_t start = m_clock.now;
        const bool found = m_link.WaitForPrompt();
        // 30 ticks, the prompt line's trailing line ends, and one pass late.
        const uint32_t limit = MeterLink::PromptTicks * MeterLink::TickMs + MeterLink::LineEndGraceMs + PassMs;
        if (m_clock.now - start > limit)
            Fail("a prompt wait overran its limit:", QString::number(m_clock.now - start));
        return found;
    }
    bool SendCommand(const QByteArray& text) override
    {
        const uint32_t start = m_clock.now;
        return Instant(m_link.SendCommand(text), start);
    }
    std::optional<QByteArray> ReceiveExactly(qsizetype count) override
    {
        const uint32_t start = m_clock.now;
        std::optional<QByteArray> received = m_link.ReceiveExactly(count);
        if (m_clock.now - start > MeterLink::ReceiveSeconds * 1000 + PassMs)
            Fail("a receive overran its limit:", QString::number(m_clock.now - start));
        if (received && (received->size() != count || received->contains('\0')))
            Fail("a receive gave the wrong bytes");
        return received;
    }
    void ShowDownloading(int count) override { m_link.ShowDownloading(count); }
    void StepProgress() override { m_link.StepProgress(); }
    bool IsRunning() const override { return m_link.IsRunning(); }

private:
    // Emptying a queue and sending never wait.
    bool Instant(bool result, uint32_t start)
    {
        if (m_clock.now != start)
            Fail("a call that never waits took time");
        return result;
    }

    MeterLink& m_link;
    FakeClock& m_clock;
};

void Schedule(LineScript& line, const Part& part, uint32_t fromMs)
{
    for (const Piece& piece : part) {
        if (piece.hangUp)
            line.hangUpAt = std::min(line.hangUpAt.value_or(UINT32_MAX), fromMs + piece.atMs);
        else
            line.Arrive(fromMs + piece.atMs, piece.bytes);
    }
}

bool SameDownload(const RecordingSink& a, const RecordingSink& b)
{
    return a.readings == b.readings && a.insulin == b.insulin && a.serialNumber == b.serialNumber &&
           a.meterDate == b.meterDate && a.meterTime == b.meterTime && a.storageUnit == b.storageUnit &&
           a.highCount == b.highCount && a.suspectCount == b.suspectCount && a.checkStripCount == b.checkStripCount &&
           a.controlCount == b.controlCount && a.extendedEvents == b.extendedEvents;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<Part> parts = ReadScript(data, std::min(size, MaxScript));

    FakeClock clock;
    clock.now = data && size > 0 ? uint32_t(data[0]) * 0x01010101u : 0; // now and then near the wrap
    FakePump pump(clock, PassMs);
    LineScript line(clock);
    ScriptedOpener opener(line);
    RecordingOwner owner;
    QBuffer traceFile;
    traceFile.open(QIODevice::ReadWrite);
    LinkTraceWriter trace(traceFile, clock);
    TracingPortOpener tracing(opener, trace);

    Schedule(line, parts.first(), 0);
    qsizetype answered = 0;
    line.onWrite = [&](const QByteArray&) {
        if (++answered < parts.size())
            Schedule(line, parts[answered], line.Elapsed() + 1);
    };

    RecordingSink live;
    MeterResult result;
    {
        MeterLink link({tracing, owner, clock, pump});
        if (!link.Open())
            Fail("the link did not open");
        TimedWaits waits(link, clock);
        result = RunDatalogExchange(waits, live);
    }
    if (!MeterResultFromCode(int(result)))
        Fail("not a result code:", QString::number(int(result)));

    const std::optional<QList<TraceEvent>> events = ParseTrace(traceFile.data());
    if (!events)
        Fail("the trace does not read back");
    TraceReplay replay(*events);
    RecordingSink replayed;
    const MeterResult again = RunDatalogExchange(replay.Link(), replayed);
    if (!replay.Divergence().isEmpty())
        Fail("the replay left the trace:", replay.Divergence());
    if (again != result || !SameDownload(live, replayed))
        Fail("the replay ended otherwise:", QString::number(int(again)));
    return 0;
}
