#include "views/ReadingRowPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "document/KvrDoc.h"
#include "resources/Contrast.h"

namespace {
// Column 0's number starts this far in, clear of the mark.
constexpr int NumberIndent = 15;
// Cell texts keep this far from each edge of their column.
constexpr int CellMargin = 2;

Rgb ToRgb(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return {uint8_t(rgb.red()), uint8_t(rgb.green()), uint8_t(rgb.blue())};
}

void PaintMark(QPainter& painter, ReadingMark mark, int top, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Base);
    const QColor colour = ReadingMarkColour(mark, window);
    // Rectangles as left, top, width, height; the box is x 3..12, y top+3..top+12.
    painter.fillRect(QRect(3, top + 3, 10, 10), window);
    const QRect bar(5, top + 7, 6, 3);
    switch (mark) {
    case ReadingMark::Low: painter.fillRect(bar, colour); break;
    case ReadingMark::High:
        painter.fillRect(bar, colour);
        painter.fillRect(QRect(7, top + 5, 2, 7), colour);
        break;
    case ReadingMark::Target:
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The text colour: black on a light list, and still seen on a dark one.
        painter.setPen(QPen(palette.color(QPalette::Text), 0));
        painter.setBrush(colour);
        // An outlined integer rectangle covers one pixel more each way: x 5..10.
        painter.drawEllipse(QRect(5, top + 5, 5, 5));
        painter.restore();
        break;
    }
}
} // namespace

QColor ReadingMarkColour(ReadingMark mark, const QColor& background)
{
    Rgb wanted;
    switch (mark) {
    case ReadingMark::Low: wanted = {0, 0, 255}; break;
    case ReadingMark::Target: wanted = {0, 255, 0}; break;
    case ReadingMark::High: wanted = {255, 0, 0}; break;
    }
    const Rgb readable = ReadableColour(wanted, ToRgb(background));
    return QColor(readable.R, readable.G, readable.B);
}

QString FitCellText(const QString& text, const QFontMetrics& metrics, int available)
{
    QString fitted = text;
    bool cut = false;
    // With 10 pixels a character and 50 available, "ABCDEFG" is cut to "ABCDE", loses one more
    // below and becomes "ABCD...".
    while (!fitted.isEmpty() && metrics.horizontalAdvance(fitted) > available) {
        fitted.chop(1);
        cut = true;
    }
    if (!cut)
        return fitted;
    // Does nothing on an empty string, so a column with no room yields the dots alone.
    fitted.chop(1);
    return fitted + QStringLiteral("...");
}

void PaintReadingRow(QPainter& painter, const CKvrDoc& document, const ReadingRowPaint& row,
                     const QPalette& palette, const QStyle* style, const QWidget* widget)
{
    const QRect& rect = row.Row;
    painter.fillRect(rect, row.Selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    if (row.Focused && style) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.palette = palette;
        focus.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = row.Selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
    }

    // The shown settings once for the row, the same for its texts and its mark.
    const ShownReadings shown = MakeShownHeader(document);
    const ShownReading reading = ShownReadingOf(document, shown.Shown.Unit, row.Reading);
    painter.save();
    painter.setPen(row.Selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    const QFontMetrics metrics = painter.fontMetrics();
    int x = rect.left();
    for (int column = 0; column < ReadingColumnCount; ++column) {
        const int width = row.ColumnWidths[size_t(column)];
        const int start = column == 0 ? x + NumberIndent : x;
        const int available = std::max(width - 2 * CellMargin, 0);
        const QString text = FitCellText(ReadingCellText(shown, reading, column), metrics, available);
        painter.drawText(QRect(start + CellMargin, rect.top(), available, rect.height()),
                         int(ReadingColumnLayoutOf(column).Alignment | Qt::AlignVCenter | Qt::TextSingleLine), text);
        x += width;
    }
    painter.restore();

    PaintMark(painter, MarkOf(reading, shown.Shown.Target), rect.top(), palette);
}
