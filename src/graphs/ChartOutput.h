#pragma once
#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QSize>

class ChartModel;
class QIODevice;
class QPainter;

// A chart drawn onto each kind of device, all through PaintChart.
QPicture ChartPicture(const ChartModel& model, QSize size);
// Plays a chart's picture so that it fills `target` of the painter's device.
// Played plainly, a picture keeps its physical size: on a 300 dpi printer a
// picture of the page's pixels would come out three times too large.
void PlayChartPicture(QPainter& painter, const QPicture& picture, const QRectF& target);
// A null image when there is no room for one of that size, or it would
// take more than a gigabyte.
QImage ChartImage(const ChartModel& model, QSize size);
QByteArray ChartSvg(const ChartModel& model, QSize size);
// One landscape page of the chart's aspect; false when the device refused.
bool WriteChartPdf(const ChartModel& model, QSize size, QIODevice& device);
