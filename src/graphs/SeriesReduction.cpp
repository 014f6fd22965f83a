/*
 * Thins a long line to at most four points per column in one pass, walking runs of neighbouring
 * points that fall into the same column.
 */
#include "graphs/SeriesReduction.h"

#include <array>
#include <cmath>

std::vector<QPointF> ReduceToColumns(std::span<const QPointF> line, double columnWidth)
{
    // Written as a negation so that a NaN width also returns the line whole.
    if (line.empty() || !(columnWidth > 0.0))
        return {line.begin(), line.end()};
    const double span = line.back().x() - line.front().x();
    // With a span of 100 and columns 1 wide the limit is 4 * 101 = 404 points.
    if (!(span >= 0.0) || double(line.size()) <= 4.0 * (span / columnWidth + 1.0))
        return {line.begin(), line.end()};

    std::vector<QPointF> reduced;
    reduced.reserve(size_t(4.0 * (span / columnWidth + 1.0)) + 4);
    size_t first = 0;
    while (first < line.size()) {
        const double column = std::floor((line[first].x() - line.front().x()) / columnWidth);
        size_t low = first, high = first, last = first;
        for (size_t i = first + 1; i < line.size(); ++i) {
            if (std::floor((line[i].x() - line.front().x()) / columnWidth) != column)
                break;
            last = i;
            if (line[i].y() < line[low].y())
                low = i;
            if (line[i].y() > line[high].y())
                high = i;
        }
        // Indexes in rising order, so repeats are neighbours: 5, 5, 8, 8 adds points 5 and 8 once
        // each.
        std::array<size_t, 4> picks{first, std::min(low, high), std::max(low, high), last};
        size_t previous = line.size();
        for (const size_t pick : picks) {
            if (pick != previous)
                reduced.push_back(line[pick]);
            previous = pick;
        }
        first = last + 1;
    }
    return reduced;
}
