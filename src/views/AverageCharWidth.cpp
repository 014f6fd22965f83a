/*
 * Divides the advance of the 52 letters, set as one string, without rounding.
 */
#include "views/AverageCharWidth.h"

#include <QFontMetricsF>
#include <QString>

double AverageCharWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}
