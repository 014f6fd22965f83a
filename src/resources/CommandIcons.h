#pragma once

// The picture of a command on the toolbar and in the menus: the base name of
// an SVG file under resources/icons, or null for a command without one.
const char* CommandIcon(int command);
