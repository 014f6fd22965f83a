#include "graphs/GraphView.h"

#include <QAccessibleWidget>

#include "framework/PrintService.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "graphs/ChartDataDialog.h"
#include "graphs/ChartDescription.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartPage.h"
#include "graphs/ChartSettings.h"
#include "resources/CommandIds.h"

namespace {
int g_openChartCount = 0;
constexpr int FirstControlNumber = 100;

// A graph view and its chart window are charts to assistive technology, not
// empty panels.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("CGraphView") && className != QLatin1String("ChartWindow"))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? new QAccessibleWidget(widget, QAccessible::Chart) : nullptr;
}
} // namespace

CGraphView::CGraphView(CGraphDoc& document, Services services, QWidget* parent)
    : QWidget(parent), m_document(document), m_services(services)
{
    setObjectName(QStringLiteral("GraphView"));
    setFocusPolicy(Qt::StrongFocus);
    // The chart window covers the view: there is no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    static const bool chartsAccessible = (QAccessible::installFactory(ChartAccessible), true);
    (void)chartsAccessible;
    document.AddView(*this);
}

CGraphView::~CGraphView()
{
    // A view whose chart could not be created never raised the count, so it must not lower it
    // either.
    if (m_chart) {
        m_services.Charts.DestroyChart(m_chart);
        --g_openChartCount;
    }
}

int CGraphView::OpenChartCount()
{
    return g_openChartCount;
}

void CGraphView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    m_initialised = true;
    if (const std::optional<ChartObjectType> type = ChartObjectTypeOf(m_document.Data().ChartKind))
        m_chart = m_services.Charts.CreateChart(*type, true, rect(), this, FirstControlNumber + g_openChartCount);
    if (m_chart) {
        ++g_openChartCount;
        ApplyCommonSettings(m_services.Charts, m_chart);
    } else {
        m_services.Messages.Error(Text(TextId::GraphCreateFailed));
    }
    BuildChart();
    SayWhatTheChartShows();
}

void CGraphView::OnUpdate()
{
    SayWhatTheChartShows();
}

void CGraphView::SayWhatTheChartShows()
{
    const QString name = ChartAccessibleName(m_document.Data());
    const QString description = ChartDescription(m_document.Data());
    // The chart window takes the focus: a screen reader speaks it, so it
    // says the same.
    for (QWidget* widget : {static_cast<QWidget*>(this), ChartWindow()}) {
        if (!widget)
            continue;
        if (widget->accessibleName() != name)
            widget->setAccessibleName(name);
        if (widget->accessibleDescription() != description)
            widget->setAccessibleDescription(description);
    }
}

void CGraphView::BuildChart()
{
    if (!m_chart)
        return;
    // The document keeps its values: another window on it builds the same
    // chart.
    SendChartOfKind(m_services.Charts, m_chart, m_document.Data());
    // The order matters: the data is sent first, then the chart is rebuilt from it, then rendered.
    // The size 0, 0 stands for the window's own size, as after printing.
    m_services.Charts.Rebuild(m_chart);
    m_services.Charts.RenderAt(m_chart, 0, 0);
}

QWidget* CGraphView::ChartWindow() const
{
    // The chart window is the view's one child.
    return m_chart ? findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void CGraphView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizes that come before OnInitialUpdate, or after a failed creation, find no chart window
    // and change only the view.
    if (QWidget* window = ChartWindow())
        window->setGeometry(rect());
}

void CGraphView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The view takes the focus itself and passes it on, so keys reach the chart window.
    if (QWidget* window = ChartWindow())
        window->setFocus();
}

void CGraphView::CopyChart()
{
    // Without a chart the copy is skipped silently; the warning is for a copy that failed.
    if (m_chart && !m_services.Charts.CopyToClipboard(m_chart, width(), height()))
        m_services.Messages.Warning(Text(TextId::ChartCopyFailed));
}

bool CGraphView::PlottedChart(const ChartComponent*& component, ChartHandle& chart) const
{
    // The two output arguments stay untouched on false, so callers must test the result before
    // using them.
    if (!m_chart)
        return false;
    component = &m_services.Charts;
    chart = m_chart;
    return true;
}

void CGraphView::ShowChartProperties()
{
    // The chart's look is not part of the document: nothing to mark modified.
    if (m_chart)
        m_services.Charts.ShowPropertiesDialog(m_chart, 0, 0);
}

CommandState CGraphView::QueryCommand(CommandId id) const
{
    switch (id) {
    case CommandId::FilePrint:
    case CommandId::FilePrintPreview:
    case CommandId::EditCopy: return m_chart ? CommandState::Enabled : CommandState::Disabled;
    // The numbers are the document's: there even where the chart could not be drawn.
    case CommandId::ChartData:
        return IsKnownChartKind(m_document.Data().ChartKind) ? CommandState::Enabled : CommandState::Disabled;
    default: return CommandState::NotHandled;
    }
}

void CGraphView::ShowChartData()
{
    auto* dialog = new ChartDataDialog(ChartAccessibleName(m_document.Data()), ChartDataTable(m_document.Data()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CGraphView::OnCommand(CommandId id)
{
    if (id == CommandId::ChartData) {
        if (IsKnownChartKind(m_document.Data().ChartKind))
            ShowChartData();
        return;
    }
    if (!m_chart)
        return;
    ChartPage page(m_services.Charts, m_chart);
    page.SetName(m_document.GetTitle());
    switch (id) {
    // A chart is one page: no range to choose.
    case CommandId::FilePrint: m_services.Printing.Print(this, page, PrintChoices{.PageRange = false}); break;
    case CommandId::FilePrintPreview: m_services.Printing.Preview(this, page); break;
    case CommandId::EditCopy: CopyChart(); break;
    default: break;
    }
}
