/*
 * Passes calls on to the port it owns and records them in the trace. Construction starts a link in
 * the trace and destruction ends it, so one port's life is one link. Look compares the waiting
 * count with the bytes already recorded, and it runs before reads, peeks, counts and receive
 * purges so that arrivals are noted before what happens to them.
 */
#include "meter/transport/TracingPort.h"

TracingPort::TracingPort(std::unique_ptr<MeterPort> port, LinkTraceWriter& trace)
    : m_port(std::move(port)), m_trace(trace)
{
    m_trace.Add(TraceKind::Open);
}

TracingPort::~TracingPort()
{
    m_trace.EndLink();
}

qsizetype TracingPort::Look()
{
    const qsizetype waiting = m_port->WaitingCount();
    if (waiting > m_seen) {
        // Records only the new tail: with 3 bytes seen and 5 waiting, all 5 are peeked and the
        // last 2 are noted.
        m_trace.Add(TraceKind::Arrived, m_port->Peek(waiting).mid(m_seen));
    } else if (waiting < m_seen) {
        m_trace.Add(TraceKind::Lost, QByteArray::number(waiting));
    }
    m_seen = waiting;
    return waiting;
}

void TracingPort::Write(const QByteArray& bytes)
{
    m_trace.Add(TraceKind::Wrote, bytes);
    m_port->Write(bytes);
}

QByteArray TracingPort::Read()
{
    Look();
    const QByteArray bytes = m_port->Read();
    // More bytes may come in between Look and the read. They are noted as arrived first, which
    // also keeps the count from going below zero in the subtraction.
    if (bytes.size() > m_seen) {
        m_trace.Add(TraceKind::Arrived, bytes.mid(m_seen));
        m_seen = bytes.size();
    }
    m_seen -= bytes.size();
    if (!bytes.isEmpty())
        m_trace.Add(TraceKind::Read, bytes);
    return bytes;
}

QByteArray TracingPort::Peek(qsizetype count)
{
    Look();
    return m_port->Peek(count);
}

qsizetype TracingPort::WaitingCount()
{
    return Look();
}

void TracingPort::EmptyReceiveQueue()
{
    Look(); // what is dropped shows in the trace
    m_port->EmptyReceiveQueue();
    // Without this the next Look would take the purged bytes for lost ones.
    m_seen = 0;
    m_trace.Add(TraceKind::PurgeIn);
}

void TracingPort::EmptySendQueue()
{
    m_port->EmptySendQueue();
    m_trace.Add(TraceKind::PurgeOut);
}

void TracingPort::Note(LinkNote note, qsizetype count)
{
    switch (note) {
    case LinkNote::PromptTimedOut: m_trace.Add(TraceKind::TimedOut, "prompt"); break;
    case LinkNote::ReceiveTimedOut: m_trace.Add(TraceKind::TimedOut, "receive " + QByteArray::number(count)); break;
    case LinkNote::Cancelled: m_trace.Add(TraceKind::Cancelled); break;
    case LinkNote::Quit: m_trace.Add(TraceKind::Quit); break;
    }
    m_port->Note(note, count);
}

std::unique_ptr<MeterPort> TracingPortOpener::OpenPort()
{
    std::unique_ptr<MeterPort> port = m_inner.OpenPort();
    if (!port)
        return nullptr;
    return std::make_unique<TracingPort>(std::move(port), m_trace);
}
