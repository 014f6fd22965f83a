#include "document/Statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "document/ShownReadings.h"
#include "model/LongDateTime.h"
#include "resources/StringTable.h"

namespace {

// Every meter reading in the shown unit is below this (600 mg/dL, 333
// tenths of mmol/L); values of damaged files may not be.
constexpr uint32_t SmallValueLimit = 1024;
using SmallValueCounts = std::array<uint32_t, SmallValueLimit>;

// The value at `position` (from 0) of the counted values in ascending order.
uint32_t CountedValueAt(const SmallValueCounts& counts, uint32_t position)
{
    uint32_t seen = 0;
    for (uint32_t v = 0; v < SmallValueLimit; ++v) {
        seen += counts[v];
        if (seen > position)
            return v;
    }
    return SmallValueLimit - 1;
}

// The median of the n values: the middle one, or the mean of the middle
// two. A selection instead of a whole sort: the same elements, in O(n).
float MedianOf(float* values, uint32_t n)
{
    float* middle = values + n / 2;
    std::nth_element(values, middle, values + n);
    if (n % 2)
        return *middle;
    const float lower = *std::max_element(values, middle);
    return (lower + *middle) / 2.0f;
}

// The figures of n readings, value(i) giving the shown value of the i-th:
// from a snapshot, or for a document straight from its column, so that a
// meter's worth of readings is not copied for six numbers.
template <typename ValueAt> StatisticsOutcome Compute(uint32_t n, GlucoseUnit unit, ValueAt value)
{
    StatisticsOutcome outcome;
    if (n == 0)
        return outcome;

    const bool mgdl = unit == GlucoseUnit::MgdL;
    const auto number = [mgdl](uint32_t v) { return mgdl ? float(v) : float(v) / 10.0f; };
    const uint32_t limit = MeterLimit(unit);
    SmallValueCounts counts{};
    uint32_t minimum = 1000;
    uint32_t maximum = 0;
    float sum = 0;
    float sumOfSquares = 0;
    uint32_t overRange = 0;
    uint32_t upToTheLimit = 0; // readings that are not over range and not above the limit
    for (uint32_t i = 0; i < n; ++i) {
        const ShownValue shown = value(i);
        const uint32_t v = shown.Value;
        const float x = number(v);
        sum += x;
        sumOfSquares += x * x;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        if (v < SmallValueLimit)
            ++counts[v];
        if (shown.OverRange)
            ++overRange;
        else if (v <= limit)
            ++upToTheLimit;
    }

    StatisticsResult& r = outcome.Result;
    r.Min = mgdl ? float(minimum) : float(minimum) / 10.0f;
    r.Max = mgdl ? float(maximum) : float(maximum) / 10.0f;
    r.Mean = sum / float(n);
    if (n >= 2) {
        const double s = sum;
        // Rounding in the single-precision sums can leave a hair below zero
        // where the readings are all equal; that spread is 0, not "nan".
        const double variance = (double(sumOfSquares) - s * s / n) / (n - 1);
        r.StdDev = float(std::sqrt(std::max(variance, 0.0)));
        // All readings 0 (damaged files only): no spread relative to a mean
        // of 0, rather than a division by zero.
        r.CoefVar = r.Mean != 0 ? r.StdDev / r.Mean * 100.0f : 0.0f;
    }
    // Over-range readings lie above every reading up to the limit.
    outcome.MinOverRange = overRange == n;
    outcome.MaxOverRange = overRange > 0 && maximum == limit;

    // The median from the counts where every value was counted (no room
    // needed); otherwise from a sorted copy of the values.
    if (maximum < SmallValueLimit) {
        const float upper = number(CountedValueAt(counts, n / 2));
        r.Median = n % 2 ? upper : (number(CountedValueAt(counts, n / 2 - 1)) + upper) / 2.0f;
    } else {
        std::unique_ptr<float[]> values(new (std::nothrow) float[n]);
        if (!values) {
            outcome.MedianComputed = false;
            return outcome;
        }
        for (uint32_t i = 0; i < n; ++i)
            values[i] = number(value(i).Value);
        r.Median = MedianOf(values.get(), n);
    }
    const auto isOverRange = [&](uint32_t position) {
        return position >= upToTheLimit && position < upToTheLimit + overRange;
    };
    outcome.MedianOverRange = isOverRange(n / 2) && (n % 2 == 1 || isOverRange(n / 2 - 1));
    return outcome;
}

QString Line(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

StatisticsOutcome ComputeStatistics(const ShownReadings& readings)
{
    return ComputeStatistics(readings.Readings, readings.Shown.Unit);
}

StatisticsOutcome ComputeStatistics(const std::vector<ShownReading>& readings, GlucoseUnit unit)
{
    return Compute(uint32_t(readings.size()), unit, [&readings](uint32_t i) {
        const ShownReading& reading = readings[i];
        return ShownValue{reading.Value, reading.OverRange};
    });
}

StatisticsOutcome ComputeStatistics(const CKvrDoc& document, StatisticsMode mode, const ReadingSelection* list)
{
    const GlucoseUnit storageUnit = GlucoseUnitOf(document.GetStorageUnit());
    const GlucoseUnit unit = ShownSettingsOf(document).Unit;
    const auto shown = [&](ReadingIndex r) { return ShownValueOf(document.GetValue(r), storageUnit, unit); };
    if (mode == StatisticsMode::AllReadings)
        return Compute(document.GetReadingCount(), unit, shown);
    const std::vector<ReadingIndex> rows = list ? list->SelectedReadings() : std::vector<ReadingIndex>();
    return Compute(uint32_t(rows.size()), unit, [&](uint32_t i) { return shown(rows[i]); });
}

QString FormatStatisticsLine(const ShownReadings& readings, int n, const StatisticsResult& result)
{
    const auto format = [](TextId id) { return LoadText(id).data(); };
    const ClockFormat clock = readings.Shown.Clock;
    switch (n) {
    case 0:
        return Line(PrintfText(format(TextId::StatSerialNumber), readings.SerialNumber.toUtf8().constData()));
    case 2:
        return Line(PrintfText(format(TextId::StatComputerClock),
                               FormatLongDateTime(readings.ComputerDate, readings.ComputerTime, clock).c_str()));
    case 3:
        return Line(PrintfText(format(TextId::StatMeterClock),
                               FormatLongDateTime(readings.MeterDate, readings.MeterTime, clock).c_str()));
    case 5:
        return Line(PrintfText(format(TextId::StatReadingsDownloaded),
                               unsigned(readings.ReadingCount + readings.CheckStripCount + readings.ControlCount)));
    case 6:
        return Line(PrintfText(format(TextId::StatCheckstripOmitted), unsigned(readings.CheckStripCount)));
    case 7:
        return Line(PrintfText(format(TextId::StatControlOmitted), unsigned(readings.ControlCount)));
    case 9:
        return Line(PrintfText(format(TextId::StatReadingsUsed), unsigned(readings.ReadingCount)));
    case 10:
        return Line(PrintfText(
            format(TextId::StatReadingsGreater),
            format(readings.Shown.Unit == GlucoseUnit::MgdL ? TextId::MeterLimitMgdl : TextId::MeterLimitMmol),
            unsigned(readings.HighCount)));
    case 11:
        return Line(PrintfText(format(TextId::StatSuspectReadings), unsigned(readings.SuspectCount)));
    case 13:
        return Line(PrintfText(format(TextId::StatRange), double(result.Min), double(result.Max)));
    case 14:
        return Line(PrintfText(format(TextId::StatMean), double(result.Mean)));
    case 15:
        return Line(PrintfText(format(TextId::StatMedian), double(result.Median)));
    case 16:
        return Line(PrintfText(format(TextId::StatStdDev), double(result.StdDev)));
    case 17:
        return Line(PrintfText(format(TextId::StatCoefVar), double(result.CoefVar)));
    default:
        return QString(); // the report's empty lines
    }
}

QString FormatStatisticsLine(const CKvrDoc& document, int n, const StatisticsResult& result)
{
    return FormatStatisticsLine(MakeShownHeader(document), n, result);
}
