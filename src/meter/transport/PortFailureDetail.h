#pragma once
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include "meter/transport/TransportDescription.h"

// What the system says about a serial device, for the port warning's hint.
struct DeviceAccess {
    bool exists = false;
    bool userMayUse = false;  // this account may read and write it
    QString group;            // the group it belongs to
    bool groupMayUse = false; // that group may read and write it
};

DeviceAccess ReadDeviceAccess(const QString& device);

// The serial devices the system has under `devFolder` (the system's /dev):
// serial/by-id/*, ttyUSB*, ttyACM*, ttyS*, in that order, each by number.
QStringList ListSerialDevices(const QString& devFolder = QStringLiteral("/dev"));

// Why a serial port did not open.
struct PortFailure {
    QString portName; // "COM n" that maps to the device; empty for a device named directly
    QString device;
    QSerialPort::SerialPortError error = QSerialPort::UnknownError;
    QString reason; // the system's words
    DeviceAccess access;
    QStringList serialDevices; // what the system has, for a device that is missing
    PortHints hints = PortHints::OptionsDialog;
};

// The detail text of the port warning: which device, why it failed, and what
// the user can do about it. Plain text.
QString PortFailureDetail(const PortFailure& failure);
