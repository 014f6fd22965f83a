#pragma once
#include <cstdint>

#include "graphs/ChartComponent.h"
#include "graphs/GraphData.h"

class Archive;

// The .kvg file: the format number, a common head, then a data section whose
// form depends on the chart kind. Little-endian, no trailer; bytes after the
// data section are ignored.
inline constexpr int32_t GraphFormatNumber = 30;

// What the caller has to tell the user besides the archive's own status.
enum class GraphFileOutcome {
    Done,
    KindNotSaved,  // storing a kind without a chart: "Application Error (<<)."
    KindNotLoaded, // loading a kind without a chart: "Application Error (>>)."
};

// Loads or stores `data` in one order for both directions. Loading a file
// whose format number is not 30 fails with UnsupportedFormat and reads no
// further; every count is checked against the bytes left before anything is
// allocated, and a short file fails with EndOfData. A kind without a chart
// is read with its head and the one number after it, if any, so the file
// opens (its view then says the chart cannot be made); it is stored as its
// head alone, and the archive is marked incomplete: that save has failed.
GraphFileOutcome SerializeGraph(Archive& archive, GraphData& data);

// Before saving: the plotted values as the chart holds them now (property
// 2140, and 2135 for the x values of an XY chart), into data's YValues and
// XValues. False, with data unchanged, when the chart lacks any of them.
bool TakePlottedValues(const ChartComponent& component, ChartHandle chart, GraphData& data);
