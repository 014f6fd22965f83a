#pragma once
#include <array>
#include <span>

#include "resources/CommandIds.h"
#include "resources/StringTable.h"

// Every command of the main window, one row each: what the menus, the
// window's keys, the toolbar and the status bar show for it. Where a menu
// item goes is the menu layout's business (Menus.cpp).
struct CommandRow {
    CommandId Id = CommandId::None;
    TextId Menu = TextId::None;        // its menu text (mnemonic and shown key included); None outside the menus
    TextId Prompt = TextId::None;      // the status-bar prompt, then the tooltip after a line break; None for none
    const char* Icon = nullptr;        // base name of an SVG under resources/icons
    std::array<const char*, 2> Keys{}; // the window's keys for it, the first one shown in the menus
    int Toolbar = 0;                   // its toolbar group, counted from the left; 0 not on the toolbar
    bool ReadingsDocument = false;     // a readings document answers for it
    bool GraphDocument = false;        // a graph document answers for it
};

std::span<const CommandRow> CommandRows();

// The row of `command`; null for a number without one.
const CommandRow* FindCommand(CommandId command);

// A command's menu text; None for a command outside the menus.
TextId CommandMenuText(CommandId command);

// The status-bar prompt of a command, with its tooltip after a line break:
// None for a command without a prompt.
TextId CommandPrompt(CommandId command);

// The picture of a command on the toolbar and in the menus: the base name of
// an SVG file under resources/icons, or null for a command without one.
const char* CommandIcon(CommandId command);

// Whether a readings document answers for `command`: with its action when
// one is installed, greyed otherwise.
bool ReadingsDocumentAnswers(CommandId command);
// The same for a graph document.
bool GraphDocumentAnswers(CommandId command);

// The keys of the main window and the commands they send. Keys are written
// in Qt's portable key-sequence form ("Ctrl+Insert").
struct Accelerator {
    const char* Keys;
    CommandId Command;
};

std::span<const Accelerator> Accelerators();

// The toolbar, left to right: command numbers, ToolbarSeparator between the
// groups.
inline constexpr CommandId ToolbarSeparator = CommandId::None;

std::span<const CommandId> ToolbarButtons();
