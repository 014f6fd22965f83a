#pragma once
#include "graphs/ChartComponent.h"
#include "graphs/GraphData.h"

// What a graph view sends its chart: the settings every chart shares, then
// the title and the settings of the document's kind, in the order the chart
// expects them. Pure: the same data always give the same calls.

void ApplyCommonSettings(ChartComponent& component, ChartHandle chart);

// The chart title and the settings of data's kind, values and labels
// included. False, with nothing sent, for a kind that has no chart.
// "Last, First [serial]", the main title of every kind.
QString ChartTitle(const GraphData& data);

bool SendChartOfKind(ChartComponent& component, ChartHandle chart, const GraphData& data);
