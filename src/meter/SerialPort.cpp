/*
 * Wraps a QSerialPort as the meter's port and explains to the user why one could not be opened.
 * Open returns a port set to 9600 baud, 8 data bits, no parity and one stop bit, with its queues
 * emptied. An error may close it later while its owner still holds it, so each operation first
 * checks that it is open: writes are then dropped, reads give nothing and the waiting count is 0.
 */
#include "meter/SerialPort.h"

#include <QFileInfo>

#include "framework/Prompter.h"
#include "framework/Text.h"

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
        prompter.Warning(Text(TextId::ComPortOpenFailed), PortFailureDetail(portName, device, serial.error(), serial.errorString(), hints));
        return nullptr;
    }
    // Outcomes are not examined: on a pseudo-terminal some of these fail
    // harmlessly, and a wrong setting shows as a meter that does not answer.
    serial.setBaudRate(QSerialPort::Baud9600);
    serial.setDataBits(QSerialPort::Data8);
    serial.setParity(QSerialPort::NoParity);
    serial.setStopBits(QSerialPort::OneStop);
    serial.setFlowControl(QSerialPort::NoFlowControl);
    // QSerialPort's read buffer has no limit unless one is set.
    serial.setReadBufferSize(ReceiveQueueSize);
    // Bytes left from before the open must not be taken for the meter's answer.
    port->EmptyReceiveQueue();
    port->EmptySendQueue();
    return port;
}

SerialPort::~SerialPort()
{
    if (m_port.isOpen()) {
        // Emptying works only on an open port, so it comes before the close.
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
    // At most m_readSize bytes are taken; the rest stay waiting for the next call.
    if (!m_port.isOpen() || m_readSize <= 0)
        return QByteArray();
    return m_port.read(m_readSize);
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
    // A failed open is reported here too, with no port open; closing then would raise NotOpenError
    // and come back to this slot.
    if (m_port.isOpen())
        m_port.close();
}

QString PortFailureDetail(const QString& portName, const QString& device, QSerialPort::SerialPortError error,
                          const QString& reason, PortHints hints)
{
    // True when there is no port name, only a device. With COM3 and /dev/ttyS2 it is false, and
    // the text begins "COM3 is the device /dev/ttyS2."
    const bool named = portName.isEmpty();
    QString detail = named ? QStringLiteral("The device is %1.").arg(device)
                           : QStringLiteral("%1 is the device %2.").arg(portName, device);
    detail += QStringLiteral("\nThe system said: %1").arg(reason);
    const QFileInfo file(device);
    // Tested before the permissions, because a missing file also counts as not writable.
    if (error == QSerialPort::DeviceNotFoundError || !file.exists()) {
        detail += QStringLiteral("\n\nThe device does not exist. Check that the cable or adapter is plugged in");
        if (hints == PortHints::CommandLine)
            detail += named ? QStringLiteral(" and that the device's name is right, or name another with --device PATH.")
                            : QStringLiteral(", or name another port with --port N or the device with --device PATH. "
                                             "The profile maps %1 to a device with the key %1 in the section [Ports].")
                                  .arg(portName);
        else
            detail += named ? QStringLiteral(" and that the device's name is right.")
                            : QStringLiteral(", or choose another port in the options. The profile maps %1 to a "
                                             "device with the key %1 in the section [Ports].")
                                  .arg(portName);
    } else if (error == QSerialPort::PermissionError && !file.isWritable()) {
        // The file denies this account writing. Both %1 take the group, so the group dialout gives
        // "sudo usermod -aG dialout $USER".
        detail += QStringLiteral("\n\nYour account may not use this device. It belongs to the group \"%1\"; "
                                 "ask for your account to be added to that group (for example with "
                                 "\"sudo usermod -aG %1 $USER\"), then log out and in again.")
                      .arg(file.group());
    } else if (error == QSerialPort::PermissionError) {
        // The account may write to the file, yet the open was refused, which points to a port
        // already in use.
        detail += QStringLiteral("\n\nAnother program may be using the port. Close it and try again.");
    }
    return detail;
}
