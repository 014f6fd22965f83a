#pragma once
#include <vector>

#include <QRect>
#include <QSize>

// Where document windows go inside the main window's area, as whole windows
// (title bar and border included), from the area's top left corner.
// `least` is the smallest window whose client area is still usable; where
// the area is smaller than that, `least` wins and the area scrolls.
// `step` is the offset from one cascaded window to the next: a title bar,
// so that every title stays in sight.

// The window opened while `index` others are open: cascaded from the top
// left corner by `index` steps, starting over where a usable window would
// no longer fit, and sized as `wanted` allows inside the area.
QRect NewWindowPlace(const QSize& area, int index, const QSize& wanted, const QSize& least, int step);

// Window > Cascade for `count` windows, the last one on top.
std::vector<QRect> CascadePlaces(const QSize& area, int count, const QSize& least, int step);

// Window > Tile for `count` windows: rows of equal height, the last row
// sharing the area's width among the windows left for it.
std::vector<QRect> TilePlaces(const QSize& area, int count, const QSize& least);
