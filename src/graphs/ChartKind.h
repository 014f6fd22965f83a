#pragma once
#include <cstdint>
#include <optional>

#include "graphs/ChartComponent.h"

// The kinds of chart a graph document holds. Files hold the kind as any
// 32-bit number, so it stays an integer; 0 to 4 are the forms without a date
// range that older files carry.
namespace ChartKind {
enum : int32_t {
    UndatedMain = 0,
    UndatedTarget = 1,
    UndatedDayOfWeek = 2,
    UndatedTimeRange = 3,
    UndatedXYScatter = 4,
    Main = 5,
    Target = 6,
    DayOfWeek = 7,
    TimeRange = 8,
    XYScatter = 9,
    StackedBar = 10,
};
} // namespace ChartKind

constexpr bool IsKnownChartKind(int32_t kind)
{
    return kind >= ChartKind::UndatedMain && kind <= ChartKind::StackedBar;
}

// Kinds 5 to 10 carry and show their first and last dates.
constexpr bool IsDatedChartKind(int32_t kind)
{
    return kind >= ChartKind::Main && kind <= ChartKind::StackedBar;
}

// The dated kind of the same chart: 0 -> 5, ..., 4 -> 9; 5 to 10 unchanged.
constexpr int32_t DatedChartKind(int32_t kind)
{
    return kind >= ChartKind::UndatedMain && kind <= ChartKind::UndatedXYScatter ? kind + ChartKind::Main : kind;
}

// The chart object of a kind; none for a kind that has no chart.
std::optional<ChartObjectType> ChartObjectTypeOf(int32_t kind);
