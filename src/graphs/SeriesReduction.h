#pragma once
#include <span>
#include <vector>

#include <QPointF>

// A line of points whose x never decreases, cut down to what columns of
// `columnWidth` device pixels can show: per column the first, lowest, highest
// and last point, in their order. Drawn, it covers the same pixels as the
// whole line. Lines with no more than four points per column come back whole.
std::vector<QPointF> ReduceToColumns(std::span<const QPointF> line, double columnWidth);
