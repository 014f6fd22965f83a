#pragma once
#include <cstdint>
#include <span>

#include "graphs/ChartKind.h"

class Archive;
class ChartComponent;
class ChartReadings;
class QString;
enum class ChartOrder;
enum class CommandId : int;
enum class TextId : int;
struct ChartShaping;
struct GraphData;

// One dated chart kind and everything that differs between kinds: the
// command that opens it, its names, its chart object, the order it takes its
// readings in, how its values are made, what its chart is sent, its .kvg data
// section and where its plotted values are taken from before saving. The
// undated kinds of older files are the rows of their dated kinds.
struct ChartKindRow {
    int32_t Kind;
    CommandId Command;    // the readings window's command that opens it
    TextId NameId;        // "Main Chart", ...: the kind in the chart's accessible name
    const char* ToolName; // kvr chart --kind
    ChartObjectType Object;
    ChartOrder Order;
    // The profile's shaping the kind keeps (null: none), then its values.
    void (*Shape)(GraphData& data, const ChartShaping& shaping);
    void (*Build)(GraphData& data, const ChartReadings& readings);
    // The kind's settings, values and labels, after the common settings.
    void (*Send)(ChartComponent& component, ChartHandle chart, const GraphData& data, const QString& title);
    // The data section of its .kvg file, after the common head, both ways.
    void (*FileData)(Archive& archive, GraphData& data);
    // The plotted values as the chart holds them now; false when it lacks any.
    bool (*TakeValues)(const ChartComponent& component, ChartHandle chart, GraphData& data);
};

// The rows of kinds 5 to 10, in that order.
std::span<const ChartKindRow> ChartKindTable();

// The row of a kind, dated or undated; null for a kind that has no chart.
const ChartKindRow* ChartKindRowOf(int32_t kind);
