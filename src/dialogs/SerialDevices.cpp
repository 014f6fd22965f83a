/*
 * Lists the serial ports Qt finds at the time of the call, so a device plugged in later needs a
 * new call.
 */
#include "dialogs/SerialDevices.h"

#include <algorithm>

#include <QSerialPortInfo>

std::vector<SerialDevice> SystemSerialDevices()
{
    std::vector<SerialDevice> devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices.push_back({port.systemLocation(), port.description()});
    // Plain text order: "/dev/ttyUSB10" comes before "/dev/ttyUSB2".
    std::sort(devices.begin(), devices.end(),
              [](const SerialDevice& a, const SerialDevice& b) { return a.Path < b.Path; });
    return devices;
}
