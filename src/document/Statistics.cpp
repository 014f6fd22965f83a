#include "document/Statistics.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "model/LongDateTime.h"
#include "resources/StringTable.h"

namespace {

StatisticsOutcome Compute(const CKvrDoc& document, const std::vector<ReadingIndex>* rows)
{
    const uint32_t n = rows ? uint32_t(rows->size()) : document.GetReadingCount();
    StatisticsOutcome outcome;
    if (n == 0)
        return outcome;

    const bool mgdl = document.GetShownUnit() == 1;
    std::unique_ptr<float[]> values(new (std::nothrow) float[n]);
    uint32_t minimum = 1000;
    uint32_t maximum = 0;
    float sum = 0;
    float sumOfSquares = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t v = document.GetShownValue(rows ? (*rows)[i] : i);
        const float x = mgdl ? float(v) : float(v) / 10.0f;
        if (values)
            values[i] = x;
        sum += x;
        sumOfSquares += x * x;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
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
        // All readings 0 (over-range readings without digits): no spread
        // relative to a mean of 0, rather than a division by zero.
        r.CoefVar = r.Mean != 0 ? r.StdDev / r.Mean * 100.0f : 0.0f;
    }

    if (!values) {
        outcome.MedianComputed = false;
        return outcome;
    }
    if (n == 1) {
        r.Median = values[0];
    } else {
        std::sort(values.get(), values.get() + n);
        r.Median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0f;
    }
    return outcome;
}

QString Line(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

StatisticsOutcome ComputeStatistics(const CKvrDoc& document, StatisticsMode mode, const ReadingSelection* list)
{
    if (mode == StatisticsMode::AllReadings)
        return Compute(document, nullptr);
    const std::vector<ReadingIndex> rows = list ? list->SelectedReadings() : std::vector<ReadingIndex>();
    return Compute(document, &rows);
}

QString FormatStatisticsLine(const CKvrDoc& document, int n, const StatisticsResult& result)
{
    const auto format = [](int id) { return LoadText(id).data(); };
    const int clock = document.GetShownClockFormat();
    switch (n) {
    case 0:
        return Line(PrintfText(format(TextId::StatSerialNumber), document.GetSerialNumber().toUtf8().constData()));
    case 2:
        return Line(PrintfText(
            format(TextId::StatComputerClock),
            FormatLongDateTime(document.GetComputerDate(), document.GetComputerTime(), clock).c_str()));
    case 3:
        return Line(PrintfText(format(TextId::StatMeterClock),
                               FormatLongDateTime(document.GetMeterDate(), document.GetMeterTime(), clock).c_str()));
    case 5:
        return Line(PrintfText(format(TextId::StatReadingsDownloaded),
                               unsigned(document.GetReadingCount() + document.GetCheckStripCount() +
                                        document.GetControlCount())));
    case 6:
        return Line(PrintfText(format(TextId::StatCheckstripOmitted), unsigned(document.GetCheckStripCount())));
    case 7:
        return Line(PrintfText(format(TextId::StatControlOmitted), unsigned(document.GetControlCount())));
    case 9:
        return Line(PrintfText(format(TextId::StatReadingsUsed), unsigned(document.GetReadingCount())));
    case 10:
        return Line(PrintfText(format(TextId::StatReadingsGreater),
                               format(document.GetShownUnit() == 1 ? TextId::MeterLimitMgdl : TextId::MeterLimitMmol),
                               unsigned(document.GetHighCount())));
    case 11:
        return Line(PrintfText(format(TextId::StatSuspectReadings), unsigned(document.GetSuspectCount())));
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
