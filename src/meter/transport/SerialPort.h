#pragma once
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>

#include "meter/transport/MeterPort.h"
#include "meter/transport/PortFailureDetail.h"

class Prompter;

// One open serial port for the length of one meter link, set up for the
// meter: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow control.
// Reads never wait. Bytes move while the link pumps events.
class SerialPort : public QObject, public MeterPort
{
    Q_OBJECT

public:
    static constexpr qint64 ReceiveQueueSize = 14336;

    // Opens the device; `portName` is the "COM n" that maps to it, or empty
    // for a device named directly. On failure shows the port warning, with
    // the device and the system's reason as its detail, and returns nothing.
    static std::unique_ptr<SerialPort> Open(const QString& portName, const QString& device, Prompter& prompter,
                                            PortHints hints = PortHints::OptionsDialog);
    ~SerialPort() override;

    void Write(const QByteArray& bytes) override;
    QByteArray Read() override;
    QByteArray Peek(qsizetype count) override;
    qsizetype WaitingCount() override;
    void SetReadSize(qsizetype size) override { m_readSize = size; }
    void EmptyReceiveQueue() override;
    void EmptySendQueue() override;

    // False once an error other than a time-out has closed the port.
    bool IsOpen() const { return m_port.isOpen(); }

private:
    SerialPort();
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    qsizetype m_readSize = 1;
};
