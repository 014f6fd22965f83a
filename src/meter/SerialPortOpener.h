#pragma once
#include "meter/MeterPort.h"

class ProfileStore;
class Prompter;

// Opens the serial port that the settings name: "COM n" from Settings/Port,
// and the device that Ports/COMn maps it to. Read afresh at every link.
class SerialPortOpener : public PortOpener
{
public:
    SerialPortOpener(const ProfileStore& store, Prompter& prompter) : m_store(store), m_prompter(prompter) {}

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    const ProfileStore& m_store;
    Prompter& m_prompter;
};
