#pragma once
#include <QRect>
#include <QSize>

class ProfileStore;

// The main window's placement from the profile (outer corner, inner size),
// fitted into the available area (without panels) of the screen under its
// corner, or of the primary screen: no larger than that area and moved
// inside it. A hand-edited or damaged profile (a width of 40000) would
// otherwise make a window that is never painted and takes gigabytes, and
// would be written back at every close. A size the profile does not keep is
// `defaultSize`.
QRect ReadFittedPlacement(const ProfileStore& profile, const QSize& defaultSize);
