#include "graphs/GraphFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

#include <QByteArray>

#include "framework/Archive.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartKindParts.h"
#include "graphs/ChartKindTable.h"
#include "graphs/ChartProperties.h"

namespace {
constexpr uint32_t DayPoints = 7;
constexpr uint32_t RangePoints = 5;
constexpr uint32_t StackedBands = 5;

void Float(Archive& ar, float& value)
{
    // The float travels as its 32 bits, so it comes back exactly as stored. A failed read leaves
    // the value as it was.
    uint32_t bits = std::bit_cast<uint32_t>(value);
    ar.Number(bits);
    if (ar.IsLoading() && ar.Ok())
        value = std::bit_cast<float>(bits);
}

// Loading: room for `count` values once the file is known to hold them, at
// `bytesEach` bytes a value. Storing leaves the values as they are.
bool MakeRoom(Archive& ar, std::vector<float>& values, uint64_t count, uint64_t bytesEach)
{
    if (ar.IsStoring())
        return ar.Ok();
    // The check comes before the allocation, so a damaged count cannot claim memory the file does
    // not justify: 1000000 values at 4 bytes need 4000000 bytes in the archive.
    if (!ar.Require(count * bytesEach))
        return false;
    values.assign(size_t(count), 0.0f);
    return true;
}

// Value i of a block; storing writes 0 for a value the block lacks, so the
// file always has the size its counts say.
void Element(Archive& ar, std::vector<float>& values, size_t i)
{
    if (i < values.size()) {
        Float(ar, values[i]);
    } else {
        float none = 0.0f;
        Float(ar, none);
    }
}

// Values 0 to count - 1 of each column, interleaved (x0 y0 x1 y1 ...), in
// one block each way: a chart of a million readings is millions of fields.
// Storing writes 0 for a value a column lacks; loading needs the room made.
void FloatColumns(Archive& ar, std::initializer_list<std::vector<float>*> columns, uint64_t count)
{
    const uint64_t bytes = count * columns.size() * sizeof(uint32_t);
    if constexpr (std::endian::native == std::endian::little) {
        // One column is the values' own bytes.
        if (columns.size() == 1) {
            std::vector<float>& column = **columns.begin();
            if (ar.IsLoading()) {
                const QByteArrayView block = ar.ReadBlock(bytes);
                if (ar.Ok() && bytes > 0)
                    std::memcpy(column.data(), block.data(), size_t(bytes));
                return;
            }
            const uint64_t present = std::min<uint64_t>(count, column.size());
            ar.WriteBlock(QByteArrayView(reinterpret_cast<const char*>(column.data()), qsizetype(present * 4)));
            if (present < count)
                ar.WriteBlock(QByteArray(qsizetype((count - present) * 4), '\0'));
            return;
        }
    }
    if (ar.IsStoring()) {
        QByteArray block(qsizetype(bytes), Qt::Uninitialized);
        auto* at = reinterpret_cast<unsigned char*>(block.data());
        for (uint64_t i = 0; i < count; ++i) {
            for (const std::vector<float>* column : columns) {
                const uint32_t bits = std::bit_cast<uint32_t>(i < column->size() ? (*column)[size_t(i)] : 0.0f);
                for (int b = 0; b < 4; ++b)
                    *at++ = static_cast<unsigned char>(bits >> (8 * b));
            }
        }
        ar.WriteBlock(block);
        return;
    }
    const QByteArrayView block = ar.ReadBlock(bytes);
    if (!ar.Ok())
        return;
    const auto* at = reinterpret_cast<const unsigned char*>(block.data());
    for (uint64_t i = 0; i < count; ++i) {
        for (std::vector<float>* column : columns) {
            const uint32_t bits =
                uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
            (*column)[size_t(i)] = std::bit_cast<float>(bits);
            at += 4;
        }
    }
}

void TimeRanges(Archive& ar, GraphData& data)
{
    for (TimeRange& range : data.TimeRanges) {
        ar.Number(range.Start);
        ar.Number(range.End);
    }
}

void AveragesAndCounts(Archive& ar, GraphData& data, uint32_t* counts, uint32_t points)
{
    ar.Number(data.MeterLanguage);
    // Each point is a 4-byte average followed by a 4-byte count, hence 8: the seven weekdays need
    // 56 bytes. `counts` must have room for `points` entries.
    if (!MakeRoom(ar, data.YValues, points, 8))
        return;
    for (uint32_t i = 0; i < points; ++i) {
        Element(ar, data.YValues, i);
        ar.Number(counts[i]);
    }
}

// Values 0 to count - 1 of `property` into `into`; false when the chart lacks one.
bool Take(const ChartComponent& component, ChartHandle chart, std::vector<float>& into, int property, uint32_t count)
{
    into.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        if (!component.GetElement(chart, property, i, into[i]))
            return false;
    return true;
}

bool TakeY(const ChartComponent& component, ChartHandle chart, GraphData& data, uint32_t count)
{
    std::vector<float> y;
    if (!Take(component, chart, y, ChartProperty::YValues, count))
        return false;
    data.YValues = std::move(y);
    return true;
}
} // namespace

void ChartKindParts::MainFileData(Archive& ar, GraphData& data)
{
    if (MakeRoom(ar, data.YValues, data.ChartedCount, 4))
        FloatColumns(ar, {&data.YValues}, data.ChartedCount);
}

