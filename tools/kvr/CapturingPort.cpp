/*
 * Wraps the port another opener supplies and copies what is read through it to a file, passing all
 * other calls straight on.
 */
#include "CapturingPort.h"

namespace {
class CapturingPort : public MeterPort
{
public:
    CapturingPort(std::unique_ptr<MeterPort> port, QFile& capture) : m_port(std::move(port)), m_capture(capture) {}

    void Write(const QByteArray& bytes) override { m_port->Write(bytes); }
    QByteArray Read() override
    {
        const QByteArray bytes = m_port->Read();
        // An empty read leaves the file untouched, and the caller gets its bytes whether or not
        // the write succeeds.
        if (!bytes.isEmpty() && m_capture.write(bytes) == bytes.size())
            m_capture.flush();
        return bytes;
    }
    qsizetype WaitingCount() override { return m_port->WaitingCount(); }
    void SetReadSize(qsizetype size) override { m_port->SetReadSize(size); }
    void EmptyReceiveQueue() override { m_port->EmptyReceiveQueue(); }
    void EmptySendQueue() override { m_port->EmptySendQueue(); }

private:
    std::unique_ptr<MeterPort> m_port;
    QFile& m_capture;
};
} // namespace

std::unique_ptr<MeterPort> CapturingPortOpener::OpenPort()
{
    std::unique_ptr<MeterPort> port = m_inner.OpenPort();
    // CapturingPort uses its inner port without checking, so a failed open is passed on unwrapped.
    if (!port)
        return nullptr;
    return std::make_unique<CapturingPort>(std::move(port), m_capture);
}
