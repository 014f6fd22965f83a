/*
 * Looks up the order in which a chart kind takes its readings, and lists the reading numbers to
 * chart.
 */
#include "graphs/ChartedReadings.h"

#include <algorithm>

#include "graphs/ChartKindTable.h"

ChartOrder ChartOrderOf(int32_t kind)
{
    const ChartKindRow* row = ChartKindRowOf(kind);
    return row ? row->Order : ChartOrder::Ascending;
}

std::vector<ReadingIndex> ChartedReadings(uint32_t chartedCount, const std::vector<ReadingIndex>* selectedRows,
                                          ChartOrder order)
{
    if (selectedRows) {
        const size_t taken = std::min<size_t>(chartedCount, selectedRows->size());
        return {selectedRows->begin(), selectedRows->begin() + long(taken)};
    }
    std::vector<ReadingIndex> numbers(chartedCount);
    // With chartedCount 3, descending gives 2, 1, 0; a count of 0 gives an empty list.
    for (uint32_t k = 0; k < chartedCount; ++k)
        numbers[k] = order == ChartOrder::Ascending ? k : chartedCount - 1 - k;
    return numbers;
}
