#pragma once
#include <cstdint>
#include <vector>

// The reading number a list row carries (0 is the newest reading).
using ReadingIndex = uint32_t;

// The selection of a readings list. The readings list view implements it;
// the document finds it among its views, so that charts and prints of the
// selected readings need not know the view.
class ReadingSelection
{
public:
    virtual ~ReadingSelection() = default;
    virtual uint32_t SelectedCount() const = 0;
    // The selected rows in display order, top to bottom.
    virtual std::vector<ReadingIndex> SelectedReadings() const = 0;
};
