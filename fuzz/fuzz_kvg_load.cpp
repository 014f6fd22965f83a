// Any bytes opened as a .kvg file: loading must fail cleanly or give a graph
// document that stores and loads back to the same bytes, and whose chart can
// be sent and drawn.
#include <cstdlib>

#include <QBuffer>
#include <QGuiApplication>

#include "FuzzTarget.h"
#include "framework/Archive.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChartSettings.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphFile.h"

namespace {
bool Load(GraphData& data, QByteArray bytes)
{
    Archive archive(bytes);
    SerializeGraph(archive, data);
    return archive.Ok();
}

QByteArray Store(GraphData data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive archive(buffer);
    SerializeGraph(archive, data);
    if (!archive.Ok())
        std::abort();
    return bytes;
}

QGuiApplication& Application()
{
    static int argc = 1;
    static char name[] = "fuzz_kvg_load";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Application();
    GraphData graph;
    if (!Load(graph, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const QByteArray stored = Store(graph);
    GraphData again;
    if (!Load(again, stored) || Store(again) != stored)
        std::abort();

    // The chart of what was loaded: sent, read back to the same file, drawn.
    const auto type = ChartObjectTypeOf(graph.ChartKind);
    if (!type)
        return 0;
    DrawingChartComponent component;
    const ChartHandle chart = component.CreateChart(*type, true, QRect(0, 0, 160, 100), nullptr, 100);
    ApplyCommonSettings(component, chart);
    SendChartOfKind(component, chart, graph);
    GraphData plotted = graph;
    if (!TakePlottedValues(component, chart, plotted) || Store(plotted) != stored)
        std::abort();
    // Drawing a hundred thousand points is the benchmark's job, not the fuzzer's.
    if (graph.ChartedCount <= 2000)
        (void)ChartImage(*component.Model(chart), QSize(160, 100));
    return 0;
}
