#pragma once
#include <QSize>

#include "framework/PagedDocument.h"
#include "graphs/ChartComponent.h"

// A chart window's chart as a print job of one page: the chart made afresh
// at the printable size and drawn into the printable area, then made again
// at the window's size for the screen.
class ChartPage : public PagedDocument
{
public:
    ChartPage(ChartComponent& charts, ChartHandle chart) : m_charts(charts), m_chart(chart) {}

    int Begin(QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;

private:
    ChartComponent& m_charts;
    ChartHandle m_chart;
    QSize m_printable;
};
