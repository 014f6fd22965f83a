// Charts of many readings. Making them: what `kvr chart` does with a file of
// 1,000,000 readings against reading that file into memory, and each kind's
// values from an open document against one plain pass over its readings into
// the same buckets. Drawing them: the main chart and the XY chart of 100,000
// points against a plain antialiased polyline of the same points on the same
// image, and a meter's worth (999 points). Each as the median ratio of
// interleaved runs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BenchReadings.h"
#include "BenchTiming.h"
#include "framework/DocumentFile.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChartSettings.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphCreation.h"
#include "graphs/GraphDoc.h"

namespace {
constexpr QSize ImageSize(1600, 1000);

enum class Shape { Noise, Walk };

// Readings of 40 to 439 mg/dL: each drawn afresh (noise), or each within 10
// of the one before (a walk, as real readings drift through a day).
GraphData Readings(int32_t kind, uint32_t count, Shape shape = Shape::Noise)
{
    std::mt19937 random(11);
    GraphData data;
    data.ChartKind = kind;
    data.ChartedCount = count;
    data.TargetLow = 80;
    data.TargetHigh = 120;
    data.LastName = QStringLiteral("Bench");
    data.FirstName = QStringLiteral("Mark");
    data.SerialNumber = QStringLiteral("123456789");
    data.ShownUnit = 1;
    data.ShownDateOrder = 1;
    data.FirstDate = 19990101;
    data.LastDate = 20261231;
    float value = 120.0f;
    for (uint32_t i = 0; i < count; ++i) {
        value = shape == Shape::Noise ? float(40 + random() % 400)
                                      : std::clamp(value + float(int(random() % 21) - 10), 40.0f, 439.0f);
        data.YValues.push_back(value);
        data.XValues.push_back(float(random() % 24) + float(random() % 60) / 60.0f);
    }
    return data;
}

ChartHandle Build(DrawingChartComponent& component, const GraphData& data)
{
    const ChartHandle chart =
        component.CreateChart(*ChartObjectTypeOf(data.ChartKind), true, QRect(QPoint(), ImageSize), nullptr, 100);
    ApplyCommonSettings(component, chart);
    SendChartOfKind(component, chart, data);
    component.Rebuild(chart);
    return chart;
}

// The same points mapped plainly onto the image, in point order.
std::vector<QPointF> PlainPoints(const GraphData& data, bool xy)
{
    std::vector<QPointF> points;
    for (size_t i = 0; i < data.YValues.size(); ++i) {
        const double x = xy ? data.XValues[i] / 24.0 : double(i) / data.YValues.size();
        points.emplace_back(x * ImageSize.width(), ImageSize.height() * (1.0 - data.YValues[i] / 450.0));
    }
    return points;
}

void Polyline(QImage& image, const std::vector<QPointF>& points)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawPolyline(points.data(), int(points.size()));
}

constexpr uint32_t ManyReadings = 1000000;

// A reading as the file's record holds it.
struct PlainRecord {
    uint8_t dayOfWeek;
    int32_t date;
    int32_t time;
    uint32_t value;
    uint8_t event;
};

