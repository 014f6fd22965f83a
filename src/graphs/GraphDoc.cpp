/*
 * Makes a graph document from a readings document, or loads and stores it as a file. OnNewDocument
 * settles which readings and which grouping to use, asking the user where the settings say so, and
 * Create then fills m_data, which later holds all the chart needs without the readings document.
 * Storing and the Properties command go through the front view, since its chart holds the plotted
 * values and shows the dialog.
 */
#include "graphs/GraphDoc.h"

#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "framework/Archive.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/View.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartedReadings.h"
#include "graphs/GraphCreation.h"
#include "graphs/GraphFile.h"
#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "settings/SettingsCache.h"

namespace {
// The settings' three answers to "which readings" and "which groups".
constexpr int32_t AskTheUser = 2;
} // namespace

CGraphDoc::CGraphDoc(Prompter& prompter, GraphRequestSource request)
    : m_prompter(prompter), m_request(std::move(request))
{
}

bool CGraphDoc::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    // Without a request source the default request has null Readings, so the next test ends the
    // creation.
    const GraphRequest request = m_request ? m_request() : GraphRequest{};
    if (!request.Readings)
        return false;
    const CKvrDoc& readings = *request.Readings;
    const SettingsCache& settings = readings.GetSettings();

    // From here m_useSelection is brought down to 0 or 1. "Yes" to the question means all
    // readings, so it gives 0; a setting other than 1 or AskTheUser also counts as all.
    m_useSelection = request.AllReadings ? 0 : settings.GetGraphReadingsSetting();
    if (m_useSelection == AskTheUser)
        m_useSelection = m_prompter.AskYesNo(Text(TextId::GraphAllQuestion)) ? 0 : 1;
    else if (m_useSelection != 1)
        m_useSelection = 0;

    std::vector<ReadingIndex> selected;
    uint32_t chartedCount = readings.GetReadingCount();
    if (m_useSelection == 1) {
        chartedCount = readings.GetSelectedCount();
        // An empty selection stops here, before Create, so m_data and the title stay untouched.
        if (chartedCount == 0) {
            m_prompter.Warning(Text(TextId::GraphNoSelection));
            return false;
        }
        selected = readings.GetSelectedReadings();
    }

    bool byEvents = false;
    // Other kinds keep byEvents false. For a stacked bar the request's own choice wins over the
    // setting, and "Yes" to the question means time ranges, hence the negation.
    if (DatedChartKind(request.Kind) == ChartKind::StackedBar) {
        const int32_t grouping = settings.GetStackedBarGroupsSetting();
        if (request.ByEvents.has_value())
            byEvents = *request.ByEvents;
        else if (grouping == AskTheUser)
            byEvents = !m_prompter.AskYesNo(Text(TextId::StackedGroupingQuestion));
        else
            byEvents = grouping == 1;
    }
    Create(readings, request.Kind, m_useSelection == 1 ? &selected : nullptr, chartedCount, byEvents);
    return true;
}

void CGraphDoc::Create(const CKvrDoc& readings, int32_t kind, const std::vector<ReadingIndex>* selectedRows,
                       uint32_t chartedCount, bool byEvents)
{
    // The builders read the document's readings in place: a copy of a
    // million readings would cost more than the chart itself.
    const ChartOrder order = ChartOrderOf(kind);
    // Filled for a selection only; when all readings are charted, the order and count are enough
    // and no list of indices is built. The ChartReadings below keeps a span on this vector, so it
    // has to live until BuildChartData returns.
    const std::vector<ReadingIndex> rows =
        selectedRows ? ChartedReadings(chartedCount, selectedRows, order) : std::vector<ReadingIndex>();
    const ShownReadings shown = MakeShownHeader(readings);
    m_data = MakeGraphHead(kind, chartedCount, shown);
    // The title is composed from the names, meter date and serial number, so it can be set as soon
    // as the head is filled.
    SetTitle(ComposeGraphTitle(m_data));
    const ChartShaping shaping =
        ReadChartShaping(readings.GetSettings().Store(), shown.Shown.Unit, byEvents, shown.ExtendedEvents);
    const ChartReadings charted = selectedRows ? ChartReadings(readings, shown.Shown.Unit, rows)
                                               : ChartReadings(readings, shown.Shown.Unit, chartedCount, order);
    BuildChartData(m_data, charted, shaping);
    // The new chart exists only in memory, so it is marked as having unsaved changes.
    SetModifiedFlag(true);
}

GraphChartView* CGraphDoc::FirstChartView() const
{
    const std::vector<View*>& views = GetViews();
    // Null both when there are no views and when the front view is not a GraphChartView; callers
    // must test for it.
    return views.empty() ? nullptr : dynamic_cast<GraphChartView*>(views.front());
}

void CGraphDoc::Serialize(Archive& archive)
{
    GraphFileOutcome outcome = GraphFileOutcome::Done;
    if (archive.IsLoading()) {
        // Loading goes into a fresh GraphData, so no field of the former content can remain. It
        // replaces m_data whatever the outcome, and a kind error is reported afterwards.
        GraphData loaded;
        outcome = SerializeGraph(archive, loaded);
        m_data = std::move(loaded);
    } else {
        // The chart holds the plotted values; the document's own copy stands
        // in when its window has no chart (and storing leaves it as it is).
        const ChartComponent* component = nullptr;
        ChartHandle chart;
        if (GraphChartView* view = FirstChartView(); view && view->PlottedChart(component, chart)) {
            // The plotted values go into a copy, which is written and then dropped.
            GraphData saved = m_data;
            TakePlottedValues(*component, chart, saved);
            outcome = SerializeGraph(archive, saved);
        } else {
            outcome = SerializeGraph(archive, m_data);
        }
    }
    if (outcome == GraphFileOutcome::KindNotSaved)
        m_prompter.Error(Text(TextId::GraphSaveKindError));
    else if (outcome == GraphFileOutcome::KindNotLoaded)
        m_prompter.Error(Text(TextId::GraphLoadKindError));
}

bool CGraphDoc::KnowsCommand(CommandId id) const
{
    return GraphDocumentAnswers(id);
}

CommandState CGraphDoc::QueryCommand(CommandId id) const
{
    if (id == CommandId::Properties) {
        const ChartComponent* component = nullptr;
        ChartHandle chart;
        const GraphChartView* view = FirstChartView();
        // The component and handle are filled in but not used here; just the answer whether a
        // chart exists decides the state.
        return view && view->PlottedChart(component, chart) ? CommandState::Enabled : CommandState::Disabled;
    }
    return Document::QueryCommand(id);
}

void CGraphDoc::OnCommand(CommandId id)
{
    if (id == CommandId::Properties) {
        // Without a chart view the command does nothing, yet it still counts as handled and is not
        // passed to the base class.
        if (GraphChartView* view = FirstChartView())
            view->ShowChartProperties();
        return;
    }
    Document::OnCommand(id);
}
