/*
 * Gives each drawing chart a child widget that paints the component's model, and keeps these
 * widgets in a map by chart id. A window stores no chart content of its own: ChartChanged asks for
 * a repaint, and paintEvent then reads the model afresh. The component has to be set before
 * OpenWindow and must outlive the windows, which hold it by reference.
 */
#include "graphs/ChartWindows.h"

#include <QPainter>

#include "graphs/ChartPainter.h"
#include "graphs/DrawingChart.h"

ChartWindow::ChartWindow(const DrawingChartComponent& component, ChartHandle chart, int controlNumber,
                         QWidget* parent)
    : QWidget(parent), m_component(component), m_chart(chart), m_controlNumber(controlNumber)
{
    setObjectName(QStringLiteral("ChartWindow"));
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ChartScheme scheme = ScreenScheme(palette());
    painter.fillRect(rect(), scheme.Plot);
    // A chart that is unknown or not yet built shows just the plot colour; the fill above covers
    // every pixel, as WA_OpaquePaintEvent demands.
    if (const ChartModel* model = m_component.Model(m_chart); model && m_component.IsBuilt(m_chart))
        PaintChart(*model, painter, QRectF(rect()), scheme);
}

bool ChartWindows::OpenWindow(ChartHandle chart, QObject* parent, const QRect& rect, bool visible, int controlNumber)
{
    auto* parentWidget = qobject_cast<QWidget*>(parent);
    if (!m_component || !parentWidget)
        return false;
    auto* window = new ChartWindow(*m_component, chart, controlNumber, parentWidget);
    window->setGeometry(rect);
    window->setVisible(visible);
    m_windows[chart.Id] = window;
    return true;
}

void ChartWindows::CloseWindow(ChartHandle chart)
{
    const auto it = m_windows.find(chart.Id);
    if (it == m_windows.end())
        return;
    // The parent widget may have deleted the window already: the QPointer is then null and delete
    // does nothing, but the entry must still go.
    delete it->second.data();
    m_windows.erase(it);
}

ChartWindow* ChartWindows::Window(ChartHandle chart) const
{
    const auto it = m_windows.find(chart.Id);
    return it == m_windows.end() ? nullptr : it->second.data();
}

QSize ChartWindows::WindowSize(ChartHandle chart) const
{
    const ChartWindow* window = Window(chart);
    return window ? window->size() : QSize();
}

void ChartWindows::ChartChanged(ChartHandle chart)
{
    if (ChartWindow* window = Window(chart))
        window->update();
}
