/*
 * Picks one of three ways to open a serial port; a device name wins even when a port number is
 * also given.
 */
#include "ChosenPortOpener.h"

#include "meter/SerialPort.h"
#include "meter/SerialPortOpener.h"
#include "settings/ProfileKeys.h"

std::unique_ptr<MeterPort> ChosenPortOpener::OpenPort()
{
    if (!m_device.isEmpty())
        return SerialPort::Open(m_device, m_device, m_prompter);
    if (m_port == 0)
        return SerialPortOpener(m_store, m_prompter).OpenPort();
    return SerialPort::Open(QStringLiteral("COM%1").arg(m_port), ReadPortDevice(m_store, m_port), m_prompter);
}
