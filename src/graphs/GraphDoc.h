#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "document/ReadingSelection.h"
#include "framework/Document.h"
#include "graphs/ChartComponent.h"
#include "graphs/GraphData.h"

class CKvrDoc;
class Prompter;

// What the graph document needs of its view: the chart that holds the
// plotted values (for saving) and the chart properties dialog. The graph
// view implements it; the document finds it among its views.
class GraphChartView
{
public:
    virtual ~GraphChartView() = default;
    // The component and chart window of the view; false when it has none.
    virtual bool PlottedChart(const ChartComponent*& component, ChartHandle& chart) const = 0;
    virtual void ShowChartProperties() = 0;
};

// The readings document and kind a new graph document is made from, parked
// by the application while it is created. Tools, which have no selection,
// chart every reading without asking which.
struct GraphRequest {
    CKvrDoc* Readings = nullptr;
    int32_t Kind = 0;
    bool AllReadings = false;
    // The stacked bar's grouping (true: by events) when the caller has
    // settled it; otherwise the profile's setting, asking when it says so.
    std::optional<bool> ByEvents = std::nullopt;
};
using GraphRequestSource = std::function<GraphRequest()>;

// A graph document: one chart made from a readings document, self-contained
// from then on. It is made by a chart command (OnNewDocument) or from a .kvg
// file (Serialize), and keeps its values as long as it lives, so that every
// window on it shows the same chart.
class CGraphDoc : public Document
{
public:
    // `request` may be empty where no chart command can run (files, tools):
    // "New" then makes no document.
    explicit CGraphDoc(Prompter& prompter, GraphRequestSource request = {});

    // The creation step: which readings (asking when the setting says so),
    // the copies, the title, the values; false, with the warning shown, when
    // the selection is empty.
    bool OnNewDocument() override;
    // The .kvg file. Storing takes the plotted values from the chart of the
    // first view that has one.
    void Serialize(Archive& archive) override;

    // Every field, for the view and for tools.
    const GraphData& Data() const { return m_data; }
    // 0 all readings, 1 the selected ones; only for a document made here.
    int32_t GetUseSelection() const { return m_useSelection; }

    // Chart Properties goes to the first view.
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

protected:
    bool KnowsCommand(CommandId id) const override;

private:
    GraphChartView* FirstChartView() const;
    void Create(const CKvrDoc& readings, int32_t kind, const std::vector<ReadingIndex>* selectedRows,
                uint32_t chartedCount, bool byEvents);

    Prompter& m_prompter;
    GraphRequestSource m_request;
    int32_t m_useSelection = 0;
    GraphData m_data;
};
