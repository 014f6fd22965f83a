#pragma once
#include <QString>

#include <utility>

#include "meter/transport/MeterPort.h"
#include "meter/transport/SerialPort.h"

class ProfileStore;
class Prompter;

// Which serial port a link opens. By default the profile's own port.
struct PortChoice {
    int port = 0;   // 1 to 4, through the profile's mapping; 0: Settings/Port
    QString device; // a device named directly; when given, the port number is not used
    PortHints hints = PortHints::OptionsDialog;
};

// Opens the chosen serial port: "COM n" is mapped to its device by Ports/COMn.
// The profile is read afresh at every link.
class SerialPortOpener : public PortOpener
{
public:
    SerialPortOpener(const ProfileStore& store, Prompter& prompter, PortChoice choice = {})
        : m_store(store), m_prompter(prompter), m_choice(std::move(choice))
    {
    }

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    const ProfileStore& m_store;
    Prompter& m_prompter;
    PortChoice m_choice;
};
