#pragma once
#include <utility>

#include "meter/transport/MeterPort.h"
#include "meter/transport/TransportDescription.h"

class ProfileStore;
class Prompter;

// Opens the line the choice names, described afresh from the profile at
// every link.
class ChosenPortOpener : public PortOpener
{
public:
    ChosenPortOpener(const ProfileStore& store, Prompter& prompter, PortChoice choice = {})
        : m_store(store), m_prompter(prompter), m_choice(std::move(choice))
    {
    }

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    const ProfileStore& m_store;
    Prompter& m_prompter;
    PortChoice m_choice;
};
