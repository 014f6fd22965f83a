#pragma once
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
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

// Writes a trace link by link. A link's lines are kept until the link ends
// (its port closes), then written in one piece, so that a trace cut short
// by a full disk still holds every earlier link whole: a file that is added
// to is cut back to where the link began. Times come from the link's own
// clock, counted from the last Open.
class LinkTraceWriter
{
public:
    // `file` is open for writing and outlives the writer.
    LinkTraceWriter(QIODevice& file, MilliClock& clock) : m_file(file), m_clock(clock) {}

    void Add(TraceKind kind, const QByteArray& bytes = QByteArray());
    // The link's port closed: its lines go to the file.
    void EndLink();
    // False once a write failed.
    bool Ok() const { return m_ok; }
    // Told once, at the first write that fails.
    void SetFailureNote(std::function<void()> note) { m_failureNote = std::move(note); }

private:
    void Failed();

    QIODevice& m_file;
    MilliClock& m_clock;
    uint32_t m_start = 0;
    QByteArray m_link; // the lines of the link under way
    bool m_ok = true;
    std::function<void()> m_failureNote;
};
