/*
 * Turns the data of a graph document into sentences and a table, without touching the chart that
 * is drawn. ChartDescription and ChartDataTable both fold an undated kind into its dated one and
 * then branch on it. The sentence builders and the table rows share the small helpers below for
 * units, dates, names and counts, so words and cells follow the same format. The helpers clamp or
 * bound what they read, since counts and arrays in the data may disagree in length. ChartTableText
 * then flattens a finished table for copying.
 */
#include "graphs/ChartDescription.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "document/ShownReadings.h"
#include "framework/Text.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartKindTable.h"
#include "graphs/ChartSettings.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

namespace {
// Indexed by time range: 0 to 3 have a start and an end in TimeRanges, 4 collects the rest.
// RangeName and GroupName both rely on this order.
constexpr TextId RangeNameIds[] = {TextId::RangeBreakfast, TextId::RangeLunch, TextId::RangeDinner,
                                   TextId::RangeBedtime, TextId::Other};

// Any stored unit other than mg/dL counts as mmol/L. Unit texts, precision and scaling all ask
// here, so they cannot disagree.
bool IsMgdl(const GraphData& data)
{
    return data.ShownUnit == int32_t(GlucoseUnit::MgdL);
}

GlucoseUnit UnitOf(const GraphData& data)
{
    return IsMgdl(data) ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
}

QString UnitText(const GraphData& data)
{
    return Text(IsMgdl(data) ? TextId::UnitMgdl : TextId::UnitMmol);
}

QString AverageCaption(const GraphData& data)
{
    return Text(IsMgdl(data) ? TextId::AverageMgdl : TextId::AverageMmol);
}

// A plotted value in the unit's own precision; never the locale's comma.
QString ValueText(const GraphData&, double value)
{
    return QString::number(value, 'f', 1);
}

// Averages keep one decimal more in mmol/L, where a tenth is a big step.
QString AverageText(const GraphData& data, double value)
{
    return QString::number(value, 'f', IsMgdl(data) ? 1 : 2);
}

// A boundary of the shown unit (whole mg/dL or tenths of mmol/L).
QString BoundaryText(const GraphData& data, int64_t value)
{
    // The clamp comes before the cast: a boundary of -1 would otherwise become 4294967295.
    return QString::fromStdString(FormatValueText(uint32_t(std::max<int64_t>(0, value)), UnitOf(data))).trimmed();
}

QString Count(double count)
{
    // No decimals, for counts and percentages that arrive as floating point: 33.33 gives "33".
    return QString::number(count, 'f', 0);
}

QString ReadingsText(uint32_t count)
{
    // One reading has a text of its own with no place for a number.
    return count == 1 ? Text(TextId::DescribeOneReading) : Text(TextId::DescribeReadings).arg(count);
}

QString DateText(const GraphData& data, int32_t date)
{
    return QString::fromStdString(FormatDateText(date, DateOrderOf(data.ShownDateOrder)));
}

QString TimeText(const GraphData& data, int32_t time)
{
    // The time is hours * 100 + minutes, so 730 is half past seven.
    return QString::fromStdString(FormatTimeText(time, ClockFormatOf(data.ShownClockFormat))).trimmed();
}

// Hours of the day as the scatter chart plots them, as a time of day; other
// numbers (only a damaged file holds them) as they are.
QString HoursText(const GraphData& data, double hours)
{
    // Written as a negated range so that NaN, which fails every comparison, also takes this way
    // out and never reaches lround.
    if (!(hours >= 0.0 && hours < 24.0))
        return QString::number(hours, 'f', 2);
    // 7.5 hours make 450 minutes, sent on as 730. 23.9999 hours round to 1440 minutes; the cap
    // keeps them at 1439, or 2359, where 2400 would be no time of day.
    const int minutes = std::min(24 * 60 - 1, int(std::lround(hours * 60.0)));
    return TimeText(data, minutes / 60 * 100 + minutes % 60);
}

size_t PointsOf(const GraphData& data)
{
    // The charted count can exceed the values held, so loops over YValues stop at the smaller of
    // the two.
    return std::min<size_t>(data.ChartedCount, data.YValues.size());
}

QString DayName(const GraphData& data, int day)
{
    // The leading :: reaches the global DayName; the plain name would find this function instead
    // and hide the other.
    return QString::fromStdString(std::string(::DayName(data.MeterLanguage, day))).trimmed();
}

QString RangeName(const GraphData& data, size_t range)
{
    // Returns before TimeRanges is indexed: the last range has no start or end to show.
    if (range >= 4)
        return Text(TextId::Other);
    return Text(TextId::RangeSpan)
        .arg(Text(RangeNameIds[range]), TimeText(data, data.TimeRanges[range].Start),
             TimeText(data, data.TimeRanges[range].End));
}

uint32_t GroupCount(const GraphData& data)
{
    // A negative count becomes 0 groups; cast as it stands, it would turn into billions of loop
    // steps.
    return uint32_t(std::clamp(data.GroupCount, 0, 16));
}

QString GroupName(const GraphData& data, uint32_t group)
{
    // The event label marks its number with %u, which QString::arg doesn't know, hence the
    // replace. Without events the groups are the time ranges, and a group from 5 on is shown by
    // its bare number.
    if (data.ByEvents == 1)
        return Text(TextId::EventGroupLabel).replace(QStringLiteral("%u"), QString::number(group));
    return group < 5 ? Text(RangeNameIds[group]) : QString::number(group);
}

QString BandName(const GraphData& data, size_t band)
{
    // Only bands 0 to 3 have bounds in GlucoseRanges; the fifth holds what falls outside them.
    if (band >= 4)
        return Text(TextId::Other);
    return BoundaryText(data, data.GlucoseRanges[band].Low) + QLatin1Char('-') +
           BoundaryText(data, data.GlucoseRanges[band].High);
}

float StackedCount(const GraphData& data, size_t band, uint32_t group)
{
    // Values lie band after band, each band holding one value a group: with 3 groups, band 2 of
    // group 1 is at 2 * 3 + 1 = 7. A value past the end counts as 0.
    const size_t at = band * GroupCount(data) + group;
    return at < data.YValues.size() ? data.YValues[at] : 0.0f;
}

// The first sentence: how many readings, from when to when.
QString ReadingsSentence(const GraphData& data)
{
    if (data.ChartedCount == 0)
        return Text(TextId::DescribeNoReadings);
    const QString readings = ReadingsText(data.ChartedCount);
    // Dates are given only for a dated kind that has a first date; otherwise the sentence has the
    // count alone.
    if (!IsDatedChartKind(data.ChartKind) || data.FirstDate == GraphData::NoFirstDate)
        return Text(TextId::DescribeUndated).arg(readings);
    return Text(TextId::DescribeDates).arg(readings, DateText(data, data.FirstDate), DateText(data, data.LastDate));
}

// Below, within and above the target band, of plotted values.
std::array<uint32_t, 3> TargetCountsOf(const GraphData& data, size_t points)
{
    std::array<uint32_t, 3> counts{};
    for (size_t i = 0; i < points; ++i) {
        // The target bounds are whole mg/dL or tenths of mmol/L, so mmol/L values are scaled by
        // ten to match. 5.6 is held as a float slightly below, giving 55.999...; rounding makes it
        // 56, where truncation would give 55.
        const double shown = IsMgdl(data) ? data.YValues[i] : data.YValues[i] * 10.0;
        const int64_t value = std::llround(shown);
        // Both bounds belong to the target: with 40 to 70, a value of 40 or 70 counts as within.
        ++counts[value < int64_t(data.TargetLow) ? 0 : value > int64_t(data.TargetHigh) ? 2 : 1];
    }
    return counts;
}

QString TargetSentence(const GraphData& data, const std::array<uint32_t, 3>& counts)
{
    // Each arg call fills the lowest-numbered places still open, so the order must stay low, high,
    // unit, then below, within, above.
    return Text(TextId::DescribeTarget)
        .arg(BoundaryText(data, data.TargetLow), BoundaryText(data, data.TargetHigh), UnitText(data))
        .arg(counts[0])
        .arg(counts[1])
        .arg(counts[2]);
}

// Lowest, highest and average of the plotted values, with the target band.
QString ValuesSentences(const GraphData& data)
{
    const size_t points = PointsOf(data);
    // Without points there is no first value to start from and nothing to divide by; the empty
    // text makes ChartDescription leave this part out.
    if (points == 0)
        return {};
    double low = data.YValues[0], high = data.YValues[0], sum = 0.0;
    for (size_t i = 0; i < points; ++i) {
        low = std::min(low, double(data.YValues[i]));
        high = std::max(high, double(data.YValues[i]));
        sum += data.YValues[i];
    }
    return Text(TextId::DescribeValues)
               .arg(ValueText(data, low), ValueText(data, high), AverageText(data, sum / double(points)),
                    UnitText(data)) +
           QLatin1Char(' ') + TargetSentence(data, TargetCountsOf(data, points));
}

// Lists one average for each day or range. `counts` must hold at least `points` entries, as it is
// read without a bounds check, while a missing average reads as 0.
QString AveragesSentence(const GraphData& data, TextId textId, size_t points, const uint32_t* counts,
                         const std::function<QString(size_t)>& name)
{
    QStringList parts;
    for (size_t i = 0; i < points; ++i) {
        const float average = i < data.YValues.size() ? data.YValues[i] : 0.0f;
        // A count of 0 gets its own wording, so that an average of 0 isn't read out as if it had
        // been measured.
        parts
            << (counts[i] == 0
                    ? Text(TextId::DescribeNoAverage).arg(name(i))
                    : Text(TextId::DescribeAverage).arg(name(i), AverageText(data, average), ReadingsText(counts[i])));
    }
    return Text(textId).arg(AverageCaption(data), parts.join(QStringLiteral("; ")));
}

QString TargetChartSentence(const GraphData& data)
{
    const double total = double(data.TargetCounts[0]) + data.TargetCounts[1] + data.TargetCounts[2];
    // With no readings the shares would be 0 / 0, so the sentence without percentages is used.
    if (!(total > 0))
        return TargetSentence(data, {0, 0, 0});
    QString text = Text(TextId::DescribeTargetShares)
                       .arg(BoundaryText(data, data.TargetLow), BoundaryText(data, data.TargetHigh), UnitText(data));
    // Fills a count and its share for below, within and above in turn: counts 2, 6, 2 give 2, 20,
    // 6, 60, 2, 20. Shares are rounded one by one and need not add up to 100: three equal counts
    // give 33 each.
    for (const float count : data.TargetCounts)
        text = text.arg(Count(count)).arg(Count(100.0 * count / total));
    return text;
}

QString StackedSentences(const GraphData& data)
{
    // The same grid of counts is summed twice, first across the groups for each band, then across
    // the bands for each group.
    const uint32_t groups = GroupCount(data);
    QStringList bands;
    for (size_t band = 0; band < 5; ++band) {
        double sum = 0.0;
        for (uint32_t group = 0; group < groups; ++group)
            sum += StackedCount(data, band, group);
        bands << Text(TextId::DescribeCount).arg(BandName(data, band), Count(sum));
    }
    QStringList byGroup;
    for (uint32_t group = 0; group < groups; ++group) {
        double sum = 0.0;
        for (size_t band = 0; band < 5; ++band)
            sum += StackedCount(data, band, group);
        byGroup << Text(TextId::DescribeCount).arg(GroupName(data, group), Count(sum));
    }
    return Text(TextId::DescribeBands).arg(UnitText(data), bands.join(QStringLiteral("; "))) + QLatin1Char(' ') +
           Text(TextId::DescribeGroups).arg(byGroup.join(QStringLiteral("; ")));
}

QString XYSentences(const GraphData& data)
{
    // A point needs both a time and a value, so the shorter array decides. Zero points must return
    // before minmax_element, whose results are dereferenced below.
    const size_t points = std::min(PointsOf(data), data.XValues.size());
    if (points == 0)
        return {};
    const auto [first, last] = std::minmax_element(data.XValues.begin(), data.XValues.begin() + ptrdiff_t(points));
    return Text(TextId::DescribeTimesOfDay).arg(HoursText(data, *first), HoursText(data, *last)) + QLatin1Char(' ') +
           ValuesSentences(data);
}
} // namespace

