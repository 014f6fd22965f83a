#pragma once
#include <QFile>

#include <memory>

#include "meter/transport/MeterPort.h"

// A port that also writes every byte the link reads from it, in order, to a
// capture file: the form ReplaySource plays back. What the link drops unread
// (when it empties the receive queue) is not in it, as the replay expects.
// Each read is written at once, so a download that ends badly still leaves
// its bytes behind.
class CapturingPort : public MeterPort
{
public:
    // `capture` is open for writing and outlives the port.
    CapturingPort(std::unique_ptr<MeterPort> port, QFile& capture) : m_port(std::move(port)), m_capture(capture) {}

    void Write(const QByteArray& bytes) override { m_port->Write(bytes); }
    QByteArray Read() override;
    // Peeked bytes are not read yet, so they are not captured.
    QByteArray Peek(qsizetype count) override { return m_port->Peek(count); }
    qsizetype WaitingCount() override { return m_port->WaitingCount(); }
    void SetReadSize(qsizetype size) override { m_port->SetReadSize(size); }
    void EmptyReceiveQueue() override { m_port->EmptyReceiveQueue(); }
    void EmptySendQueue() override { m_port->EmptySendQueue(); }
    void Note(LinkNote note, qsizetype count) override { m_port->Note(note, count); }

private:
    std::unique_ptr<MeterPort> m_port;
    QFile& m_capture;
};

// Opens the inner opener's ports as capturing ports, all into one file.
class CapturingPortOpener : public PortOpener
{
public:
    // `capture` is open for writing and outlives the opener and its ports.
    CapturingPortOpener(PortOpener& inner, QFile& capture) : m_inner(inner), m_capture(capture) {}

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    PortOpener& m_inner;
    QFile& m_capture;
};
