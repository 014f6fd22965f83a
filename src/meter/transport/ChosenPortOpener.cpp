/*
 * Resolves the stored choice against the profile, then lets the resulting kind pick the port class
 * that opens the line.
 */
#include "meter/transport/ChosenPortOpener.h"

#include "meter/transport/SerialPort.h"

std::unique_ptr<MeterPort> ChosenPortOpener::OpenPort()
{
    const TransportDescription transport = DescribeTransport(m_choice, m_store);
    switch (transport.kind) {
    case TransportKind::Serial:
        return SerialPort::Open(transport.portName, transport.device, m_prompter, m_choice.hints);
    }
    return nullptr;
}
