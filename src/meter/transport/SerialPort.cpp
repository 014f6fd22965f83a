#include "meter/transport/SerialPort.h"

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/transport/PortFailureDetail.h"

SerialPort::SerialPort()
{
    // A peer that hangs up makes QSerialPort report the error again on every
    // pass of the event loop, spinning the processor. Close on any error but a
    // time-out; the link's own time limits turn the silence into a failure.
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
}

std::unique_ptr<SerialPort> SerialPort::Open(const QString& portName, const QString& device, Prompter& prompter,
                                             PortHints hints)
{
    std::unique_ptr<SerialPort> port(new SerialPort);
    QSerialPort& serial = port->m_port;
    serial.setPortName(device);
    if (!serial.open(QIODevice::ReadWrite)) {
        PortFailure failure{portName, device, serial.error(), serial.errorString(), ReadDeviceAccess(device), {}, hints};
        if (!failure.access.exists)
            failure.serialDevices = ListSerialDevices();
        prompter.Warning(Text(TextId::ComPortOpenFailed), PortFailureDetail(failure));
        return nullptr;
    }
    // Outcomes are not examined: on a pseudo-terminal some of these fail
    // harmlessly, and a wrong setting shows as a meter that does not answer.
    serial.setBaudRate(QSerialPort::Baud9600);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    serial.setReadBufferSize(ReceiveQueueSize);
    port->EmptyReceiveQueue();
    port->EmptySendQueue();
    return port;
}

SerialPort::~SerialPort()
{
    if (m_port.isOpen()) {
        EmptyReceiveQueue();
        EmptySendQueue();
        m_port.close();
    }
}

void SerialPort::Write(const QByteArray& bytes)
{
    if (!m_port.isOpen())
        return;
    m_port.write(bytes);
    m_port.flush(); // out now, not at the next pass of the event loop
}

QByteArray SerialPort::Read()
{
    if (!m_port.isOpen() || m_readSize <= 0)
        return QByteArray();
    return m_port.read(m_readSize);
}

QByteArray SerialPort::Peek(qsizetype count)
{
    if (!m_port.isOpen() || count <= 0)
        return QByteArray();
    return m_port.peek(count);
}

qsizetype SerialPort::WaitingCount()
{
    return m_port.isOpen() ? qsizetype(m_port.bytesAvailable()) : 0;
}

void SerialPort::EmptyReceiveQueue()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

void SerialPort::EmptySendQueue()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Output);
}

void SerialPort::OnError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    if (m_port.isOpen())
        m_port.close();
}
