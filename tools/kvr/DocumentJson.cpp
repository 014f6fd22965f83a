/*
 * Turns readings documents, graph documents and statistics into JSON text by joining bytes. The
 * three public functions each fill an ObjectWriter, which puts keys out in the order of the Add
 * calls, and hand it values already formatted by small helpers for texts, pairs, lists, floats and
 * clocks. The call order is therefore part of the output, and the key lists in the dump and stats
 * help texts follow it.
 */
#include "DocumentJson.h"

#include <charconv>

#include "document/IsoDateTime.h"
#include "document/KvrDoc.h"
#include "document/KvrFormat.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/Text.h"
#include "graphs/GraphDoc.h"
#include "graphs/GraphFile.h"

namespace {

QByteArray Quoted(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        // The cast keeps bytes of 0x80 and above out of the control range: where char is signed, a
        // UTF-8 lead byte such as 0xC3 would read as -61 and pass the test for less than 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7f)
                out += "\\u00" + QByteArray::number(byte, 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out + '"';
}

QByteArray Pair(const TargetRange& range)
{
    return '[' + QByteArray::number(range.Low) + ", " + QByteArray::number(range.High) + ']';
}

// Collects one JSON object. Keys are written without escaping and repeated keys are not caught, so
// callers pass plain, distinct names.
class ObjectWriter
{
public:
    void Add(const char* key, const QByteArray& value)
    {
        // The opening brace comes with the first key and a comma precedes each later one, so no
        // trailing comma can arise and Finish needs at least one Add before it.
        m_out += m_first ? "{\n" : ",\n";
        m_first = false;
        m_out += "  \"";
        m_out += key;
        m_out += "\": ";
        m_out += value;
    }
    template <typename Number>
    void AddNumber(const char* key, Number value)
    {
        Add(key, QByteArray::number(value));
    }
    QByteArray Finish() { return m_out + "\n}\n"; }

private:
    QByteArray m_out;
    bool m_first = true;
};

QByteArray Readings(const CKvrDoc& document)
{
    const uint32_t count = document.GetReadingCount();
    if (count == 0)
        return "[]";
    QByteArray out = "[";
    for (ReadingIndex i = 0; i < count; ++i) {
        out += i == 0 ? "\n    [" : ",\n    [";
        // Plain numbers without leading zeros: a reading at 09:05 has the time 905.
        out += QByteArray::number(document.GetDayOfWeek(i)) + ", " + QByteArray::number(document.GetDate(i)) + ", " +
               QByteArray::number(document.GetTime(i)) + ", " + QByteArray::number(document.GetValue(i)) + ", " +
               QByteArray::number(document.GetEvent(i)) + ']';
    }
    return out + "\n  ]";
}

// Format must return the JSON text of one element; as a parameter it lets floats, counts and range
// pairs share the comma handling. An empty container gives [].
template <typename Values, typename Format> QByteArray List(const Values& values, Format format)
{
    QByteArray out = "[";
    bool first = true;
    for (const auto& value : values) {
        out += first ? "" : ", ";
        first = false;
        out += format(value);
    }
    return out + ']';
}

// Nine significant digits tell any two single-precision numbers apart, so the stored value can be
// recovered exactly; 3.3 comes out as 3.29999995.
QByteArray Float(float value)
{
    return QByteArray::number(double(value), 'g', 9);
}

// The fewest digits that read back as the same single-precision number, so
// that 3.3 mmol/L reads 3.3 and not 3.29999995.
QByteArray ShortestFloat(float value)
{
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating null, so the length comes from the end pointer.
    return QByteArray(text, qsizetype(end.ptr - text));
}

QByteArray Boolean(bool value)
{
    return value ? "true" : "false";
}

QByteArray Clock(int32_t date, int32_t time)
{
    // Date 0 stands for no clock, and the time is then ignored. Otherwise 20000315 and 905 give
    // "2000-03-15T09:05".
    if (date == 0)
        return "null";
    return Quoted(QString::fromStdString(FormatIsoDateTime(date, time)));
}

} // namespace

QByteArray DocumentToJson(const CKvrDoc& document)
{
    ObjectWriter json;
    // Only files of this format number open at all.
    json.AddNumber("DocFormatNumber", DocFormatNumber);
    json.AddNumber("DownloadType", document.GetDownloadType());
    json.AddNumber("ReadingCount", document.GetReadingCount());
    json.AddNumber("MeterDate", document.GetMeterDate());
    json.AddNumber("MeterTime", document.GetMeterTime());
    json.AddNumber("ComputerDate", document.GetComputerDate());
    json.AddNumber("ComputerTime", document.GetComputerTime());
    json.AddNumber("ExtendedEvents", document.GetExtendedEvents());
    json.Add("FirstName", Quoted(document.GetFirstName()));
    json.Add("LastName", Quoted(document.GetLastName()));
    json.Add("Comments", Quoted(document.GetComments()));
    json.Add("SerialNumber", Quoted(document.GetSerialNumber()));
    json.Add("TargetMgdl", Pair(document.GetTargetMgdl()));
    json.Add("TargetMmol", Pair(document.GetTargetMmol()));
    json.AddNumber("MeterLanguage", document.GetMeterLanguage());
    json.AddNumber("StorageUnit", document.GetStorageUnit());
    json.AddNumber("DateOrder", document.GetDateOrder());
    json.AddNumber("ClockFormat", document.GetClockFormat());
    json.AddNumber("DisplayUnit", document.GetDisplayUnit());
    json.AddNumber("HighCount", document.GetHighCount());
    json.AddNumber("SuspectCount", document.GetSuspectCount());
    json.AddNumber("CheckStripCount", document.GetCheckStripCount());
    json.AddNumber("ControlCount", document.GetControlCount());
    json.Add("Readings", Readings(document));
    return json.Finish();
}

QByteArray GraphToJson(const CGraphDoc& graph)
{
    const GraphData& d = graph.Data();
    // A generic lambda, because QByteArray::number is overloaded and its bare name could not be
    // deduced as the Format argument of List.
    const auto number = [](auto value) { return QByteArray::number(value); };
    ObjectWriter json;
    json.AddNumber("DocFormatNumber", GraphFormatNumber);
    json.AddNumber("UseSelection", graph.GetUseSelection());
    json.AddNumber("ChartKind", d.ChartKind);
    json.AddNumber("ChartedCount", d.ChartedCount);
    json.AddNumber("TargetLow", d.TargetLow);
    json.AddNumber("TargetHigh", d.TargetHigh);
    json.Add("FirstName", Quoted(d.FirstName));
    json.Add("LastName", Quoted(d.LastName));
    json.Add("ReservedText", Quoted(d.ReservedText));
    json.Add("SerialNumber", Quoted(d.SerialNumber));
    json.AddNumber("MeterDate", d.MeterDate);
    json.AddNumber("ShownDateOrder", d.ShownDateOrder);
    json.AddNumber("ShownClockFormat", d.ShownClockFormat);
    json.AddNumber("ShownUnit", d.ShownUnit);
    json.Add("YValues", List(d.YValues, Float));
    json.AddNumber("MeterLanguage", d.MeterLanguage);
    json.Add("DayCounts", List(d.DayCounts, number));
    json.Add("RangeCounts", List(d.RangeCounts, number));
    json.Add("TimeRanges", List(d.TimeRanges, [](const TimeRange& r) {
                 return '[' + QByteArray::number(r.Start) + ", " + QByteArray::number(r.End) + ']';
             }));
    json.Add("XValues", List(d.XValues, Float));
    json.AddNumber("FirstDate", d.FirstDate);
    json.AddNumber("LastDate", d.LastDate);
    json.AddNumber("ByEvents", d.ByEvents);
    json.AddNumber("GroupCount", d.GroupCount);
    json.Add("GlucoseRanges", List(d.GlucoseRanges, [](const GlucoseRange& r) {
                 return '[' + QByteArray::number(r.Low) + ", " + QByteArray::number(r.High) + ']';
             }));
    json.Add("TargetCounts", List(d.TargetCounts, Float));
    return json.Finish();
}

QByteArray StatisticsToJson(const ShownReadings& header, const StatisticsOutcome& statistics)
{
    const StatisticsResult& r = statistics.Result;
    const bool mgdl = header.Shown.Unit == GlucoseUnit::MgdL;
    // Without readings the figures have nothing behind them, so both lambdas below write null
    // whatever the result holds.
    const bool figures = header.ReadingCount > 0;
    const auto figure = [figures](float value) { return figures ? ShortestFloat(value) : QByteArray("null"); };
    const auto mark = [figures](bool overRange) { return figures ? Boolean(overRange) : QByteArray("null"); };
    ObjectWriter json;
    json.Add("serialNumber", Quoted(header.SerialNumber));
    json.Add("computerClock", Clock(header.ComputerDate, header.ComputerTime));
    json.Add("meterClock", Clock(header.MeterDate, header.MeterTime));
    // The first operand is widened so that the sum is taken in 64 bits: 100 readings, 2 check
    // strips and 3 control tests give 105, and counts near the 32-bit limit do not wrap.
    json.AddNumber("readingsDownloaded",
                   uint64_t(header.ReadingCount) + header.CheckStripCount + header.ControlCount);
    json.AddNumber("checkStripCount", header.CheckStripCount);
    json.AddNumber("controlSolutionCount", header.ControlCount);
    json.AddNumber("readingCount", header.ReadingCount);
    json.AddNumber("overRangeCount", header.HighCount);
    json.AddNumber("suspectCount", header.SuspectCount);
    json.Add("unit", Quoted(Text(mgdl ? TextId::UnitMgdl : TextId::UnitMmol)));
    // Written as literal text, so 33.3 does not pass through a float.
    json.Add("meterLimit", mgdl ? QByteArray("600") : QByteArray("33.3"));
    json.Add("minimum", figure(r.Min));
    json.Add("maximum", figure(r.Max));
    json.Add("mean", figure(r.Mean));
    // MedianComputed is tested first because the median can be absent even when there are
    // readings; when it is set, figure still gives null for a document without readings.
    json.Add("median", statistics.MedianComputed ? figure(r.Median) : QByteArray("null"));
    json.Add("standardDeviation", figure(r.StdDev));
    json.Add("coefficientOfVariation", figure(r.CoefVar));
    json.Add("minimumIsOverRange", mark(statistics.MinOverRange));
    json.Add("maximumIsOverRange", mark(statistics.MaxOverRange));
    json.Add("medianIsOverRange", statistics.MedianComputed ? mark(statistics.MedianOverRange) : QByteArray("null"));
    return json.Finish();
}
