/*
 * Converts dialog units to pixels, using a letter width and line height measured once from the
 * font in the constructor.
 */
#include "framework/DialogUnits.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

double AverageCharWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

DialogUnits::DialogUnits(const QFont& font)
    : m_baseX(AverageCharWidth(font)), m_baseY(QFontMetrics(font).height())
{
}

int DialogUnits::X(int units) const
{
    // Adding 0.5 before the cut rounds to nearest: with a base of 6.5, 7 units give 11.375, so 11
    // pixels.
    return int(units * m_baseX / 4 + 0.5);
}

int DialogUnits::Y(int units) const
{
    return int(units * m_baseY / 8 + 0.5);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}

QSize DialogUnits::Size(int width, int height) const
{
    return QSize(X(width), Y(height));
}
