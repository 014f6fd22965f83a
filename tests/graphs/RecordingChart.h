/*
 * Sits between a test and the real chart storage: the overrides first append a line to Calls, then
 * hand the same arguments to DrawingChartComponent. Because logging comes first, calls that the
 * base refuses, such as those on a destroyed chart, are in the log too. Reads such as GetElement
 * and GetPicture are not overridden here and leave no trace. The chart handle is not logged, so
 * the calls of several charts on one component run together in one list.
 */
#pragma once
// A chart component for tests: it keeps every value as the drawing chart
// does (so GetElement reads back what was sent) and logs every call in
// order, each as an operation, a property and the value as text, so a test
// compares a whole sequence with a table written as data.
#include <QString>
#include <QStringList>
#include <vector>

#include "graphs/DrawingChart.h"

// The defaulted comparison covers all three fields, which lets a test compare whole vectors of
// calls.
struct ChartCall {
    QString Operation;
    int Property = 0;
    QString Value;
    friend bool operator==(const ChartCall&, const ChartCall&) = default;
};

// The value is put in last, so a percent sign and digit inside it are not taken for a place marker
// by a later arg. The log texts below that end in free text keep to the same order.
inline QString ChartCallText(const ChartCall& call)
{
    return QStringLiteral("%1 %2 %3").arg(call.Operation).arg(call.Property).arg(call.Value);
}

// The inherited constructors let a test pass the same window host and clipboard as to the base
// class.
class RecordingChartComponent : public DrawingChartComponent
{
public:
    using DrawingChartComponent::DrawingChartComponent;

    std::vector<ChartCall> Calls;
    // When set, CreateChart still logs the call but returns an empty handle without reaching the
    // base, so no chart exists afterwards.
    bool FailCreate = false;

