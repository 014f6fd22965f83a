#pragma once
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

class MilliClock;
class QIODevice;

// What happened on a meter link, as a trace records it.
enum class TraceKind {
    Open,        // a link opened its port; the times that follow count from here
    Arrived,     // bytes the link found waiting (seen, not yet taken)
    Read,        // bytes the link took
    Wrote,       // bytes the link sent
    PurgeIn,     // the link emptied the receive queue
    PurgeOut,    // the link emptied the send queue
    Lost,        // waiting bytes went without being read (the port closed); the text is how many remain
    TimedOut,    // a wait gave up; the text names it
    Cancelled,   // the user cancelled
    Quit,        // the application was asked to quit
};

struct TraceEvent {
    uint32_t atMs = 0; // since the link's Open
    TraceKind kind = TraceKind::Open;
    QByteArray bytes; // the bytes, or the text of a note
    friend bool operator==(const TraceEvent&, const TraceEvent&) = default;
};

// One line of the trace file: the time, the kind and, for bytes, a quoted
// text with C escapes ("INSERT STRIP\r\n", "\x00"), so a trace can be read
// and mailed as plain text.
QByteArray FormatTraceEvent(const TraceEvent& event);

// The events of a trace file, in order. Lines starting with "#" are
// comments. Nothing when a line is not an event.
std::optional<QList<TraceEvent>> ParseTrace(const QByteArray& text);

// Writes a trace as it happens: each event goes to the file at once, so a
// link that ends badly still leaves its trace behind. Times come from the
// link's own clock, counted from the last Open.
class LinkTraceWriter
{
public:
    // `file` is open for writing and outlives the writer.
    LinkTraceWriter(QIODevice& file, MilliClock& clock) : m_file(file), m_clock(clock) {}

    void Add(TraceKind kind, const QByteArray& bytes = QByteArray());
    // False once a write failed.
    bool Ok() const { return m_ok; }

private:
    QIODevice& m_file;
    MilliClock& m_clock;
    uint32_t m_start = 0;
    bool m_ok = true;
};
