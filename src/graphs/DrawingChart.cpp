/*
 * Keeps the charts in one map, keyed by the number in their handle, and looks the handle up before
 * acting, so an unknown handle does nothing or yields false, null or a default value. Settings and
 * values collect in the chart's model without notice to the window. Rebuilding, rendering or an
 * accepted properties edit is what tells the window host that the chart changed. Pictures and
 * clipboard output are drawn from that same model.
 */
#include "graphs/DrawingChart.h"

#include "graphs/ChartOutput.h"

// The three hosts are borrowed, not owned: nothing here deletes them, so each one passed in must
// stay valid for as long as the component may call it.
DrawingChartComponent::DrawingChartComponent(ChartWindowHost* windows, ChartClipboard* clipboard,
                                             ChartPropertiesEditor* editor)
    : m_windows(windows), m_clipboard(clipboard), m_editor(editor)
{
}

// The pointer leads into the map's own entry. Adding or removing other charts leaves it valid,
// since std::map does not move its elements; erasing this chart ends it.
DrawingChartComponent::Chart* DrawingChartComponent::Find(ChartHandle chart)
{
    const auto it = m_charts.find(chart.Id);
    return it == m_charts.end() ? nullptr : &it->second;
}

const DrawingChartComponent::Chart* DrawingChartComponent::Find(ChartHandle chart) const
{
    const auto it = m_charts.find(chart.Id);
    return it == m_charts.end() ? nullptr : &it->second;
}

void DrawingChartComponent::Changed(ChartHandle chart)
{
    if (m_windows)
        m_windows->ChartChanged(chart);
}

ChartHandle DrawingChartComponent::CreateChart(ChartObjectType type, bool visible, const QRect& rect, QObject* parent,
                                               int controlNumber)
{
    if (type != ChartObjectType::Graph && type != ChartObjectType::Pie && type != ChartObjectType::Scientific)
        return {};
    // Numbers start at 1 and are not reused, even after a failed creation or a destroyed chart, so
    // an old handle cannot come to mean a newer chart.
    const ChartHandle handle{++m_lastId};
    Chart& chart = m_charts[handle.Id];
    chart.Model = ChartModel(type);
    chart.Size = rect.size();
    chart.ControlNumber = controlNumber;
    // The entry is filled in before the window opens, so the new handle can already be looked up
    // during OpenWindow. If the host refuses, the entry is removed again and the caller gets a
    // default handle.
    if (m_windows && !m_windows->OpenWindow(handle, parent, rect, visible, controlNumber)) {
        m_charts.erase(handle.Id);
        return {};
    }
    return handle;
}

void DrawingChartComponent::DestroyChart(ChartHandle chart)
{
    if (!Find(chart))
        return;
    // The window closes while the chart is still in the map, so a lookup of its model during the
    // closing still succeeds.
    if (m_windows)
        m_windows->CloseWindow(chart);
    m_charts.erase(chart.Id);
}

void DrawingChartComponent::SetInt(ChartHandle chart, int property, int32_t value)
{
    if (Chart* c = Find(chart))
        c->Model.SetInt(property, value);
}

void DrawingChartComponent::SetText(ChartHandle chart, int property, const QString& text)
{
    if (Chart* c = Find(chart))
        c->Model.SetText(property, text);
}

void DrawingChartComponent::SetBlock(ChartHandle chart, int property, std::span<const float> values)
{
    if (Chart* c = Find(chart))
        c->Model.SetFloats(property, values);
}

void DrawingChartComponent::SetBlock(ChartHandle chart, int property, std::span<const ChartColour> colours)
{
    if (Chart* c = Find(chart))
        c->Model.SetColours(property, colours);
}

void DrawingChartComponent::SetBlock(ChartHandle chart, int property, std::span<const int32_t> values)
{
    if (Chart* c = Find(chart))
        c->Model.SetInts(property, values);
}

void DrawingChartComponent::SetBlock(ChartHandle chart, int property, std::span<const double> values)
{
    if (Chart* c = Find(chart))
        c->Model.SetDoubles(property, values);
}

