/*
 * Bundles two factories and a list of chart kinds that describe graph documents to the rest of the
 * program. The factories keep the application by reference, so it must outlive them.
 */
#include "app/GraphDocuments.h"

#include "app/GraphFrame.h"
#include "app/KvrApp.h"
#include "graphs/ChartKindTable.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphDoc.h"
#include "graphs/GraphView.h"
#include "graphs/ScreenCharts.h"
#include "resources/Menus.h"

std::optional<GraphDocumentKind> GraphDocumentKindFor(CKvrApp& app)
{
    GraphDocumentKind kind;
    kind.MakeDocument = [&app] {
        // The readings document and kind the chart command parked.
        return std::make_unique<CGraphDoc>(app.Messages(), [&app] {
            // The parked document and kind are read when the graph document calls this, not when
            // it is made, so they must still be in place then.
            return GraphRequest{.Readings = app.DocumentForNextGraph(), .Kind = app.ChartKindForNextGraph()};
        });
    };
    kind.MakeFrame = [&app](Document& document) -> DocumentFrame* {
        auto* graph = dynamic_cast<CGraphDoc*>(&document);
        // A null frame makes the window area's OpenWindow return false.
        if (!graph)
            return nullptr;
        auto* view = new CGraphView(*graph, {ScreenChartComponent(), app.Messages(), app.Printing()});
        // The same object fills both halves of the pane, as widget and as view.
        auto* frame = new CGraphFrame(document, {view, view}, MenuResource::Graph);
        view->OnInitialUpdate();
        return frame;
    };
    for (const ChartKindRow& chart : ChartKindTable())
        kind.ChartKinds.push_back(chart.Kind);
    return kind;
}
