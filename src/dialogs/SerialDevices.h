#pragma once
#include <vector>

#include <QString>

// A serial device the system has, for the choice of the device behind a port.
struct SerialDevice {
    QString Path;        // "/dev/ttyUSB0"
    QString Description; // "USB-Serial Controller", or empty
};

// The system's serial ports (USB adapters, ACM devices, built-in ports), by path.
std::vector<SerialDevice> SystemSerialDevices();
