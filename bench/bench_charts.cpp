// Drawing charts of many points: the main chart and the XY chart of 100,000
// points against a plain antialiased polyline of the same points on the same
// image, and a meter's worth (999 points). Each as the median ratio of
// interleaved runs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BenchTiming.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChartSettings.h"
#include "graphs/DrawingChart.h"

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