// The plainest load: the file's bytes into memory, its records (14 bytes
// each, after the head) into a vector, nothing checked.
std::vector<PlainRecord> ReadIntoVector(const QByteArray& path, uint32_t count)
{
    std::vector<char> bytes;
    if (std::FILE* in = std::fopen(path.constData(), "rb")) {
        std::fseek(in, 0, SEEK_END);
        bytes.resize(size_t(std::ftell(in)));
        std::fseek(in, 0, SEEK_SET);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    constexpr size_t RecordSize = 14;
    std::vector<PlainRecord> records;
    if (bytes.size() < size_t(count) * RecordSize)
        return records;
    records.reserve(count);
    const char* at = bytes.data() + bytes.size() - size_t(count) * RecordSize;
    for (uint32_t i = 0; i < count; ++i, at += RecordSize) {
        PlainRecord r;
        r.dayOfWeek = uint8_t(at[0]);
        std::memcpy(&r.date, at + 1, 4);
        std::memcpy(&r.time, at + 5, 4);
        std::memcpy(&r.value, at + 9, 4);
        r.event = uint8_t(at[13]);
        records.push_back(r);
    }
    return records;
}

// The plainest pass that gives a kind's values: every reading once, newest
// last where the chart runs oldest first, its value (mg/dL in, mg/dL shown;
// a stored 0 as the meter's limit) into the kind's buckets, and the first
// and last dates that every chart shows.
struct PlainBuckets {
    std::vector<float> x;
    std::vector<float> y;
    std::array<float, 16 * 5> sums{};
    std::array<uint32_t, 16 * 5> counts{};
    int32_t first = GraphData::NoFirstDate;
    int32_t last = 0;
};

float PlainValue(uint32_t stored)
{
    return stored == 0 ? 600.0f : float(stored);
}

size_t PlainRange(const ChartShaping& shaping, int32_t time)
{
    size_t k = 0;
    while (k < 4 && !(shaping.TimeRanges[k].Start <= time && time <= shaping.TimeRanges[k].End))
        ++k;
    return k;
}

void PlainPass(int32_t kind, const CKvrDoc& doc, const ChartShaping& shaping, PlainBuckets& out)
{
    const uint32_t n = doc.GetReadingCount();
    out = PlainBuckets();
    const auto widen = [&out](int32_t date) {
        out.first = std::min(out.first, date);
        out.last = std::max(out.last, date);
    };
    switch (kind) {
    case ChartKind::Main:
    case ChartKind::XYScatter:
        out.y.reserve(n);
        if (kind == ChartKind::XYScatter)
            out.x.reserve(n);
        for (uint32_t k = 0; k < n; ++k) {
            const ReadingIndex r = n - 1 - k;
            widen(doc.GetDate(r));
            out.y.push_back(PlainValue(doc.GetValue(r)));
            if (kind == ChartKind::XYScatter)
                out.x.push_back(float(doc.GetTime(r) / 100) + float(doc.GetTime(r) % 100) / 60.0f);
        }
        break;
    case ChartKind::Target:
        for (uint32_t r = 0; r < n; ++r) {
            widen(doc.GetDate(r));
            const uint32_t v = doc.GetValue(r);
            ++out.counts[v == 0 || v > 120 ? 2 : v < 80 ? 0 : 1];
        }
        break;
    case ChartKind::DayOfWeek:
        for (uint32_t r = 0; r < n; ++r) {
            widen(doc.GetDate(r));
            out.sums[doc.GetDayOfWeek(r)] += PlainValue(doc.GetValue(r));
            ++out.counts[doc.GetDayOfWeek(r)];
        }
        break;
    case ChartKind::TimeRange:
        for (uint32_t r = 0; r < n; ++r) {
            widen(doc.GetDate(r));
            const size_t range = PlainRange(shaping, doc.GetTime(r));
            out.sums[range] += PlainValue(doc.GetValue(r));
            ++out.counts[range];
        }
        break;
    default:
        for (uint32_t r = 0; r < n; ++r) {
            widen(doc.GetDate(r));
            const uint32_t v = doc.GetValue(r);
            size_t band = 0;
            while (band < 4 && !(v != 0 && shaping.GlucoseRanges[band].Low <= int32_t(v) &&
                                 int32_t(v) <= shaping.GlucoseRanges[band].High))
                ++band;
            ++out.counts[band * 16 + PlainRange(shaping, doc.GetTime(r))];
        }
        break;
    }
}

// Making charts of many readings: `kvr chart` in the process (open the file,
// make the graph document, save it), and each kind's values alone.
void MakingCharts()
{
    bench::FilledDocument filled(ManyReadings);
    const QString readingsFile = filled.dir.filePath(QStringLiteral("readings.kvr"));
    const QString graphFile = filled.dir.filePath(QStringLiteral("chart.kvg"));
    if (!SaveDocumentFile(filled.doc, readingsFile).Ok()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(readingsFile));
        return;
    }
    const QByteArray readingsPath = readingsFile.toLocal8Bit();
    std::printf("%u readings, %lld bytes\n", unsigned(filled.doc.GetReadingCount()),
                static_cast<long long>(QFile(readingsFile).size()));

    std::vector<PlainRecord> records;
    const auto readFile = [&] { records = ReadIntoVector(readingsPath, ManyReadings); };
    const auto kvrChart = [&] {
        CKvrDoc opened(filled.settings, filled.prompter);
        LoadDocumentFile(opened, readingsFile);
        CGraphDoc graph(filled.prompter, [&] {
            return GraphRequest{.Readings = &opened, .Kind = ChartKind::Main, .AllReadings = true, .ByEvents = false};
        });
        if (graph.OnNewDocument())
            SaveDocumentFile(graph, graphFile);
    };
    bench::Report("kvr chart main, 1,000,000 readings", "read the file's records into a vector",
                  bench::Measure({}, kvrChart, {}, readFile), 3.0);

    const ChartShaping shaping = ReadChartShaping(filled.store, GlucoseUnit::MgdL, false, false);
    struct Kind {
        const char* name;
        int32_t kind;
    };
    for (const Kind& k :
         {Kind{"main chart data, 1,000,000", ChartKind::Main}, Kind{"target chart data, 1,000,000", ChartKind::Target},
          Kind{"day-of-week chart data, 1,000,000", ChartKind::DayOfWeek},
          Kind{"time-range chart data, 1,000,000", ChartKind::TimeRange},
          Kind{"xy chart data, 1,000,000", ChartKind::XYScatter},
          Kind{"stacked chart data, 1,000,000", ChartKind::StackedBar}}) {
        std::unique_ptr<CGraphDoc> graph;
        PlainBuckets buckets;
        const auto make = [&] {
            graph = std::make_unique<CGraphDoc>(filled.prompter, [&] {
                return GraphRequest{.Readings = &filled.doc, .Kind = k.kind, .AllReadings = true, .ByEvents = false};
            });
            graph->OnNewDocument();
        };
        bench::Report(k.name, "one plain pass into buckets",
                      bench::Measure({}, make, {}, [&] { PlainPass(k.kind, filled.doc, shaping, buckets); }), 3.0);
    }
}

