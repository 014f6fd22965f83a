#pragma once
#include <array>
#include <cstdint>

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

#include "document/ReadingSelection.h"
#include "document/ShownReadings.h"
#include "views/ReadingColumns.h"

class CKvrDoc;
class QFontMetrics;
class QPainter;
class QStyle;
class QWidget;

// The text cut to fit `available` pixels: characters come off the end
// until it fits; if any had to go, one more goes and "..." is appended.
QString FitCellText(const QString& text, const QFontMetrics& metrics, int available);

// The colour of a low (blue), target (green) or high (red) mark drawn on
// `background`: the pure colour where it keeps 3:1 against it, else the
// nearest of its hue that does (a lighter blue on a dark list).
QColor ReadingMarkColour(ReadingMark mark, const QColor& background);

// One row of the readings list as it is painted, in the list's viewport.
struct ReadingRowPaint {
    ReadingIndex Reading = 0;
    QRect Row;       // the row across all columns; its left is column 0's edge
    std::array<int, ReadingColumnCount> ColumnWidths{};
    bool Selected = false;
    bool Focused = false;
};

// Paints the row: background, focus frame, the eight cell texts (cut to
// their columns) and the low / target / high mark. The mark sits at a
// fixed place of the viewport (x 3 to 13), whatever the horizontal scroll.
// `style` and `widget` draw the focus frame.
void PaintReadingRow(QPainter& painter, const CKvrDoc& document, const ReadingRowPaint& row,
                     const QPalette& palette, const QStyle* style, const QWidget* widget = nullptr);
