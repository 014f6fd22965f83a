#pragma once

#include "resources/CommandIds.h"

// What a command target says about a command: it does not know it (ask the
// next target), it runs it, or it knows it but cannot run it now (greyed).
enum class CommandState { NotHandled, Enabled, Disabled };

// Something a menu or toolbar command can reach: a view, a document, a
// frame, the main window or the application. See CommandRoute.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    virtual CommandState QueryCommand(CommandId /*id*/) const { return CommandState::NotHandled; }
    // Runs the command; only called after QueryCommand said Enabled.
    virtual void OnCommand(CommandId /*id*/) {}
};
