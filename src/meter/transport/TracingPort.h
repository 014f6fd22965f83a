#pragma once
#include <memory>

#include "meter/transport/LinkTrace.h"
#include "meter/transport/MeterPort.h"

// A port that writes a trace of everything the link does through it: bytes
// as the link finds them waiting and as it takes them, what it sends, the
// queues it empties, and the waits that gave up. This is the one place every
// read, write and purge goes through, so the trace is the link's whole story
// and replays with its timing (TraceReplay).
class TracingPort : public MeterPort
{
public:
    // `trace` outlives the port.
    TracingPort(std::unique_ptr<MeterPort> port, LinkTraceWriter& trace);
    // The link is over: its trace goes to the file.
    ~TracingPort() override;

    void Write(const QByteArray& bytes) override;
    QByteArray Read() override;
    QByteArray Peek(qsizetype count) override;
    qsizetype WaitingCount() override;
    void SetReadSize(qsizetype size) override { m_port->SetReadSize(size); }
    void EmptyReceiveQueue() override;
    void EmptySendQueue() override;
    void Note(LinkNote note, qsizetype count) override;

private:
    // Notes the bytes that came in since the link last looked.
    qsizetype Look();

    std::unique_ptr<MeterPort> m_port;
    LinkTraceWriter& m_trace;
    qsizetype m_seen = 0; // waiting bytes the trace has as arrived
};

// Opens the inner opener's ports as tracing ports, all into one trace.
class TracingPortOpener : public PortOpener
{
public:
    TracingPortOpener(PortOpener& inner, LinkTraceWriter& trace) : m_inner(inner), m_trace(trace) {}

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    PortOpener& m_inner;
    LinkTraceWriter& m_trace;
};
