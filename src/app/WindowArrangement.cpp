#include "app/WindowArrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// How many windows of at least `least` fit one behind the other before the
// cascade must start over at the corner.
int CascadeLength(const QSize& area, const QSize& least, int step)
{
    if (step <= 0)
        return 1;
    const int across = std::max(area.width() - least.width(), 0) / step;
    const int down = std::max(area.height() - least.height(), 0) / step;
    return 1 + std::min(across, down);
}

// Where piece `i` of `count` equal pieces of `length` starts: at whole
// fractions, so that the windows meet without gaps, or `least` apart where
// the pieces would be smaller.
int TileEdge(int i, int count, int length, int least)
{
    return length / count >= least ? int(int64_t(i) * length / count) : i * least;
}
} // namespace

QRect NewWindowPlace(const QSize& area, int index, const QSize& wanted, const QSize& least, int step)
{
    const int offset = (std::max(index, 0) % CascadeLength(area, least, step)) * std::max(step, 0);
    const QSize room(area.width() - offset, area.height() - offset);
    return QRect(QPoint(offset, offset), wanted.boundedTo(room).expandedTo(least));
}

std::vector<QRect> CascadePlaces(const QSize& area, int count, const QSize& least, int step)
{
    std::vector<QRect> places;
    if (count <= 0)
        return places;
    const int length = CascadeLength(area, least, step);
    const int behind = (std::min(count, length) - 1) * std::max(step, 0);
    const QSize size = QSize(area.width() - behind, area.height() - behind).expandedTo(least);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % length) * std::max(step, 0);
        places.emplace_back(QPoint(offset, offset), size);
    }
    return places;
}

std::vector<QRect> TilePlaces(const QSize& area, int count, const QSize& least)
{
    std::vector<QRect> places;
    if (count <= 0)
        return places;
    const int columns = int(std::ceil(std::sqrt(double(count))));
    const int rows = (count + columns - 1) / columns;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(columns, count - row * columns);
        const int top = TileEdge(row, rows, area.height(), least.height());
        const int bottom = TileEdge(row + 1, rows, area.height(), least.height());
        for (int column = 0; column < inRow; ++column) {
            const int left = TileEdge(column, inRow, area.width(), least.width());
            const int right = TileEdge(column + 1, inRow, area.width(), least.width());
            places.emplace_back(left, top, right - left, bottom - top);
        }
    }
    return places;
}
