#pragma once
#include <QFont>
#include <QString>

#include "framework/PageLayout.h"

class QPaintDevice;
class QPainter;

// The printable area of a device, in its own units.
struct PageArea {
    int Width = 0;
    int Height = 0;
    int DpiX = 0;
    int DpiY = 0;
};
PageArea PrintableArea(const QPaintDevice& device);

// The font `font` stands for, sized for `device`.
QFont DeviceFont(const PageFont& font, QPaintDevice& device);
// The character height plus the external leading of `font` on `device`.
int LineHeight(const PageFont& font, QPaintDevice& device);
// The width `text` takes in `font` on `device`.
int TextWidth(const PageFont& font, QPaintDevice& device, const QString& text);

// Draws `layout` with `painter` (active on the device the layout was made
// for); the painter's font and pen are restored afterwards.
void DrawPageLayout(QPainter& painter, const PageLayout& layout);
