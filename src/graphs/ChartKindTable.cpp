/*
 * Holds one constant row for each dated chart kind, joining its command, names, chart object and
 * reading order to the functions that shape, build, send, store and read back its values.
 * Compile-time checks guard the row order and the uniqueness of commands and tool names. Lookups
 * fold an undated kind into its dated one and index the rows directly, so the order is part of the
 * contract.
 */
#include "graphs/ChartKindTable.h"

#include <string_view>

#include "graphs/ChartData.h"
#include "graphs/ChartKindParts.h"
#include "graphs/ChartedReadings.h"
#include "resources/CommandIds.h"
#include "resources/StringTable.h"

namespace {
using namespace ChartKindParts;
using enum ChartOrder;
using enum ChartObjectType;

// clang-format off
constexpr ChartKindRow Rows[] = {
    {ChartKind::Main,       CommandId::MainChart,       TextId::KindMainChart,       "main",      Graph,      Descending,
     nullptr,         BuildMainChartData,       SendMain,       MainFileData,       TakeMainValues},
    {ChartKind::Target,     CommandId::TargetChart,     TextId::KindTargetChart,     "target",    Pie,        Ascending,
     nullptr,         BuildTargetChartData,     SendTarget,     TargetFileData,     TakeNoValues},
    {ChartKind::DayOfWeek,  CommandId::DayOfWeekChart,  TextId::KindDayOfWeekChart,  "dow",       Graph,      Ascending,
     nullptr,         BuildDayOfWeekChartData,  SendDayOfWeek,  DayOfWeekFileData,  TakeDayOfWeekValues},
    {ChartKind::TimeRange,  CommandId::TimeRangeChart,  TextId::KindTimeRangeChart,  "timerange", Graph,      Ascending,
     ShapeTimeRange,  BuildTimeRangeChartData,  SendTimeRange,  TimeRangeFileData,  TakeTimeRangeValues},
    {ChartKind::XYScatter,  CommandId::XyScatterChart,  TextId::KindXyScatterChart,  "xy",        Scientific, Descending,
     nullptr,         BuildXYScatterChartData,  SendXYScatter,  XYScatterFileData,  TakeXYScatterValues},
    {ChartKind::StackedBar, CommandId::StackedBarChart, TextId::KindStackedBarChart, "stacked",   Graph,      Ascending,
     ShapeStackedBar, BuildStackedBarChartData, SendStackedBar, StackedBarFileData, TakeStackedBarValues},
};
// clang-format on

// Row k holds kind 5 + k: the lookup below counts on it.
constexpr bool InKindOrder()
{
    // A row out of place or a missing kind stops the build; otherwise a lookup would quietly
    // return another kind's functions.
    for (size_t k = 0; k < std::size(Rows); ++k)
        if (Rows[k].Kind != ChartKind::Main + int32_t(k))
            return false;
    return std::size(Rows) == size_t(ChartKind::StackedBar - ChartKind::Main + 1);
}
static_assert(InKindOrder());

// No two kinds share a command or a tool name.
constexpr bool Distinct()
{
    for (const ChartKindRow& row : Rows) {
        // Checked first, because the string_view below needs a non-null name.
        if (!row.ToolName || !row.ToolName[0])
            return false;
        // Rows are told apart by address, so a row isn't compared with itself; names are compared
        // by content, not by pointer.
        for (const ChartKindRow& other : Rows)
            if (&other != &row &&
                (other.Command == row.Command || std::string_view(other.ToolName) == std::string_view(row.ToolName)))
                return false;
    }
    return true;
}
static_assert(Distinct());
} // namespace

std::span<const ChartKindRow> ChartKindTable()
{
    // The span views static storage, so it and pointers to its rows stay valid throughout the
    // program.
    return Rows;
}

const ChartKindRow* ChartKindRowOf(int32_t kind)
{
    if (!IsKnownChartKind(kind))
        return nullptr;
    // Kind 3 becomes 8, and 8 - 5 gives row 3, the same row that kind 8 gets. The check above
    // keeps the index in range.
    return &Rows[size_t(DatedChartKind(kind) - ChartKind::Main)];
}

std::optional<ChartObjectType> ChartObjectTypeOf(int32_t kind)
{
    const ChartKindRow* row = ChartKindRowOf(kind);
    return row ? std::optional<ChartObjectType>(row->Object) : std::nullopt;
}
