/*
 * Claims just the commands that MeterCommands handles, as enabled, and runs them there.
 */
#include "app/MeterCommandTarget.h"

#include "meter/link/MeterCommands.h"

CommandState MeterCommandTarget::QueryCommand(CommandId id) const
{
    return MeterCommands::Handles(id) ? CommandState::Enabled : CommandState::NotHandled;
}

void MeterCommandTarget::OnCommand(CommandId id)
{
    m_commands.Run(id);
}
