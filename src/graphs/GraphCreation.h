#pragma once
#include <array>
#include <cstdint>

#include <QString>

#include "graphs/ChartData.h"
#include "graphs/GraphData.h"
#include "model/GlucoseUnit.h"

class ProfileStore;
struct ShownReadings;

// What shapes a new chart besides its readings. Read from the profile when
// the chart is made; a saved chart keeps what it was made with.
struct ChartShaping {
    std::array<TimeRange, 4> TimeRanges{};
    std::array<GlucoseRange, 4> GlucoseRanges{};
    int32_t ByEvents = 0;   // stacked bar: 0 groups by time range, 1 by event code
    int32_t GroupCount = 5; // stacked bar: 5 time ranges, or 10 or 16 event codes
};

// The time ranges, the glucose bands of `unit` and the stacked bar's
// grouping, as the profile holds them now.
ChartShaping ReadChartShaping(const ProfileStore& profile, GlucoseUnit unit, bool byEvents, bool extendedEvents);

// A new graph document's fields from the readings document's snapshot: the
// kind and count, copies of its texts and facts, the shown settings and the
// shown target band. No values yet.
GraphData MakeGraphHead(int32_t kind, uint32_t chartedCount, const ShownReadings& shown);

// The values and counts of data's kind from its charted readings, taken in
// the kind's order (ChartOrderOf). Widens the date range to them.
void BuildChartData(GraphData& data, const ChartReadings& readings, const ChartShaping& shaping);

// "[Last,_First][04-13-1999][123456789]": the names, the meter date in the
// shown date order and the serial number, with blanks as "_" and colons as
// "+" so that the title can be a file name.
QString ComposeGraphTitle(const GraphData& data);
