/*
 * Converts dialog units to pixels, multiplying before dividing: 7 units at width 6 give 42 / 4 =
 * 10.
 */
#include "meter/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

QRect DialogUnitsRect(const QWidget& widget, int x, int y, int width, int height)
{
    const QFontMetrics metrics(widget.font());
    const int unitX = metrics.averageCharWidth();
    const int unitY = metrics.height();
    return QRect(x * unitX / 4, y * unitY / 8, width * unitX / 4, height * unitY / 8);
}