QString ChartAccessibleName(const GraphData& data)
{
    const QString title = ChartTitle(data);
    const ChartKindRow* row = ChartKindRowOf(data.ChartKind);
    if (!row)
        return title;
    // Both texts go into one arg call, so a percent sign followed by a digit within the first
    // isn't taken for a place to fill.
    return Text(TextId::ChartNameFormat).arg(Text(row->NameId), title);
}

QString ChartDescription(const GraphData& data)
{
    if (!IsKnownChartKind(data.ChartKind))
        return {};
    QString numbers;
    // Kinds 0 to 4 take the case of their dated form, such as 1 for Target. After the check above,
    // only StackedBar reaches the default.
    switch (DatedChartKind(data.ChartKind)) {
    case ChartKind::Main: numbers = ValuesSentences(data); break;
    case ChartKind::Target: numbers = TargetChartSentence(data); break;
    case ChartKind::DayOfWeek:
        numbers = AveragesSentence(data, TextId::DescribeAveragesByDay, 7, data.DayCounts.data(),
                                   [&data](size_t d) { return DayName(data, int(d)); });
        break;
    case ChartKind::TimeRange:
        numbers = AveragesSentence(data, TextId::DescribeAveragesByRange, 5, data.RangeCounts.data(),
                                   [&data](size_t r) { return RangeName(data, r); });
        break;
    case ChartKind::XYScatter: numbers = XYSentences(data); break;
    default: numbers = StackedSentences(data); break;
    }
    // Gets the kind as stored, not the folded one, so an undated chart still has no dates in its
    // sentence.
    const QString readings = ReadingsSentence(data);
    return numbers.isEmpty() ? readings : readings + QLatin1Char(' ') + numbers;
}

