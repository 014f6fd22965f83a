/*
 * Measures text for a page layout and paints the finished layout. Measuring and painting both
 * build their fonts with DeviceFont for the given device, so a width or line height used to place
 * text agrees with what DrawPageLayout draws. Positions are taken as they stand, without scaling,
 * so a layout fits only the device it was measured on.
 */
#include "framework/PageDrawing.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

PageArea PrintableArea(const QPaintDevice& device)
{
    return {device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY()};
}

QFont DeviceFont(const PageFont& font, QPaintDevice& device)
{
    QFont result = font.Family.isEmpty() ? QFont() : QFont(font.Family);
    // If the named family is not installed, the hint steers Qt towards a fixed-pitch substitute.
    if (!font.Family.isEmpty())
        result.setStyleHint(QFont::TypeWriter);
    // Qt refuses a pixel size of 0, so the font then keeps its default size.
    if (font.PixelHeight > 0)
        result.setPixelSize(font.PixelHeight);
    result.setBold(font.Bold);
    // Sizes are the device's: no hinting that moves glyphs off the grid the
    // layout measured.
    return QFont(result, &device);
}

int LineHeight(const PageFont& font, QPaintDevice& device)
{
    const QFontMetrics metrics(DeviceFont(font, device), &device);
    return metrics.height() + metrics.leading();
}

int TextWidth(const PageFont& font, QPaintDevice& device, const QString& text)
{
    const QFontMetrics metrics(DeviceFont(font, device), &device);
    return metrics.horizontalAdvance(text);
}

namespace {
QColor ColorOf(uint32_t rgb)
{
    // The top byte of a QRgb is alpha; 0xFF0000 becomes 0xFFFF0000, opaque red.
    return QColor(QRgb(0xFF000000u | rgb));
}
} // namespace

void DrawPageLayout(QPainter& painter, const PageLayout& layout)
{
    painter.save();
    QPaintDevice& device = *painter.device();
    for (const PageRect& rect : layout.Rects) {
        // A pen of width 0 is cosmetic: it stays one pixel wide under any painter scale.
        painter.setPen(rect.Outline ? QPen(Qt::black, 0) : QPen(Qt::NoPen));
        painter.setBrush(ColorOf(rect.FillRgb));
        painter.drawRect(rect.X, rect.Y, rect.Width, rect.Height);
    }
    painter.setBrush(Qt::NoBrush);
    for (const PageLine& line : layout.Lines) {
        painter.setPen(QPen(ColorOf(line.Rgb), line.Width));
        painter.drawLine(line.X1, line.Y1, line.X2, line.Y2);
    }
    // Without a pen, no outline is added to the dot's radius.
    painter.setPen(Qt::NoPen);
    for (const PageDot& dot : layout.Dots) {
        painter.setBrush(ColorOf(dot.Rgb));
        painter.drawEllipse(QPoint(dot.X, dot.Y), dot.Radius, dot.Radius);
    }
    painter.setBrush(Qt::NoBrush);
    // Built once, in the order of layout.Fonts, because PageText::Font indexes this list; at()
    // throws on an index outside it.
    std::vector<QFont> fonts;
    fonts.reserve(layout.Fonts.size());
    for (const PageFont& font : layout.Fonts)
        fonts.push_back(DeviceFont(font, device));
    for (const PageText& text : layout.Texts) {
        const QFont& font = fonts.at(size_t(text.Font));
        painter.setFont(font);
        painter.setPen(ColorOf(text.Rgb));
        const QFontMetrics metrics(font, &device);
        int x = text.X;
        // For X 500 and a width of 101, right-aligned text starts at 399 and centred text at 450.
        if (text.Align != PageAlign::Left) {
            const int width = metrics.horizontalAdvance(text.Text);
            x -= text.Align == PageAlign::Right ? width : width / 2;
        }
        // drawText wants the baseline, while Y is the top of the line: Y 100 with an ascent of 30
        // draws at 130.
        painter.drawText(x, text.Y + metrics.ascent(), text.Text);
    }
    painter.restore();
}
