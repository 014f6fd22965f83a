#pragma once
#include <QRect>

class QWidget;

// The meter's windows are laid out in dialog units: a quarter of the average
// character width across, an eighth of the character height down, in the
// widget's font.
QRect DialogUnitsRect(const QWidget& widget, int x, int y, int width, int height);
