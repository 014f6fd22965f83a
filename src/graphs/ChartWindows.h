#pragma once
#include <map>

#include <QPointer>
#include <QWidget>

#include "graphs/ChartHosts.h"

class DrawingChartComponent;

// The on-screen window of one drawing chart: it paints the chart's model at
// its own size, so a resize needs no rebuild.
class ChartWindow : public QWidget
{
    Q_OBJECT

public:
    ChartWindow(const DrawingChartComponent& component, ChartHandle chart, int controlNumber, QWidget* parent);

    int ControlNumber() const { return m_controlNumber; }
    ChartHandle Chart() const { return m_chart; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DrawingChartComponent& m_component;
    ChartHandle m_chart;
    int m_controlNumber;
};

// The windows of the drawing charts, children of the widgets they are made
// in. Set the component before the first chart is made.
class ChartWindows : public ChartWindowHost
{
public:
    void SetComponent(const DrawingChartComponent* component) { m_component = component; }

    bool OpenWindow(ChartHandle chart, QObject* parent, const QRect& rect, bool visible, int controlNumber) override;
    void CloseWindow(ChartHandle chart) override;
    QSize WindowSize(ChartHandle chart) const override;
    void ChartChanged(ChartHandle chart) override;

    // Null for a chart without a window.
    ChartWindow* Window(ChartHandle chart) const;

private:
    const DrawingChartComponent* m_component = nullptr;
    std::map<int, QPointer<ChartWindow>> m_windows;
};
