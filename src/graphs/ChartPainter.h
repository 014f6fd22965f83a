#pragma once
#include <vector>

#include <QFont>
#include <QRectF>
#include <QString>

#include "graphs/ChartAxis.h"
#include "graphs/ChartModel.h"
#include "graphs/ChartScheme.h"

class QPainter;

// Where everything of a chart goes inside the area it is drawn in. Pure
// geometry from the model and the area's size, so tests can ask where a value
// lands.
struct ChartLayout {
    double Unit = 1.0;            // device pixels per layout unit: everything scales with the area
    QRectF Area;
    std::vector<QString> Titles;  // main title, subtitle, third line; the empty ones left out
    QRectF TitleBox;
    QRectF Plot;                  // plotting area (the frame); for a pie the box of the pie
    QRectF Legend;                // empty when there is no legend
    bool IsPie = false;
    bool IsXY = false;            // x from the x values rather than the point number
    ChartAxis YAxis;
    ChartAxis XAxis;              // XY charts
    double XMinorStep = 0.0;      // XY charts: unlabelled ticks between the labelled ones
    ChartScheme Scheme;           // what PaintChart draws with
    QColor Desk;

    QFont TitleFont;
    QFont SubtitleFont;
    QFont TextFont;

    // Category charts that show every point label: each label in the lines
    // it is drawn in, all of them whole, in PointLabelFont, under its point.
    std::vector<std::vector<QString>> PointLabelLines;
    QFont PointLabelFont;
    double PointLabelTop = 0.0;
    double XCaptionTop = 0.0; // where the caption under the horizontal axis starts

    double YToPixel(double value) const;
    // Category charts: the centre of point i; XY charts: the pixel of x.
    double XToPixel(double x) const;
    double PointX(uint32_t point) const;
    double SlotWidth() const;     // category charts: the width of one point's slot
    // The box line `line` of the label of `point` is drawn in, centred.
    QRectF PointLabelLine(uint32_t point, size_t line) const;
};

ChartLayout LayoutChart(const ChartModel& model, const QRectF& area);

// Draws the chart into `area` of any painter: window, image, picture, SVG,
// PDF and printer all go through here; the window with its palette's scheme.
void PaintChart(const ChartModel& model, QPainter& painter, const QRectF& area,
                const ChartScheme& scheme = PaperScheme());
