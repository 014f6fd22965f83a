/*
 * Fills a new graph's GraphData in steps: MakeGraphHead copies the snapshot's facts,
 * ReadChartShaping takes ranges and grouping from the profile, and BuildChartData lets the kind's
 * table row shape the data and then compute its values. The head must come first, because
 * BuildChartData finds the row by the ChartKind set there.
 */
#include "graphs/GraphCreation.h"

#include "document/ShownReadings.h"
#include "graphs/ChartKindParts.h"
#include "graphs/ChartKindTable.h"
#include "model/TextForms.h"
#include "settings/ProfileKeys.h"

namespace {
// Event codes 0 to 9, or 0 to 15 on meters with the long event set.
constexpr int32_t TimeRangeGroups = 5;
constexpr int32_t ShortEventGroups = 10;
constexpr int32_t LongEventGroups = 16;
} // namespace

ChartShaping ReadChartShaping(const ProfileStore& profile, GlucoseUnit unit, bool byEvents, bool extendedEvents)
{
    ChartShaping shaping;
    const auto times = ReadTimeRangeBounds(profile);
    // The bounds come as one flat list, two entries to a range: range 1 takes entries 2 and 3.
    for (size_t k = 0; k < shaping.TimeRanges.size(); ++k)
        shaping.TimeRanges[k] = {times[2 * k], times[2 * k + 1]};
    const auto bands = ReadGraphGlucoseRanges(profile, unit);
    for (size_t k = 0; k < shaping.GlucoseRanges.size(); ++k)
        shaping.GlucoseRanges[k] = {bands[2 * k], bands[2 * k + 1]};
    shaping.ByEvents = byEvents ? 1 : 0;
    // The extended flag counts only when grouping by events: 16 groups with it, 10 without. Time
    // grouping gives 5 on either kind of meter.
    shaping.GroupCount = !byEvents ? TimeRangeGroups : extendedEvents ? LongEventGroups : ShortEventGroups;
    return shaping;
}

GraphData MakeGraphHead(int32_t kind, uint32_t chartedCount, const ShownReadings& shown)
{
    GraphData data;
    data.ChartKind = kind;
    data.ChartedCount = chartedCount;
    data.FirstName = shown.FirstName;
    data.LastName = shown.LastName;
    data.SerialNumber = shown.SerialNumber;
    data.MeterDate = shown.MeterDate;
    data.MeterLanguage = shown.MeterLanguage;
    data.ShownDateOrder = int32_t(shown.Shown.Order);
    data.ShownClockFormat = int32_t(shown.Shown.Clock);
    data.ShownUnit = int32_t(shown.Shown.Unit);
    data.TargetLow = shown.Shown.Target.Low;
    data.TargetHigh = shown.Shown.Target.High;
    return data;
}

void ChartKindParts::ShapeTimeRange(GraphData& data, const ChartShaping& shaping)
{
    data.TimeRanges = shaping.TimeRanges;
}

void ChartKindParts::ShapeStackedBar(GraphData& data, const ChartShaping& shaping)
{
    data.ByEvents = shaping.ByEvents;
    data.GroupCount = shaping.GroupCount;
    // Grouped by events, the time ranges keep the defaults from the head.
    if (shaping.ByEvents == 0)
        data.TimeRanges = shaping.TimeRanges;
    data.GlucoseRanges = shaping.GlucoseRanges;
}

void BuildChartData(GraphData& data, const ChartReadings& readings, const ChartShaping& shaping)
{
    const ChartKindRow* row = ChartKindRowOf(data.ChartKind);
    // An unknown kind keeps its head and gets no values.
    if (!row)
        return;
    // A row may have no Shape. It runs before Build so that the ranges and group count are already
    // in data when the values are computed.
    if (row->Shape)
        row->Shape(data, shaping);
    row->Build(data, readings);
}

QString ComposeGraphTitle(const GraphData& data)
{
    const QString date = QString::fromStdString(FormatDateText(data.MeterDate, DateOrderOf(data.ShownDateOrder)));
    // The arg overload with several strings replaces all places in one pass, so a "%1" inside a
    // name stays as text.
    QString title = QStringLiteral("[%1, %2][%3][%4]").arg(data.LastName, data.FirstName, date, data.SerialNumber);
    title.replace(QLatin1Char(' '), QLatin1Char('_'));
    title.replace(QLatin1Char(':'), QLatin1Char('+'));
    return title;
}
