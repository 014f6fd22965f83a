#pragma once
#include <QWidget>

#include "framework/View.h"
#include "graphs/ChartComponent.h"
#include "graphs/GraphDoc.h"

class ChartPrintDialogs;
class Prompter;
class QPrinter;

// The view of a graph document: one chart window of the chart component
// covering the whole view. The view creates it, sends it the document's
// chart once, keeps it sized, prints and copies it; it draws nothing itself.
class CGraphView : public QWidget, public View, public GraphChartView
{
    Q_OBJECT

public:
    struct Services {
        ChartComponent& Charts;
        Prompter& Messages;
        ChartPrintDialogs& Printing;
    };

    CGraphView(CGraphDoc& document, Services services, QWidget* parent = nullptr);
    // Destroys the chart window.
    ~CGraphView() override;

    // The chart windows that exist in the whole program; a new one gets the
    // control number 100 + this count.
    static int OpenChartCount();

    // Once, when the window is made: the chart window with the settings every
    // chart shares, then the chart. "Unable to create graph." without one.
    void OnInitialUpdate();
    // Sends the document's chart; nothing without a chart window.
    void BuildChart();
    // The chart is built once; nothing else updates a graph view.
    void OnUpdate() override {}

    ChartHandle Chart() const { return m_chart; }
    // One page: the chart drawn at the printer's printable size into its
    // printable area, then again at the window's size.
    void PrintPage(QPrinter& printer);
    // The chart at the view's size, as an image and as SVG.
    void CopyChart();

    // GraphChartView
    bool PlottedChart(const ChartComponent*& component, ChartHandle& chart) const override;
    void ShowChartProperties() override;

    // Print, Print Preview and Copy; greyed without a chart window.
    CommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* ChartWindow() const;

    CGraphDoc& m_document;
    Services m_services;
    ChartHandle m_chart;
    bool m_initialised = false;
};
