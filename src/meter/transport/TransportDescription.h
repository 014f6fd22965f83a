#pragma once
#include <QString>

class ProfileStore;

// The kinds of line a link can reach the meter over. The meter's cable is a
// serial line; a meter on USB HID or Bluetooth would be another kind.
enum class TransportKind { Serial };

// The line one link opens: its kind, the system's device, and the name the
// user knows it by.
struct TransportDescription {
    TransportKind kind = TransportKind::Serial;
    QString device;
    QString portName; // "COM n" that maps to the device; empty for a device named directly
};

// Where the port warning tells the user to choose another port: in the
// program's options, or on kvr's command line.
enum class PortHints { OptionsDialog, CommandLine };

// Which line a link asks for, as the user chose it. By default the profile's
// own port.
struct PortChoice {
    int port = 0;   // 1 to 4, through the profile's mapping; 0: Settings/Port
    QString device; // a device named directly; when given, the port number is not used
    PortHints hints = PortHints::OptionsDialog;
};

// The line the choice names with the profile as it is now: the device named
// directly, or "COM n" mapped to its device by Ports/COMn.
TransportDescription DescribeTransport(const PortChoice& choice, const ProfileStore& store);
