/*
 * Opens the serial port straight from the choice: a directly named device goes with an empty port
 * name, otherwise a number, the profile's when the choice has 0, gives both COM name and device.
 */
#include "meter/transport/SerialPortOpener.h"

#include "meter/transport/SerialPort.h"
#include "settings/ProfileKeys.h"

std::unique_ptr<MeterPort> SerialPortOpener::OpenPort()
{
    if (!m_choice.device.isEmpty())
        return SerialPort::Open(QString(), m_choice.device, m_prompter, m_choice.hints);
    const int number = m_choice.port != 0 ? m_choice.port : ReadPortNumber(m_store);
    return SerialPort::Open(QString::asprintf("COM%d", number), ReadPortDevice(m_store, number), m_prompter,
                            m_choice.hints);
}
