#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include "graphs/ChartComponent.h"

class ChartModel;

// What the widget side lends the drawing chart. Without them the chart still
// keeps its settings and draws into pictures, images and files.

// The on-screen window of each chart.
class ChartWindowHost
{
public:
    virtual ~ChartWindowHost() = default;
    // False when no window could be made; the chart is then not created.
    virtual bool OpenWindow(ChartHandle chart, QObject* parent, const QRect& rect, bool visible,
                            int controlNumber) = 0;
    virtual void CloseWindow(ChartHandle chart) = 0;
    virtual QSize WindowSize(ChartHandle chart) const = 0;
    // The chart's image changed: the window repaints.
    virtual void ChartChanged(ChartHandle chart) = 0;
};

// The system clipboard: one chart as an image and as SVG.
class ChartClipboard
{
public:
    virtual ~ChartClipboard() = default;
    virtual bool PutChart(const QImage& image, const QByteArray& svg) = 0;
};

// The chart properties dialog: edits the chart's appearance in place.
class ChartPropertiesEditor
{
public:
    virtual ~ChartPropertiesEditor() = default;
    // True when the user changed the chart.
    virtual bool Edit(ChartModel& model) = 0;
};
