#include "graphs/ChartOutput.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "graphs/ChartModel.h"
#include "graphs/ChartPainter.h"

namespace {
QRectF Whole(QSize size)
{
    return QRectF(0, 0, size.width(), size.height());
}
} // namespace

QPicture ChartPicture(const ChartModel& model, QSize size)
{
    QPicture picture;
    QPainter painter(&picture);
    PaintChart(model, painter, Whole(size));
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    return picture;
}

void PlayChartPicture(QPainter& painter, const QPicture& picture, const QRectF& target)
{
    const QRect bounds = picture.boundingRect();
    if (bounds.isEmpty() || !painter.device())
        return;
    // The picture scales itself by the device's resolution over its own.
    const double ownX = double(painter.device()->logicalDpiX()) / picture.logicalDpiX();
    const double ownY = double(painter.device()->logicalDpiY()) / picture.logicalDpiY();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / (bounds.width() * ownX), target.height() / (bounds.height() * ownY));
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

QImage ChartImage(const ChartModel& model, QSize size)
{
    // A chart image of more than a gigabyte is a mistyped size; asking the
    // system for it could take the machine's memory.
    constexpr qint64 MaxImageBytes = qint64(1) << 30;
    const QSize pixels = size.expandedTo(QSize(1, 1));
    if (qint64(pixels.width()) * pixels.height() * 4 > MaxImageBytes)
        return QImage();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // No room for it: the null image says so.
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(model, painter, Whole(size));
    painter.end();
    return image;
}

QByteArray ChartSvg(const ChartModel& model, QSize size)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    PaintChart(model, painter, Whole(size));
    painter.end();
    return svg;
}

bool WriteChartPdf(const ChartModel& model, QSize size, QIODevice& device)
{
    if (!device.isWritable())
        return false;
    QPdfWriter writer(&device);
    // The page has the chart's shape: size pixels at 96 per inch.
    writer.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96.0, size.height() * 72.0 / 96.0), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintChart(model, painter, QRectF(0, 0, writer.width(), writer.height()));
    return painter.end();
}
