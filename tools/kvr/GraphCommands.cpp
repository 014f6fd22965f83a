// kvr chart and kvr render: a graph document made from a .kvr file as the
// program makes it, and a .kvg file drawn with the program's drawing chart.
#include <QBuffer>
#include <QFileInfo>

#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolDocuments.h"
#include "ToolOutput.h"
#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChartSettings.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphDoc.h"
#include "settings/SettingsCache.h"

namespace {
// The chart of `graph` as its window would hold it, built by the program's
// own settings of its kind.
bool BuildChartModel(const CGraphDoc& graph, DrawingChartComponent& component, ChartHandle& chart, QSize size)
{
    // A graph whose stored kind maps to no chart type fails here, before anything is created;
    // RunRender then reports that the chart could not be made.
    const std::optional<ChartObjectType> type = ChartObjectTypeOf(graph.Data().ChartKind);
    if (!type)
        return false;
    chart = component.CreateChart(*type, false, QRect(QPoint(0, 0), size), nullptr, 100);
    if (!chart)
        return false;
    // Settings go in first, then the graph's data, then Rebuild; RunRender takes the model only
    // after all three.
    ApplyCommonSettings(component, chart);
    SendChartOfKind(component, chart, graph.Data());
    component.Rebuild(chart);
    return true;
}

// The suffix must already be in lower case. Any suffix other than svg and pdf draws a PNG, and an
// empty array tells the caller that drawing failed.
QByteArray Drawn(const ChartModel& model, QSize size, const QString& suffix)
{
    if (suffix == QLatin1String("svg"))
        return ChartSvg(model, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool drawn = suffix == QLatin1String("pdf") ? WriteChartPdf(model, size, buffer)
                                                      : ChartImage(model, size).save(&buffer, "PNG");
    return drawn ? bytes : QByteArray();
}
} // namespace

int RunChart(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    ArgumentFileChooser chooser(request.output, prompter);
    ToolDocuments documents(environment.settings, prompter, chooser);
    // The cast gives null both when the file did not open and when it holds another kind of
    // document, such as a graph.
    auto* readings = dynamic_cast<CKvrDoc*>(documents.Manager().OpenDocumentFile(request.file));
    if (!readings)
        return ToolExit::FileFailed;
    GraphRequest graphRequest{readings, request.chartKind, true, request.byEvents};
    // There is no one to ask: a setting that asks means time ranges.
    if (!graphRequest.ByEvents.has_value() && environment.settings.GetStackedBarGroupsSetting() == 2)
        graphRequest.ByEvents = false;
    // The request has to be in place before NewDocument, whose arguments do not name the readings
    // to chart. With --by its choice stands and the setting is not looked at; without it, setting
    // 2 has become false and any other setting leaves ByEvents empty.
    documents.SetGraphRequest(graphRequest);
    Document* graph = documents.Manager().NewDocument(documents.Graphs());
    if (!graph || !documents.Manager().SaveAs(*graph))
        return ToolExit::FileFailed;
    return WriteStandardOutput(graph->GetPathName().toLocal8Bit() + '\n', prompter) ? ToolExit::Done
                                                                                    : ToolExit::FileFailed;
}

int RunRender(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    // Rendering saves no document, so the chooser gets no name; request.output is used directly
    // below.
    ArgumentFileChooser chooser(QString(), prompter);
    ToolDocuments documents(environment.settings, prompter, chooser);
    const auto* graph = dynamic_cast<const CGraphDoc*>(documents.Manager().OpenDocumentFile(request.file));
    if (!graph)
        return ToolExit::FileFailed;
    // The model is looked up through the component by the chart's handle, so the component has to
    // live until the picture is drawn.
    DrawingChartComponent component;
    ChartHandle chart;
    if (!BuildChartModel(*graph, component, chart, request.size)) {
        prompter.Error(Text(TextId::GraphCreateFailed));
        return ToolExit::FileFailed;
    }
    const QByteArray bytes =
        Drawn(*component.Model(chart), request.size, QFileInfo(request.output).suffix().toLower());
    if (bytes.isEmpty()) {
        prompter.Warning(QStringLiteral("The chart could not be drawn at %1x%2.")
                             .arg(request.size.width())
                             .arg(request.size.height()));
        return ToolExit::FileFailed;
    }
    QString reason;
    // The output is touched only once the picture is complete in memory, so a graph that cannot be
    // read or drawn leaves an existing file alone.
    if (!WriteWholeFile(request.output, bytes, reason)) {
        prompter.Warning(QStringLiteral("Could not write the picture."), request.output + QStringLiteral(": ") + reason);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}
