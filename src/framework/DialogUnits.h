#pragma once
#include <QRect>
#include <QSize>

class QFont;

// The average width of a font's characters, taken over the 52 letters as
// dialog units take it (a font's own "average" width is often narrower
// than its digits).
double AverageCharWidth(const QFont& font);

// The program's windows and forms are laid out in dialog units: a quarter
// of the average letter width across, an eighth of the line height down,
// in the font of the window.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

private:
    double m_baseX;
    double m_baseY;
};
