#include "app/MeterCommandTarget.h"

#include "meter/link/MeterCommands.h"

CommandState MeterCommandTarget::QueryCommand(int id) const
{
    return MeterCommands::Handles(id) ? CommandState::Enabled : CommandState::NotHandled;
}

void MeterCommandTarget::OnCommand(int id)
{
    m_commands.Run(id);
}
