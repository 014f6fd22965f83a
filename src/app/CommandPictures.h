#pragma once
#include <QIcon>

#include "resources/CommandIds.h"

// The picture of a command for the toolbar and the menus; a null icon for
// a command without one. Greyed commands show it faded, so that they read
// as unavailable at a glance.
//
// Each picture is drawn from its SVG only when a size is first shown, once
// per size, mode and scale, and every menu and button of the command shares
// it.
QIcon CommandPicture(CommandId command);

// The program's own picture, for its windows, the splash and the about box:
// one icon for all, drawn the same way, so that a start loads no icon plugin.
QIcon ProgramPicture();