ChartTable ChartDataTable(const GraphData& data)
{
    ChartTable table;
    // An unknown kind gives a table with neither headers nor rows.
    if (!IsKnownChartKind(data.ChartKind))
        return table;
    const QString unit = UnitText(data);
    switch (DatedChartKind(data.ChartKind)) {
    case ChartKind::Main: {
        table.Headers = {Text(TextId::AxisReading), unit};
        // Numbering starts from the charted count even when fewer values are held: 5 charted with
        // 3 values gives rows 5, 4 and 3.
        const size_t points = PointsOf(data);
        // The chart's own point labels: the first point is the highest number.
        for (size_t i = 0; i < points; ++i)
            table.Rows.push_back({QString::number(data.ChartedCount - i), ValueText(data, data.YValues[i])});
        break;
    }
    case ChartKind::Target: {
        table.Headers = {Text(TextId::TableBand), unit, Text(TextId::TableReadings), Text(TextId::TablePercent)};
        const double total = double(data.TargetCounts[0]) + data.TargetCounts[1] + data.TargetCounts[2];
        const QString low = BoundaryText(data, data.TargetLow), high = BoundaryText(data, data.TargetHigh);
        const QString spans[] = {QStringLiteral("< ") + low, low + QLatin1Char('-') + high,
                                 QStringLiteral("> ") + high};
        const TextId names[] = {TextId::TargetBelow, TextId::TargetWithin, TextId::TargetAbove};
        // The three arrays run in parallel: below, within, above. When all counts are 0 the share
        // is a plain "0" instead of a division by zero.
        for (size_t i = 0; i < 3; ++i)
            table.Rows.push_back({Text(names[i]), spans[i], Count(data.TargetCounts[i]),
                                  total > 0 ? Count(100.0 * data.TargetCounts[i] / total) : QStringLiteral("0")});
        break;
    }
    case ChartKind::DayOfWeek:
        table.Headers = {Text(TextId::AxisDayOfWeek), AverageCaption(data), Text(TextId::TableReadings)};
        // All seven days keep a row, even without readings; the count in the last column tells an
        // empty day from a measured one.
        for (int d = 0; d < 7; ++d)
            table.Rows.push_back({DayName(data, d),
                                  AverageText(data, size_t(d) < data.YValues.size() ? data.YValues[size_t(d)] : 0.0f),
                                  QString::number(data.DayCounts[size_t(d)])});
        break;
    case ChartKind::TimeRange:
        table.Headers = {Text(TextId::AxisTimeRange), AverageCaption(data), Text(TextId::TableReadings)};
        for (size_t r = 0; r < 5; ++r)
            table.Rows.push_back({RangeName(data, r),
                                  AverageText(data, r < data.YValues.size() ? data.YValues[r] : 0.0f),
                                  QString::number(data.RangeCounts[r])});
        break;
    case ChartKind::XYScatter: {
        table.Headers = {Text(TextId::AxisTimeOfDay), unit};
        // Rows keep the stored order of the points and are not sorted by time.
        const size_t points = std::min(PointsOf(data), data.XValues.size());
        for (size_t i = 0; i < points; ++i)
            table.Rows.push_back({HoursText(data, data.XValues[i]), ValueText(data, data.YValues[i])});
        break;
    }
    default: {
        table.Headers = {Text(TextId::TableGroup)};
        // Seven columns in all: the group, five bands and the total. The fifth band has no bounds,
        // so its header carries no unit. Each row below must add its cells in this same order.
        for (size_t band = 0; band < 5; ++band)
            table.Headers << (band < 4 ? BandName(data, band) + QLatin1Char(' ') + unit : BandName(data, band));
        table.Headers << Text(TextId::TableTotal);
        for (uint32_t group = 0; group < GroupCount(data); ++group) {
            QStringList row{GroupName(data, group)};
            double sum = 0.0;
            for (size_t band = 0; band < 5; ++band) {
                sum += StackedCount(data, band, group);
                row << Count(StackedCount(data, band, group));
            }
            row << Count(sum);
            table.Rows.push_back(row);
        }
        break;
    }
    }
    return table;
}

QString ChartTableText(const QString& name, const ChartTable& table)
{
    // Every line ends in a line feed, the last one too. A table without headers still leaves an
    // empty line after the name.
    QString text = name + QLatin1Char('\n') + table.Headers.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : table.Rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}
