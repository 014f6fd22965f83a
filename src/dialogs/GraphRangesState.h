#pragma once
#include <array>

#include "graphs/GraphData.h"
#include "model/GlucoseUnit.h"

class ProfileStore;
class Prompter;

inline constexpr int GraphBandCount = 4;
using GraphBands = std::array<GlucoseRange, GraphBandCount>;

// What the Graph Blood Glucose Ranges dialog shows: the four bands of the
// stacked bar chart in whole mg/dL and in tenths of mmol/L.
struct GraphRangesValues {
    GraphBands Mgdl{};
    GraphBands Mmol{};
    friend bool operator==(const GraphRangesValues&, const GraphRangesValues&) = default;
};

// A hand-edited boundary beyond what the spins hold shows as the nearest end
// of their range.
GraphRangesValues LoadGraphRangesValues(const ProfileStore& store);

enum class GraphRangesFault { None, Reversed, Overlap };
// Every band of both units is checked for its order before any two bands of
// one unit for an overlap; bands may come in any order and leave gaps.
GraphRangesFault CheckGraphRanges(const GraphRangesValues& values);

// OK: refused bands or a failed write are reported and return false, for
// the dialog to stay open; keys written before a failed one keep their new
// values. The writes go mg/dL first, each band's low boundary before its high.
bool StoreGraphRanges(ProfileStore& store, Prompter& prompter, const GraphRangesValues& values);
