/*
 * Both IsEnabled and Run look up the command's owner afresh on each call, so they follow the
 * targets' current state. An owner that has the command disabled ends the search; later targets
 * are not asked.
 */
#include "framework/CommandRoute.h"

#include <utility>

CommandRoute::CommandRoute(std::vector<CommandTarget*> targets) : m_targets(std::move(targets)) {}

CommandTarget* CommandRoute::Owner(CommandId id) const
{
    for (CommandTarget* target : m_targets) {
        // Null entries are allowed in the route and skipped.
        if (target && target->QueryCommand(id) != CommandState::NotHandled)
            return target;
    }
    return nullptr;
}

bool CommandRoute::IsEnabled(CommandId id) const
{
    const CommandTarget* owner = Owner(id);
    return owner && owner->QueryCommand(id) == CommandState::Enabled;
}

bool CommandRoute::Run(CommandId id)
{
    CommandTarget* owner = Owner(id);
    if (!owner || owner->QueryCommand(id) != CommandState::Enabled)
        return false;
    owner->OnCommand(id);
    return true;
}
