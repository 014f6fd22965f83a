/*
 * Turns a GraphData into the property calls that describe one chart to a ChartComponent.
 * SendChartOfKind finds the row of the chart's kind and calls its Send with the finished title;
 * the ChartKindParts functions take those same arguments and send a kind's colours, counts,
 * values, labels and captions, sharing the small helpers at the top. ApplyCommonSettings sends the
 * settings that don't depend on the data and is a separate call that SendChartOfKind doesn't make.
 */
#include "graphs/ChartSettings.h"

#include <array>

#include "document/PrintfText.h"
#include "document/ShownReadings.h"
#include "framework/Text.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartKindParts.h"
#include "graphs/ChartKindTable.h"
#include "graphs/ChartProperties.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

namespace {
namespace P = ChartProperty;
using namespace ChartColours;

// Indexed like RangeCounts: entries 0 to 3 also match TimeRanges, while entry 4, Other, has a
// count but no start and end time. SendStackedBar uses the same order for its groups.
constexpr TextId RangeNameIds[] = {TextId::RangeBreakfast, TextId::RangeLunch, TextId::RangeDinner,
                                   TextId::RangeBedtime, TextId::Other};

// printf's text of a string-table format; texts go in and out as UTF-8.
template <typename... Args> QString Printf(TextId textId, Args... args)
{
    // Arguments must match the format's conversions in order and type, which is why callers cast
    // counts to unsigned and pass texts as char pointers. A pointer from Utf8(...).c_str() lives
    // only until the end of the caller's statement, long enough for this call but not for keeping.
    return QString::fromStdString(PrintfText(Text(textId).toStdString().c_str(), args...));
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// A ShownUnit that isn't MgdL, even one outside the enum, is taken as mmol/L, so there is a unit
// for any stored number.
GlucoseUnit UnitOf(const GraphData& data)
{
    return data.ShownUnit == int32_t(GlucoseUnit::MgdL) ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
}

// A value of the shown unit as plotted: mmol/L are stored in tenths.
double Plotted(const GraphData& data, uint32_t value)
{
    // With mmol/L shown a stored 72 is plotted as 7.2; with mg/dL shown 130 stays 130.0.
    return UnitOf(data) == GlucoseUnit::MgdL ? double(value) : value / 10.0;
}

QString UnitText(const GraphData& data)
{
    return Text(UnitOf(data) == GlucoseUnit::MgdL ? TextId::UnitMgdl : TextId::UnitMmol);
}

QString AverageText(const GraphData& data)
{
    return Text(UnitOf(data) == GlucoseUnit::MgdL ? TextId::AverageMgdl : TextId::AverageMmol);
}

QString DateText(const GraphData& data, int32_t date)
{
    return QString::fromStdString(FormatDateText(date, DateOrderOf(data.ShownDateOrder)));
}

// Undated kinds state just the number of charted readings; dated ones add the first and last date.
QString Subtitle(const GraphData& data)
{
    if (!IsDatedChartKind(data.ChartKind))
        return Printf(TextId::UndatedSubtitle, unsigned(data.ChartedCount));
    return Printf(TextId::DatedSubtitle, unsigned(data.ChartedCount), Utf8(DateText(data, data.FirstDate)).c_str(),
                  Utf8(DateText(data, data.LastDate)).c_str());
}

// A view into the vector, not a copy, so the vector must outlive its use. The length is capped at
// what the vector holds: a count of 10 over 8 values gives 8, which keeps the span from reading
// past the end.
template <typename T> std::span<const T> Values(const std::vector<T>& values, size_t count)
{
    return std::span<const T>(values.data(), std::min(values.size(), count));
}

template <size_t N> void Colours(ChartComponent& c, ChartHandle chart, const std::array<ChartColour, N>& colours)
{
    c.SetBlock(chart, P::SubsetColours, std::span<const ChartColour>(colours));
}

// The span points into the list's temporary array, which lives until the caller's statement ends
// and so covers the SetBlock call.
void Doubles(ChartComponent& c, ChartHandle chart, int property, std::initializer_list<double> values)
{
    c.SetBlock(chart, property, std::span<const double>(values.begin(), values.size()));
}

// The reference lines at the two boundaries of the target band.
void TargetLines(ChartComponent& c, ChartHandle chart, const GraphData& data, ChartColour colour)
{
    // High comes first, then low. Line types and colours are matched to the values by position, so
    // the three blocks must keep the same length and order. The boundaries are scaled by Plotted,
    // whereas the callers send YValues as they are, so those must already be in plotted units.
    Doubles(c, chart, P::ReferenceValues, {Plotted(data, data.TargetHigh), Plotted(data, data.TargetLow)});
    const std::array<int32_t, 2> types{ReferenceLineType::MediumDash, ReferenceLineType::MediumDash};
    c.SetBlock(chart, P::ReferenceLineTypes, std::span<const int32_t>(types));
    const std::array<ChartColour, 2> colours{colour, colour};
    c.SetBlock(chart, P::ReferenceColours, std::span<const ChartColour>(colours));
}

// For charts with axes. SendTarget sets its own title and subtitle instead, as a pie has no axis
// captions.
void Titles(ChartComponent& c, ChartHandle chart, const QString& title, const GraphData& data, const QString& xCaption,
            const QString& yCaption)
{
    c.SetText(chart, P::MainTitle, title);
    c.SetText(chart, P::Subtitle, Subtitle(data));
    c.SetText(chart, P::XAxisCaption, xCaption);
    c.SetText(chart, P::YAxisCaption, yCaption);
}

// Day-of-week and time-range charts: one bar of averages with counted labels.
void SendAverages(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title,
                  const QString& labels, uint32_t points, TextId xCaptionId)
{
    Colours(c, chart, std::array{Red});
    c.SetInt(chart, P::SubsetCount, 1);
    c.SetInt(chart, P::PointCount, int32_t(points));
    c.SetBlock(chart, P::YValues, Values(data.YValues, points));
    // `labels` must hold `points` labels, each ended by a tab, in the order of YValues.
    c.SetBlock(chart, P::PointLabels, TabEndedLabels{labels}, points);
    c.SetInt(chart, P::PlottingMethod, PlottingMethod::Bars);
    c.SetInt(chart, P::AllPointLabels, 1);
    c.SetInt(chart, P::Flag2425, 1);
    Titles(c, chart, title, data, Text(xCaptionId), AverageText(data));
}
} // namespace

void ChartKindParts::SendMain(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    Colours(c, chart, std::array{Red});
    c.SetInt(chart, P::SubsetCount, 1);
    c.SetInt(chart, P::PointCount, int32_t(data.ChartedCount));
    c.SetBlock(chart, P::YValues, Values(data.YValues, data.ChartedCount));
    QString labels;
    labels.reserve(qsizetype(data.ChartedCount) * 5);
    // Numbers run downwards, so the first point carries the highest: three readings give 3, 2, 1.
    // The test is k >= 1 because k is unsigned and k >= 0 would hold forever; with no readings the
    // loop doesn't run and the block is empty.
    for (uint32_t k = data.ChartedCount; k >= 1; --k)
        labels += QString::number(k) + QLatin1Char('\t');
    c.SetBlock(chart, P::PointLabels, TabEndedLabels{labels}, data.ChartedCount);
    c.SetInt(chart, P::Flag3416, 1);
    c.SetInt(chart, P::GridLines, 1);
    c.SetInt(chart, P::Flag3290, 1);
    c.SetInt(chart, P::MarkerSizePercent, 75);
    TargetLines(c, chart, data, Blue);
    c.SetInt(chart, P::PlottingMethod, PlottingMethod::PointsAndLine);
    c.SetInt(chart, P::Flag3032, 2);
    // One label for each reading would soon crowd the axis, and with running numbers the skipped
    // ones can be worked out from their neighbours.
    c.SetInt(chart, P::AllPointLabels, 0);
    c.SetInt(chart, P::Flag2425, 1);
    Titles(c, chart, title, data, Text(TextId::AxisReading), UnitText(data));
}

void ChartKindParts::SendTarget(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    // The subtitle of this chart is taken up by the target range, so the dates of a dated kind go
    // into the third title line.
    if (IsDatedChartKind(data.ChartKind)) {
        const QString line = Printf(TextId::DateRangeLine, Utf8(DateText(data, data.FirstDate)).c_str(),
                                    Utf8(DateText(data, data.LastDate)).c_str());
        c.SetBlock(chart, P::ExtraTitle, TabEndedLabels{line}, 1);
    }
    const GlucoseUnit unit = UnitOf(data);
    c.SetText(chart, P::Subtitle,
              Printf(TextId::TargetChartSubtitle, unsigned(data.ChartedCount),
                     FormatValueText(data.TargetLow, unit).c_str(), FormatValueText(data.TargetHigh, unit).c_str(),
                     Utf8(UnitText(data)).c_str()));
    c.SetText(chart, P::MainTitle, title);
    // Slice i takes colour i, TargetCounts[i] and line i of the TargetLegend text, so the three
    // orders must change together.
    Colours(c, chart, std::array{Blue, Green, Red});
    c.SetInt(chart, P::SubsetCount, 1);
    c.SetInt(chart, P::PointCount, 3);
    const QStringList labels = Text(TextId::TargetLegend).split(QLatin1Char('\n'));
    for (uint32_t i = 0; i < 3; ++i) {
        // A pie reads its slice values from XValues, not YValues. If the legend text splits into
        // fewer than three lines, the remaining slices get an empty label.
        c.SetElement(chart, P::XValues, i, data.TargetCounts[i]);
        c.SetElement(chart, P::PointLabels, i, i < uint32_t(labels.size()) ? labels[i] : QString());
    }
    c.SetInt(chart, P::Flag2435, 0);
    c.SetInt(chart, P::Flag2425, 1);
    c.SetInt(chart, P::PieShares, 1);
}

void ChartKindParts::SendDayOfWeek(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    QString labels;
    // Labels are joined without a separator here, so the tab ending each one has to come from the
    // CountedLabel text. Day d must mean the same day in DayName, DayCounts and YValues. The day
    // names follow the meter's language rather than the string table.
    for (int d = 0; d < 7; ++d)
        labels += Printf(TextId::CountedLabel, std::string(DayName(data.MeterLanguage, d)).c_str(), unsigned(data.DayCounts[d]));
    SendAverages(c, chart, data, title, labels, 7, TextId::AxisDayOfWeek);
}

void ChartKindParts::SendTimeRange(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    QString labels;
    // Four ranges are labelled with their times; the fifth bar, added after the loop, gathers the
    // rest and has only a name and a count.
    for (int r = 0; r < 4; ++r) {
        labels += Printf(TextId::TimeRangeLabel, Utf8(Text(RangeNameIds[r])).c_str(),
                         FormatTimeText(data.TimeRanges[r].Start, ClockFormatOf(data.ShownClockFormat)).c_str(),
                         FormatTimeText(data.TimeRanges[r].End, ClockFormatOf(data.ShownClockFormat)).c_str(),
                         unsigned(data.RangeCounts[r]));
    }
    labels += Printf(TextId::CountedLabel, Utf8(Text(TextId::Other)).c_str(), unsigned(data.RangeCounts[4]));
    SendAverages(c, chart, data, title, labels, 5, TextId::AxisTimeRange);
}

void ChartKindParts::SendXYScatter(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    Colours(c, chart, std::array{Red});
    // The axis covers a whole day whatever the readings are, so charts of different data can be
    // compared. Ticks fall on each hour and labels on 0, 3, 6 and so on up to 24; XValues must
    // therefore be in hours.
    Doubles(c, chart, P::XMinimum, {0.0});
    Doubles(c, chart, P::XMaximum, {24.0});
    c.SetInt(chart, P::XScaleMode, XScaleFixed);
    Doubles(c, chart, P::XMinorStep, {1.0});
    Doubles(c, chart, P::XMajorStep, {3.0});
    c.SetInt(chart, P::XTickMode, XTicksFixed);
    c.SetInt(chart, P::Flag3416, 1);
    c.SetInt(chart, P::GridLines, 1);
    c.SetInt(chart, P::Flag3290, 1);
    c.SetInt(chart, P::MarkerSizePercent, 75);
    TargetLines(c, chart, data, DarkGreen);
    c.SetInt(chart, P::SubsetCount, 1);
    c.SetInt(chart, P::PointCount, int32_t(data.ChartedCount));
    c.SetBlock(chart, P::XValues, Values(data.XValues, data.ChartedCount));
    c.SetBlock(chart, P::YValues, Values(data.YValues, data.ChartedCount));
    for (const auto& [property, value] : std::initializer_list<std::pair<int, int32_t>>{
             {P::Flag2620, 3},
             {P::Flag3032, 2},
             {P::AllPointLabels, 0},
             {P::Flag3642, 0},
             {P::Flag3630, 0},
             {P::PlottingMethod, PlottingMethod::Points},
             {P::Flag3279, 0},
             {P::Flag3287, 0},
             {P::Flag3288, 0},
             {P::Flag3274, 0},
             {P::Flag3254, 0}})
        c.SetInt(chart, property, value);
    Titles(c, chart, title, data, Text(TextId::AxisTimeOfDay), UnitText(data));
}

void ChartKindParts::SendStackedBar(ChartComponent& c, ChartHandle chart, const GraphData& data, const QString& title)
{
    Colours(c, chart, std::array{Red, Green, Yellow, Blue, Magenta, Cyan, LightGrey, Red, Green, Yellow, Blue, Magenta,
                                 Cyan, LightGrey, Red, Green});
    // A negative count becomes 0 before the cast; converted directly, -1 would turn into
    // 4294967295 groups. With 0 groups the loops over groups send nothing.
    const uint32_t groups = uint32_t(std::max(0, data.GroupCount));
    c.SetInt(chart, P::SubsetCount, 5);
    c.SetInt(chart, P::PointCount, int32_t(groups));
    const GlucoseUnit unit = UnitOf(data);
    for (uint32_t band = 0; band < 5; ++band) {
        for (uint32_t group = 0; group < groups; ++group) {
            // YValues holds one band after another: with 5 groups, band 2 of group 1 is at 2 * 5 +
            // 1 = 11. A cell beyond the end of the vector is sent as 0, so each bar still gets all
            // five bands.
            const size_t at = size_t(band) * groups + group;
            c.SetElement2(chart, P::YValues, band, group, at < data.YValues.size() ? data.YValues[at] : 0.0f);
        }
        // The first four bands are named by their limits in the shown unit; the fifth has no
        // limits and is named Other.
        const QString label =
            band < 4 ? QString::fromStdString(FormatValueText(uint32_t(data.GlucoseRanges[band].Low), unit) + "-" +
                                              FormatValueText(uint32_t(data.GlucoseRanges[band].High), unit))
                     : Text(TextId::Other);
        c.SetElement(chart, P::SubsetLabels, band, label);
    }
    for (uint32_t group = 0; group < groups; ++group) {
        // Groups are events only when ByEvents is exactly 1, and their numbers start at 0.
        // Otherwise they are the time ranges, and the test against 5 keeps the index inside
        // RangeNameIds; further groups get an empty label.
        const QString label = data.ByEvents == 1 ? Printf(TextId::EventGroupLabel, unsigned(group))
                              : group < 5        ? Text(RangeNameIds[group])
                                                 : QString();
        c.SetElement(chart, P::PointLabels, group, label);
    }
    for (const auto& [property, value] : std::initializer_list<std::pair<int, int32_t>>{
             {P::Flag3305, 0},
             {P::PlottingMethod, PlottingMethod::StackedBars},
             {P::GridLines, 0},
             {P::Flag3355, 2},
             {P::Flag2622, 1},
             {P::Flag2617, 5},
             {P::Flag2425, 0}})
        c.SetInt(chart, property, value);
    Titles(c, chart, title, data, UnitText(data), Text(TextId::AxisReadingCount));
}

// The ChartKindParts functions here set none of these properties, so neither side overwrites the
// other. A kind that needs its own value for one of them would depend on which call comes last.
void ApplyCommonSettings(ChartComponent& c, ChartHandle chart)
{
    c.SetInt(chart, P::CommonFlag2155, 1);
    // The colour travels as a plain int; DeskColourOf turns it back when the scheme has no desk of
    // its own.
    c.SetInt(chart, P::DeskColour, int32_t(LightGrey.Value));
    c.SetInt(chart, P::CommonFlag3282, 3);
    c.SetInt(chart, P::CommonFlag2621, 1);
    c.SetInt(chart, P::CommonFlag2632, 0);
    c.SetBlock(chart, P::CommonBlock2634, std::span<const float>());
    c.SetInt(chart, P::CommonFlag3210, 1);
    c.SetInt(chart, P::CommonFlag2600, 1);
    c.SetInt(chart, P::CommonFlag2605, 1);
    c.SetInt(chart, P::CommonFlag3400, 1);
    c.SetInt(chart, P::CommonFlag2240, 0);
    // Starting the value axis at 0 keeps bar heights in proportion to their values. YMinimum takes
    // effect only together with the mode set next.
    Doubles(c, chart, P::YMinimum, {0.0});
    c.SetInt(chart, P::YMinimumMode, YMinimumFixed);
}

QString ChartTitle(const GraphData& data)
{
    return Printf(TextId::ChartTitleFormat, Utf8(data.LastName).c_str(), Utf8(data.FirstName).c_str(),
                  Utf8(data.SerialNumber).c_str());
}

// For an unknown kind this returns false before anything is sent, so the chart keeps the
// properties it had.
bool SendChartOfKind(ChartComponent& c, ChartHandle chart, const GraphData& data)
{
    const ChartKindRow* row = ChartKindRowOf(data.ChartKind);
    if (!row)
        return false;
    row->Send(c, chart, data, ChartTitle(data));
    return true;
}
