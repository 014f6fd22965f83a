#pragma once
#include <span>

// The toolbar, left to right: command numbers, 0 standing for a separator.
inline constexpr int ToolbarSeparator = 0;

std::span<const int> ToolbarButtons();
