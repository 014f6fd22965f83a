#pragma once
#include <cstdint>
#include <vector>

#include "document/ReadingSelection.h"
#include "graphs/ChartData.h"

struct ShownReadings;

// The order in which a kind takes its readings. Reading 0 is the newest, so
// descending runs from the oldest reading to the newest.
enum class ChartOrder { Ascending, Descending };

// The main and XY charts go oldest first; the other kinds ascending.
ChartOrder ChartOrderOf(int32_t kind);

// The reading numbers that go into a chart. All readings: 0 to
// chartedCount - 1 in `order`. Selected readings (`selectedRows` not null):
// the rows in the list's order, top to bottom, whatever `order`, at most
// chartedCount of them.
std::vector<ReadingIndex> ChartedReadings(uint32_t chartedCount, const std::vector<ReadingIndex>* selectedRows,
                                          ChartOrder order);

// The snapshot's readings as the chart builders take them, in its order.
std::vector<ChartReading> ChartReadingsOf(const ShownReadings& shown);
