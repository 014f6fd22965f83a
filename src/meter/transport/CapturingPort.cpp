/*
 * Copies what is read from a port into a capture file on its way to the caller.
 */
#include "meter/transport/CapturingPort.h"

QByteArray CapturingPort::Read()
{
    const QByteArray bytes = m_port->Read();
    // A short or failed write only skips the flush; the caller still gets the bytes.
    if (!bytes.isEmpty() && m_capture.write(bytes) == bytes.size())
        m_capture.flush();
    return bytes;
}

std::unique_ptr<MeterPort> CapturingPortOpener::OpenPort()
{
    std::unique_ptr<MeterPort> port = m_inner.OpenPort();
    if (!port)
        return nullptr;
    return std::make_unique<CapturingPort>(std::move(port), m_capture);
}