    ChartHandle CreateChart(ChartObjectType type, bool visible, const QRect& rect, QObject* parent,
                            int controlNumber) override
    {
        // The position of the rectangle and the parent are left out. A 50 by 40 pie with control
        // number 101 reads "type 354 visible 50x40 control 101".
        Log(QStringLiteral("CreateChart"), 0,
            QStringLiteral("type %1 %2 %3x%4 control %5")
                .arg(int(type))
                .arg(visible ? QStringLiteral("visible") : QStringLiteral("hidden"))
                .arg(rect.width())
                .arg(rect.height())
                .arg(controlNumber));
        if (FailCreate)
            return {};
        return DrawingChartComponent::CreateChart(type, visible, rect, parent, controlNumber);
    }
    void DestroyChart(ChartHandle chart) override
    {
        Log(QStringLiteral("DestroyChart"), 0, QString());
        DrawingChartComponent::DestroyChart(chart);
    }
    void SetInt(ChartHandle chart, int property, int32_t value) override
    {
        Log(QStringLiteral("SetInt"), property, QString::number(value));
        DrawingChartComponent::SetInt(chart, property, value);
    }
    void SetText(ChartHandle chart, int property, const QString& text) override
    {
        Log(QStringLiteral("SetText"), property, text);
        DrawingChartComponent::SetText(chart, property, text);
    }
    // The SetBlock overloads share one operation name, so the value starts with the kind of data
    // to show which was called. QString::number gives six significant digits, so 6.05f reads 6.05
    // although its double value is slightly off; floats that differ beyond that log alike.
    void SetBlock(ChartHandle chart, int property, std::span<const float> values) override
    {
        QStringList texts;
        for (const float v : values)
            texts << QString::number(double(v));
        Log(QStringLiteral("SetBlock"), property, QStringLiteral("floats: ") + texts.join(' '));
        DrawingChartComponent::SetBlock(chart, property, values);
    }
    // Colours are written as decimal red, green and blue, so blue followed by green reads "0,0,255
    // 0,255,0".
    void SetBlock(ChartHandle chart, int property, std::span<const ChartColour> colours) override
    {
        QStringList texts;
        for (const ChartColour c : colours)
            texts << QStringLiteral("%1,%2,%3").arg(c.Red()).arg(c.Green()).arg(c.Blue());
        Log(QStringLiteral("SetBlock"), property, QStringLiteral("colours: ") + texts.join(' '));
        DrawingChartComponent::SetBlock(chart, property, colours);
    }
    void SetBlock(ChartHandle chart, int property, std::span<const int32_t> values) override
    {
        QStringList texts;
        for (const int32_t v : values)
            texts << QString::number(v);
        Log(QStringLiteral("SetBlock"), property, QStringLiteral("ints: ") + texts.join(' '));
        DrawingChartComponent::SetBlock(chart, property, values);
    }
    void SetBlock(ChartHandle chart, int property, std::span<const double> values) override
    {
        QStringList texts;
        for (const double v : values)
            texts << QString::number(v);
        Log(QStringLiteral("SetBlock"), property, QStringLiteral("doubles: ") + texts.join(' '));
        DrawingChartComponent::SetBlock(chart, property, values);
    }
    // The text is logged as sent, tabs included, with the count beside it, even where the count
    // doesn't match the number of labels.
    void SetBlock(ChartHandle chart, int property, const TabEndedLabels& labels, uint32_t count) override
    {
        Log(QStringLiteral("SetBlock"), property, QStringLiteral("labels %1: %2").arg(count).arg(labels.Text));
        DrawingChartComponent::SetBlock(chart, property, labels, count);
    }
    void SetElement(ChartHandle chart, int property, uint32_t index, float value) override
    {
        Log(QStringLiteral("SetElement"), property, QStringLiteral("[%1] %2").arg(index).arg(double(value)));
        DrawingChartComponent::SetElement(chart, property, index, value);
    }
    void SetElement(ChartHandle chart, int property, uint32_t index, const QString& text) override
    {
        Log(QStringLiteral("SetElement"), property, QStringLiteral("[%1] %2").arg(index).arg(text));
        DrawingChartComponent::SetElement(chart, property, index, text);
    }
    void SetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point, float value) override
    {
        Log(QStringLiteral("SetElement2"), property,
            QStringLiteral("[%1,%2] %3").arg(subset).arg(point).arg(double(value)));
        DrawingChartComponent::SetElement2(chart, property, subset, point, value);
    }
    void Rebuild(ChartHandle chart) override
    {
        Log(QStringLiteral("Rebuild"), 0, QString());
        DrawingChartComponent::Rebuild(chart);
    }
    // The size is logged as asked for: a call with zeros reads 0x0, not the window size that the
    // base then uses.
    void RenderAt(ChartHandle chart, int width, int height) override
    {
        Log(QStringLiteral("RenderAt"), 0, QStringLiteral("%1x%2").arg(width).arg(height));
        DrawingChartComponent::RenderAt(chart, width, height);
    }
    // The result comes from the base and is not logged, so a refused copy looks the same in Calls
    // as one that worked.
    bool CopyToClipboard(ChartHandle chart, int width, int height) override
    {
        Log(QStringLiteral("CopyToClipboard"), 0, QStringLiteral("%1x%2").arg(width).arg(height));
        return DrawingChartComponent::CopyToClipboard(chart, width, height);
    }
    bool ShowPropertiesDialog(ChartHandle chart, int32_t word1, int32_t word2) override
    {
        Log(QStringLiteral("ShowPropertiesDialog"), 0, QStringLiteral("%1 %2").arg(word1).arg(word2));
        return DrawingChartComponent::ShowPropertiesDialog(chart, word1, word2);
    }

    // The calls from the first one with this operation on (all when none).
    std::vector<ChartCall> CallsFrom(const QString& operation) const
    {
        // Lets a test skip the setup calls. As the whole log comes back when nothing matches, an
        // operation that was not called shows up as a mismatch, not as an empty list.
        for (size_t i = 0; i < Calls.size(); ++i)
            if (Calls[i].Operation == operation)
                return {Calls.begin() + long(i), Calls.end()};
        return Calls;
    }

private:
    void Log(const QString& operation, int property, const QString& value)
    {
        Calls.push_back({operation, property, value});
    }
};