// Where to leave a picture of each chart (--save DIR), to look at.
QString SaveFolder;

void Compare(const char* step, const GraphData& data, bool xy, double goal)
{
    DrawingChartComponent component;
    const ChartHandle chart = Build(component, data);
    const ChartModel& model = *component.Model(chart);
    if (!SaveFolder.isEmpty())
        ChartImage(model, ImageSize).save(SaveFolder + QLatin1Char('/') + QString::fromUtf8(step).replace(' ', '-') + ".png");
    const std::vector<QPointF> points = PlainPoints(data, xy);
    QImage image(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const bench::Sample sample = bench::Measure(
        nullptr, [&] { (void)ChartImage(model, ImageSize); }, nullptr, [&] { Polyline(image, points); });
    bench::Report(step, "antialiased polyline, same points", sample, goal);
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--save")
        SaveFolder = QString::fromLocal8Bit(argv[2]);
    MakingCharts();
    // --making: the making of charts alone (to profile it).
    if (argc == 2 && QByteArray(argv[1]) == "--making")
        return 0;
    std::printf("charts drawn at %dx%d\n", ImageSize.width(), ImageSize.height());

    Compare("main chart, 100,000 points", Readings(5, 100000), false, 3.0);
    Compare("main chart, 100,000 drifting points", Readings(5, 100000, Shape::Walk), false, 3.0);
    Compare("XY chart, 100,000 points", Readings(9, 100000), true, 3.0);
    Compare("XY chart, 100,000 drifting points", Readings(9, 100000, Shape::Walk), true, 3.0);
    Compare("main chart, 999 points", Readings(5, 999), false, 0.0);

    // The picture path the print takes: RenderAt at the page's size, then
    // played into the device.
    DrawingChartComponent component;
    const ChartHandle chart = Build(component, Readings(5, 100000));
    QImage page(ImageSize, QImage::Format_ARGB32_Premultiplied);
    const bench::Sample printed = bench::Measure(
        nullptr,
        [&] {
            component.RenderAt(chart, ImageSize.width(), ImageSize.height());
            QPainter painter(&page);
            painter.drawPicture(0, 0, component.GetPicture(chart));
        },
        nullptr, [&] { (void)ChartImage(*component.Model(chart), ImageSize); });
    bench::Report("main 100,000: RenderAt + play picture", "main 100,000 into an image", printed);

    // A meter holds at most 999 readings: its chart has to draw within a frame.
    DrawingChartComponent meter;
    const ChartHandle small = Build(meter, Readings(5, 999));
    std::vector<double> times;
    for (int i = 0; i < bench::DefaultRuns; ++i)
        times.push_back(bench::TimeMs(nullptr, [&] { (void)ChartImage(*meter.Model(small), ImageSize); }));
    const double median = bench::Median(times);
    std::printf("main chart of 999 points: %.2f ms median of %d runs (goal < 16 ms: %s)\n", median,
                bench::DefaultRuns, median < 16.0 ? "met" : "NOT MET");
    return 0;
}