void DrawingChartComponent::SetBlock(ChartHandle chart, int property, const TabEndedLabels& labels, uint32_t count)
{
    if (Chart* c = Find(chart))
        c->Model.SetLabels(property, labels.Text, count);
}

void DrawingChartComponent::SetElement(ChartHandle chart, int property, uint32_t index, float value)
{
    if (Chart* c = Find(chart))
        c->Model.SetFloatAt(property, index, value);
}

void DrawingChartComponent::SetElement(ChartHandle chart, int property, uint32_t index, const QString& text)
{
    if (Chart* c = Find(chart))
        c->Model.SetLabelAt(property, index, text);
}

void DrawingChartComponent::SetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point, float value)
{
    if (Chart* c = Find(chart))
        c->Model.SetFloatAt2(property, subset, point, value);
}

// False means an unknown chart or an element the model does not deliver. TakePlottedValues relies
// on this to give up rather than save a partly read chart.
bool DrawingChartComponent::GetElement(ChartHandle chart, int property, uint32_t index, float& out) const
{
    const Chart* c = Find(chart);
    return c && c->Model.FloatAt(property, index, out);
}

bool DrawingChartComponent::GetElement2(ChartHandle chart, int property, uint32_t subset, uint32_t point,
                                        float& out) const
{
    const Chart* c = Find(chart);
    return c && c->Model.FloatAt2(property, subset, point, out);
}

void DrawingChartComponent::Rebuild(ChartHandle chart)
{
    if (Chart* c = Find(chart)) {
        c->Built = true;
        Changed(chart);
    }
}

void DrawingChartComponent::RenderAt(ChartHandle chart, int width, int height)
{
    Chart* c = Find(chart);
    if (!c)
        return;
    // Both sides must be positive for the given size to count: 640 by 0 is drawn at the window's
    // size, just as 0 by 0 is.
    const QSize size = width > 0 && height > 0 ? QSize(width, height) : WindowSize(chart);
    // The picture is a snapshot. Values set afterwards do not reach it until RenderAt runs again,
    // and before the first run GetPicture returns an empty one.
    c->Picture = ChartPicture(c->Model, size);
    Changed(chart);
}

QPicture DrawingChartComponent::GetPicture(ChartHandle chart) const
{
    const Chart* c = Find(chart);
    return c ? c->Picture : QPicture();
}

bool DrawingChartComponent::CopyToClipboard(ChartHandle chart, int width, int height)
{
    const Chart* c = Find(chart);
    // Unlike RenderAt, a zero or negative size is refused here instead of falling back to the
    // window's size.
    if (!c || !m_clipboard || width <= 0 || height <= 0)
        return false;
    const QSize size(width, height);
    return m_clipboard->PutChart(ChartImage(c->Model, size), ChartSvg(c->Model, size));
}

bool DrawingChartComponent::ShowPropertiesDialog(ChartHandle chart, int32_t, int32_t)
{
    Chart* c = Find(chart);
    // The editor works directly on the stored model. The window is notified only when Edit returns
    // true.
    if (!c || !m_editor || !m_editor->Edit(c->Model))
        return false;
    Changed(chart);
    return true;
}

// The model stays owned by the component, and the pointer is valid only until DestroyChart is
// called for this chart.
const ChartModel* DrawingChartComponent::Model(ChartHandle chart) const
{
    const Chart* c = Find(chart);
    return c ? &c->Model : nullptr;
}

bool DrawingChartComponent::IsBuilt(ChartHandle chart) const
{
    const Chart* c = Find(chart);
    return c && c->Built;
}

QSize DrawingChartComponent::WindowSize(ChartHandle chart) const
{
    const Chart* c = Find(chart);
    if (!c)
        return {};
    // Without a window host the size is the one of the rectangle given to CreateChart, which does
    // not change later.
    return m_windows ? m_windows->WindowSize(chart) : c->Size;
}

int DrawingChartComponent::ControlNumber(ChartHandle chart) const
{
    const Chart* c = Find(chart);
    return c ? c->ControlNumber : 0;
}
