/*
 * Turns the port number in the settings into an open SerialPort; number 3 gives the name "COM3".
 */
#include "meter/SerialPortOpener.h"

#include "meter/SerialPort.h"
#include "settings/ProfileKeys.h"

std::unique_ptr<MeterPort> SerialPortOpener::OpenPort()
{
    const int number = ReadPortNumber(m_store);
    const QString portName = QString::asprintf("COM%d", number);
    return SerialPort::Open(portName, ReadPortDevice(m_store, number), m_prompter);
}
