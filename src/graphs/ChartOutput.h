#pragma once
#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QSize>

class ChartModel;
class QIODevice;

// A chart drawn onto each kind of device, all through PaintChart.
QPicture ChartPicture(const ChartModel& model, QSize size);
QImage ChartImage(const ChartModel& model, QSize size);
QByteArray ChartSvg(const ChartModel& model, QSize size);
// One landscape page of the chart's aspect; false when the device refused.
bool WriteChartPdf(const ChartModel& model, QSize size, QIODevice& device);
