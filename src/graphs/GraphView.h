#pragma once
#include <QWidget>

#include "framework/View.h"
#include "graphs/ChartComponent.h"
#include "graphs/GraphDoc.h"

class PrintService;
class Prompter;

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
        PrintService& Printing;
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
    // The chart is built once; an update only brings its accessible name
    // and description (what it shows, in numbers) in line with the document.
    void OnUpdate() override;

    ChartHandle Chart() const { return m_chart; }
    // The chart at the view's size, as an image and as SVG.
    void CopyChart();
    // The chart's numbers in a table, window-modal, with Copy.
    void ShowChartData();

    // GraphChartView
    bool PlottedChart(const ChartComponent*& component, ChartHandle& chart) const override;
    void ShowChartProperties() override;

    // Print and Print Preview (one page: the chart at the printable size),
    // Copy; greyed without a chart window. Chart Data.
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QWidget* ChartWindow() const;
    void SayWhatTheChartShows();

    CGraphDoc& m_document;
    Services m_services;
    ChartHandle m_chart;
    bool m_initialised = false;
};
