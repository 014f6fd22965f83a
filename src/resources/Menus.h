#pragma once
#include <vector>

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

// The three menu bars of the main window, as data. The app layer turns them
// into real menus; tests read them directly.

enum class MenuEntryKind {
    Command,     // a menu item that sends Command
    Separator,
    Submenu,     // a named menu holding Items
    RecentFiles, // where the recent-file list goes
};

struct MenuEntry {
    MenuEntryKind Kind = MenuEntryKind::Separator;
    CommandId Command = CommandId::None; // Command only
    TextId Text = TextId::None;   // of a Command or a Submenu
    std::vector<MenuEntry> Items; // Submenu only
};

// The menu bar resources by number.
namespace MenuResource {
enum : int {
    NoDocument = 128, // no document window open
    Readings = 129,   // a readings document window is active
    Graph = 358,      // a graph document window is active
};
}

// The top-level menus (each a Submenu) of menu bar `resource`; empty for an
// unknown number.
const std::vector<MenuEntry>& MenuBar(int resource);
