#pragma once
#include <QString>

#include "meter/MeterPort.h"

class ProfileStore;
class Prompter;

// The port the command line chose: a device named directly, a port number
// 1 to 4 through the profile's mapping, or (neither given) the profile's
// own port, exactly as the program opens it.
class ChosenPortOpener : public PortOpener
{
public:
    ChosenPortOpener(const ProfileStore& store, Prompter& prompter, int port, const QString& device)
        : m_store(store), m_prompter(prompter), m_port(port), m_device(device)
    {
    }

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    const ProfileStore& m_store;
    Prompter& m_prompter;
    int m_port;       // 0: Settings/Port
    QString m_device; // empty: through the port number
};
