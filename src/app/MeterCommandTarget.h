#pragma once
#include "framework/CommandTarget.h"

class MeterCommands;

// The meter commands of the Options menu as a command target of the main
// window: enabled whatever window is active (they use no document).
class MeterCommandTarget : public CommandTarget
{
public:
    explicit MeterCommandTarget(MeterCommands& commands) : m_commands(commands) {}

    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    MeterCommands& m_commands;
};
