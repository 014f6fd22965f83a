#pragma once
#include <QIcon>

// The picture of a command for the toolbar and the menus; a null icon for
// a command without one. Greyed commands show it faded, so that they read
// as unavailable at a glance.
QIcon CommandPicture(int command);
