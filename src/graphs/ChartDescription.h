#pragma once
#include <vector>

#include <QString>
#include <QStringList>

#include "graphs/GraphData.h"

// What a chart shows, in words and numbers, for those who cannot see it:
// the accessible name and description of its view, and its data as a
// table to read and copy. Pure: from the graph document's data alone.

// "Day Of Week Chart: Last, First [serial]"; the title alone for a kind
// that has no chart.
QString ChartAccessibleName(const GraphData& data);
// The readings, their dates and the numbers the kind plots, in sentences.
QString ChartDescription(const GraphData& data);

struct ChartTable {
    QStringList Headers;
    std::vector<QStringList> Rows;
};
// The numbers of the chart, one row a point (a group of the stacked bar).
ChartTable ChartDataTable(const GraphData& data);
// Name line, then the table with tab-separated columns, for the clipboard
// (bare line feeds): it pastes into a spreadsheet as a table.
QString ChartTableText(const QString& name, const ChartTable& table);