void ChartKindParts::TargetFileData(Archive& ar, GraphData& data)
{
    for (float& count : data.TargetCounts)
        Float(ar, count);
}

void ChartKindParts::DayOfWeekFileData(Archive& ar, GraphData& data)
{
    AveragesAndCounts(ar, data, data.DayCounts.data(), DayPoints);
}

void ChartKindParts::TimeRangeFileData(Archive& ar, GraphData& data)
{
    AveragesAndCounts(ar, data, data.RangeCounts.data(), RangePoints);
    TimeRanges(ar, data);
}

void ChartKindParts::XYScatterFileData(Archive& ar, GraphData& data)
{
    ar.Number(data.MeterLanguage);
    if (MakeRoom(ar, data.XValues, data.ChartedCount, 8) && MakeRoom(ar, data.YValues, data.ChartedCount, 0))
        FloatColumns(ar, {&data.XValues, &data.YValues}, data.ChartedCount);
}

void ChartKindParts::StackedBarFileData(Archive& ar, GraphData& data)
{
    ar.Number(data.MeterLanguage);
    ar.Number(data.ByEvents);
    ar.Number(data.GroupCount);
    if (data.ByEvents == 0)
        TimeRanges(ar, data);
    for (GlucoseRange& band : data.GlucoseRanges) {
        ar.Number(band.Low);
        ar.Number(band.High);
    }
    // A negative group count reads as a count no file can hold.
    const uint64_t values = uint64_t(uint32_t(data.GroupCount)) * StackedBands;
    if (data.GroupCount >= 0 || ar.IsLoading())
        if (MakeRoom(ar, data.YValues, values, 4))
            FloatColumns(ar, {&data.YValues}, values);
}

bool ChartKindParts::TakeMainValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    return TakeY(component, chart, data, data.ChartedCount);
}

// The target chart's counts live in the document alone.
bool ChartKindParts::TakeNoValues(const ChartComponent&, ChartHandle, GraphData&)
{
    return true;
}

bool ChartKindParts::TakeDayOfWeekValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    return TakeY(component, chart, data, DayPoints);
}

bool ChartKindParts::TakeTimeRangeValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    return TakeY(component, chart, data, RangePoints);
}

bool ChartKindParts::TakeXYScatterValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    std::vector<float> x;
    std::vector<float> y;
    if (!Take(component, chart, x, ChartProperty::XValues, data.ChartedCount) ||
        !Take(component, chart, y, ChartProperty::YValues, data.ChartedCount))
        return false;
    data.XValues = std::move(x);
    data.YValues = std::move(y);
    return true;
}

bool ChartKindParts::TakeStackedBarValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    const uint32_t groups = uint32_t(std::max(0, data.GroupCount));
    std::vector<float> y(size_t(groups) * StackedBands);
    for (uint32_t band = 0; band < StackedBands; ++band)
        for (uint32_t group = 0; group < groups; ++group)
            if (!component.GetElement2(chart, ChartProperty::YValues, band, group, y[band * groups + group]))
                return false;
    data.YValues = std::move(y);
    return true;
}

GraphFileOutcome SerializeGraph(Archive& ar, GraphData& data)
{
    int32_t formatNumber = GraphFormatNumber;
    ar.Number(formatNumber);
    if (ar.IsLoading() && ar.Ok() && formatNumber != GraphFormatNumber) {
        // Opening the head alone would let a later save write a chart
        // without its data.
        ar.Fail(Archive::Status::UnsupportedFormat);
        return GraphFileOutcome::Done;
    }
    ar.Number(data.ChartKind);
    ar.Number(data.ChartedCount);
    ar.Number(data.TargetLow);
    ar.Number(data.TargetHigh);
    ar.Text(data.FirstName);
    ar.Text(data.LastName);
    ar.Text(data.ReservedText);
    ar.Text(data.SerialNumber);
    ar.Number(data.ShownDateOrder);
    ar.Number(data.ShownClockFormat);
    ar.Number(data.ShownUnit);
    ar.Number(data.MeterDate);
    if (IsDatedChartKind(data.ChartKind)) {
        ar.Number(data.FirstDate);
        ar.Number(data.LastDate);
    }
    if (!ar.Ok())
        return GraphFileOutcome::Done;

    if (!IsKnownChartKind(data.ChartKind)) {
        // Such a kind has no data section to write. The number that follows
        // its head in other files is set aside; a file saved here ends with
        // the head and opens all the same.
        if (ar.IsStoring()) {
            ar.MarkIncomplete();
            return GraphFileOutcome::KindNotSaved;
        }
        if (ar.Remaining() > 0)
            ar.Number(data.UnknownKindWord);
        return ar.Ok() ? GraphFileOutcome::KindNotLoaded : GraphFileOutcome::Done;
    }
    ChartKindRowOf(data.ChartKind)->FileData(ar, data);
    return GraphFileOutcome::Done;
}

bool TakePlottedValues(const ChartComponent& component, ChartHandle chart, GraphData& data)
{
    // Unknown kinds have no plotted values to take.
    const ChartKindRow* row = ChartKindRowOf(data.ChartKind);
    return row ? row->TakeValues(component, chart, data) : true;
}
