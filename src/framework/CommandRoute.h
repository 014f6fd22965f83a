#pragma once
#include <vector>

#include "framework/CommandTarget.h"

// The targets a command passes through, in order (view, document, frame,
// main window, application). The first target that knows the command
// decides; a command nobody knows is greyed.
class CommandRoute
{
public:
    explicit CommandRoute(std::vector<CommandTarget*> targets);

    bool IsEnabled(CommandId id) const;
    // Runs the command at the target that knows it; false when it is greyed.
    bool Run(CommandId id);

private:
    CommandTarget* Owner(CommandId id) const;

    std::vector<CommandTarget*> m_targets;
};
