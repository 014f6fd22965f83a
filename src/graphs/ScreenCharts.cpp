/*
 * Builds the chart component with its window host, clipboard and dialog editor on first use, and
 * hands out that same one on every call.
 */
#include "graphs/ScreenCharts.h"

#include "graphs/ChartPropertiesDialog.h"
#include "graphs/ChartWindows.h"
#include "graphs/DrawingChart.h"
#include "graphs/SystemChartClipboard.h"

namespace {
struct ScreenCharts {
    ScreenCharts() { Windows.SetComponent(&Component); }
    ChartWindows Windows;
    SystemChartClipboard Clipboard;
    ChartPropertiesDialogEditor Editor;
    // Declared last, so it is destroyed before the three members it points to.
    DrawingChartComponent Component{&Windows, &Clipboard, &Editor};
};
} // namespace

DrawingChartComponent& ScreenChartComponent()
{
    static ScreenCharts charts;
    return charts.Component;
}
