#pragma once
#include <vector>

#include <QColor>

#include "graphs/ChartModel.h"

class QPalette;

// The colours a chart is drawn on and with. Paper (print, clipboard, files,
// a light palette) is the chart's own look: white plot, black lines and
// text, the chart's desk colour. A dark palette gives its own backgrounds and
// text. Every series and mark colour is drawn readable against what it lies
// on (at least 3:1): as the chart asks where it already is, otherwise the
// nearest colour of its hue that is.
struct ChartScheme {
    QColor Desk; // invalid: the chart's own desk colour
    QColor Plot = Qt::white;
    QColor Ink = Qt::black;
    QColor Grid = QColor(210, 210, 210);
};

ChartScheme PaperScheme();
// Paper for a light palette (its text darker than its base); the palette's
// base, window and text for a dark one.
ChartScheme ScreenScheme(const QPalette& palette);

// The desk (around the plot; behind a pie) of a chart in a scheme.
QColor DeskColourOf(const ChartModel& model, const ChartScheme& scheme);
// `wanted` as drawn on `background`.
QColor ReadableMarkColour(QColor wanted, QColor background);

// Each series and reference line colour of a chart, as the chart asks for
// it and as it is drawn, with the background it is drawn on.
struct DrawnColour {
    QColor Wanted;
    QColor Drawn;
    QColor Background;
};
std::vector<DrawnColour> DrawnColours(const ChartModel& model, const ChartScheme& scheme);
