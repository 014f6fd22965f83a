#pragma once
#include <string_view>

// Every property number the charts send, with what our drawing chart makes
// of it: this table is the one place where a number gets its meaning, and the
// names, the lookup table and the drawing code all come from it.
//
// Numbers whose role the charts state (titles, subsets, points, labels,
// values, colours, axis captions, reference lines) mean exactly that. The
// others only ever carry the values the charts send; where a meaning helps
// the drawing we give one, otherwise the meaning is "" : the value is stored
// (and read back) but changes nothing.
//
// Numbers from 9000 up are ours: the charts never send them; the chart
// properties dialog sets them, and an unset one keeps the normal look.
//
// Table columns: name, number, how the charts send it, meaning.
#define KVR_CHART_PROPERTIES(X)                                                                               \
    X(MainTitle, 2105, "text", "main title, top centre")                                                     \
    X(Subtitle, 2110, "text", "second title line")                                                           \
    X(SubsetCount, 2115, "int", "number of subsets (series)")                                                \
    X(PointCount, 2120, "int", "points per subset")                                                          \
    X(SubsetLabels, 2125, "element text", "label of subset i, shown in the legend")                          \
    X(PointLabels, 2130, "tab-ended block or element text", "label of point i, under the x axis")            \
    X(XValues, 2135, "float block or element", "x of point i; the slice values of a pie")                    \
    X(YValues, 2140, "float block or element2", "y of (subset, point), held at subset * points + point")    \
    X(CommonFlag2155, 2155, "int", "")                                                                       \
    X(SubsetColours, 2190, "colour block", "colour of subset i (bars, lines); of slice i of a pie")         \
    X(CommonFlag2240, 2240, "int", "")                                                                       \
    X(DeskColour, 2320, "int holding a colour", "background around the plotting area")                     \
    X(Flag2425, 2425, "int", "")                                                                             \
    X(Flag2435, 2435, "int", "")                                                                             \
    X(CommonFlag2600, 2600, "int", "")                                                                       \
    X(CommonFlag2605, 2605, "int", "")                                                                       \
    X(Flag2617, 2617, "int", "")                                                                             \
    X(Flag2620, 2620, "int", "")                                                                             \
    X(CommonFlag2621, 2621, "int", "")                                                                       \
    X(Flag2622, 2622, "int", "")                                                                             \
    X(GridLines, 2623, "int", "1: grid lines at the value ticks; 0: none")                                  \
    X(ExtraTitle, 2630, "text block", "third title line: the first label of the block")                     \
    X(CommonFlag2632, 2632, "int", "")                                                                       \
    X(CommonBlock2634, 2634, "float block", "")                                                              \
    X(XAxisCaption, 3000, "text", "caption under the horizontal axis")                                       \
    X(YAxisCaption, 3005, "text", "caption beside the vertical axis")                                        \
    X(Flag3032, 3032, "int", "")                                                                             \
    X(YMinimumMode, 3050, "int", "1: the value axis starts at YMinimum; otherwise at the data")             \
    X(YMinimum, 3055, "double block", "lower end of the value axis, with YMinimumMode 1")                   \
    X(PlottingMethod, 3090, "int", "PlottingMethod below; other values draw a line")                        \
    X(AllPointLabels, 3100, "int", "1: every point label under the axis; 0: as many as fit, evenly spread") \
    X(CommonFlag3210, 3210, "int", "")                                                                       \
    X(ReferenceValues, 3213, "double block", "values of the horizontal reference lines")                    \
    X(ReferenceLineTypes, 3216, "int block", "line type of each reference line (ReferenceLineType below)")  \
    X(ReferenceColours, 3217, "colour block", "colour of each reference line")                               \
    X(MarkerSizePercent, 3244, "int", "point marker size, percent of the normal size")                      \
    X(Flag3254, 3254, "int", "")                                                                             \
    X(Flag3274, 3274, "int", "")                                                                             \
    X(Flag3279, 3279, "int", "")                                                                             \
    X(CommonFlag3282, 3282, "int", "")                                                                       \
    X(Flag3287, 3287, "int", "")                                                                             \
    X(Flag3288, 3288, "int", "")                                                                             \
    X(Flag3290, 3290, "int", "")                                                                             \
    X(Flag3305, 3305, "int", "")                                                                             \
    X(Flag3355, 3355, "int", "")                                                                             \
    X(CommonFlag3400, 3400, "int", "")                                                                       \
    X(Flag3416, 3416, "int", "")                                                                             \
    X(XScaleMode, 3615, "int", "3: the x axis runs from XMinimum to XMaximum; otherwise over the data")    \
    X(XMinimum, 3620, "double block", "lower end of the x axis, with XScaleMode 3")                         \
    X(XMaximum, 3625, "double block", "upper end of the x axis, with XScaleMode 3")                         \
    X(Flag3630, 3630, "int", "")                                                                             \
    X(Flag3642, 3642, "int", "")                                                                             \
    X(XTickMode, 3644, "int", "1: x ticks every XMinorStep, labelled every XMajorStep")                     \
    X(XMinorStep, 3645, "double block", "x tick step, with XTickMode 1")                                     \
    X(XMajorStep, 3646, "double block", "x labelled tick step, with XTickMode 1")                           \
    X(PieShares, 3920, "int", "1: each slice's label carries its share in percent")                         \
    X(LegendShown, 9000, "int (ours)", "0: no legend; otherwise a legend where there is more than one subset")\
    X(LineWidthPercent, 9001, "int (ours)", "width of the data lines, percent of the normal width")         \
    X(TitleSizePercent, 9002, "int (ours)", "size of the title lines, percent of the normal size")          \
    X(PointMarkers, 9003, "int (ours)", "PointMarkers below")

namespace ChartProperty {
enum : int {
#define KVR_CHART_PROPERTY_NAME(name, number, sentAs, meaning) name = number,
    KVR_CHART_PROPERTIES(KVR_CHART_PROPERTY_NAME)
#undef KVR_CHART_PROPERTY_NAME
};
} // namespace ChartProperty

struct ChartPropertyInfo {
    int Number;
    std::string_view Name;
    std::string_view SentAs;
    std::string_view Meaning; // empty: stored and ignored
};

inline constexpr ChartPropertyInfo ChartPropertyTable[] = {
#define KVR_CHART_PROPERTY_INFO(name, number, sentAs, meaning) {number, #name, sentAs, meaning},
    KVR_CHART_PROPERTIES(KVR_CHART_PROPERTY_INFO)
#undef KVR_CHART_PROPERTY_INFO
};

// The entry of a number; nullptr for a number the charts never send.
constexpr const ChartPropertyInfo* FindChartProperty(int number)
{
    for (const ChartPropertyInfo& info : ChartPropertyTable)
        if (info.Number == number)
            return &info;
    return nullptr;
}

// Values of ChartProperty::PlottingMethod.
namespace PlottingMethod {
enum : int { Bars = 1, Points = 2, StackedBars = 6, PointsAndLine = 9 };
}

// Values of ChartProperty::PointMarkers.
namespace PointMarkers {
enum : int { None = 0, WhereApart = 1, Always = 2 };
}

// Values of ChartProperty::ReferenceLineTypes; any other value draws thin
// solid. The charts ask for 5 for the target band.
namespace ReferenceLineType {
enum : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, MediumDash = 5 };
}

// The values of the mode properties that fix a range.
inline constexpr int XScaleFixed = 3;
inline constexpr int XTicksFixed = 1;
inline constexpr int YMinimumFixed = 1;
