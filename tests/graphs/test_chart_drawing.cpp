// The drawing chart: where values land on the device, that each kind shows
// its data, that hostile values draw without harm, and the pieces behind it
// (axis ticks, the reduction of dense lines).
#include <cmath>

#include <QBuffer>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "graphs/ChartKind.h"
#include "graphs/ChartOutput.h"
#include "graphs/ChartPainter.h"
#include "graphs/ChartProperties.h"
#include "graphs/ChartScheme.h"
#include "graphs/ChartSettings.h"
#include "graphs/DrawingChart.h"
#include "graphs/GraphCreation.h"
#include "graphs/GraphFixtures.h"
#include "graphs/RecordingPaintDevice.h"
#include "graphs/SeriesReduction.h"
#include "resources/Contrast.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
// The one size used for images, pictures and PDF pages, so that pixel positions from the three can
// be compared directly.
constexpr QSize ChartSize(800, 500);

// Repeatable values without a random source: 60, 97, 134, 171, then 68, because 4 * 37 = 148 wraps
// to 8. As 37 and 140 share no factor, 140 readings pass before a value comes back. Forty readings
// reach 198, at index 34.
GraphData MainChart(uint32_t count)
{
    GraphData data = FixtureHead(5, count);
    for (uint32_t i = 0; i < count; ++i)
        data.YValues.push_back(float(60 + (i * 37) % 140)); // 60 to 199 mg/dL
    return data;
}

// The chart as the view builds it.
ChartHandle Build(DrawingChartComponent& component, const GraphData& data)
{
    // The kind must be one that has an object type, because the result is dereferenced unchecked.
    const ChartHandle chart =
        component.CreateChart(*ChartObjectTypeOf(data.ChartKind), true, QRect(QPoint(), ChartSize), nullptr, 100);
    ApplyCommonSettings(component, chart);
    SendChartOfKind(component, chart, data);
    component.Rebuild(chart);
    // A test that wants a picture of a certain size calls RenderAt again with that size before it
    // asks for the picture.
    component.RenderAt(chart, 0, 0);
    return chart;
}

// All three channels must be low, so pure red or blue lines do not count as dark, nor does a light
// grey.
bool IsDark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// Leaves room for smoothed edges: blue mixed with 40% white is (102, 102, 255) and counts, while
// an even mix of (128, 128, 255) does not.
bool IsBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 120 && qGreen(c) < 120;
}

// Rows where a dark line crosses most of the middle of the image: the top
// and bottom of the plot's frame, each taken as the centre of its rows.
std::vector<double> FrameRows(const QImage& image)
{
    std::vector<double> rows;
    int runStart = -1;
    // Runs one row past the image, where nothing counts as a line, so that a run touching the last
    // row is still closed and recorded.
    for (int y = 0; y <= image.height(); ++y) {
        int dark = 0;
        // Only the middle third is looked at, which keeps most texts and the frame's sides out.
        // For 800 pixels that is 266 to 532, and a line needs more than 240 dark ones of the 267.
        const int from = image.width() / 3, to = 2 * image.width() / 3;
        if (y < image.height())
            for (int x = from; x < to; ++x)
                dark += IsDark(image.pixel(x, y));
        const bool line = y < image.height() && dark > (to - from) * 9 / 10;
        if (line && runStart < 0)
            runStart = y;
        if (!line && runStart >= 0) {
            // Here y is the first row after the run: a line on rows 40 and 41 ends at y = 42 and
            // gives (40 + 42 - 1) / 2 = 40.5.
            rows.push_back((runStart + y - 1) / 2.0);
            runStart = -1;
        }
    }
    return rows;
}

// The share of columns from left up to, but not including, right that have a blue pixel within one
// row of `row`. That row of slack takes up rounding. The row needs a neighbour on both sides
// inside the image, and right must be greater than left, or the division has no columns.
double BlueShare(const QImage& image, int row, int left, int right)
{
    int blue = 0;
    for (int x = left; x < right; ++x)
        for (int y = row - 1; y <= row + 1; ++y)
            if (IsBlue(image.pixel(x, y))) {
                ++blue;
                // One hit is enough for a column; without the break a line three rows thick would
                // count three times and push the share above 1.
                break;
            }
    return double(blue) / (right - left);
}

// Wants exact equality, so pixels blended at smoothed edges are not counted; that is why the
// callers ask for a small number of pixels and not for a full area.
int CountColour(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

// A chart of `kind` from four readings as a .kvr gives them, the second with
// `value`; a .kvg may hold any float instead, put in after the computation
// where the file keeps it (`kvgValue`, when not null).
GraphData AbsurdChart(int32_t kind, uint32_t value, const float* kvgValue)
{
    GraphData data = FixtureHead(kind, 4);
    // The value is also both ends of the target, so the reference lines are as far out as the
    // reading itself.
    data.TargetLow = value;
    data.TargetHigh = value;
    const std::vector<ChartReading> readings{{1, 19990401, 700, 100, 0, false},
                                             {2, 19990402, 1200, value, 1, false},
                                             {3, 19990403, 1700, 120, 2, false},
                                             {4, 19990404, 2000, 90, 3, false}};
    ChartShaping shaping;
    shaping.TimeRanges = DefaultTimeRanges;
    shaping.GlucoseRanges = DefaultMgdlBands;
    BuildChartData(data, readings, shaping);
    // Must come after BuildChartData, which fills these arrays from the readings. The size checks
    // are there because a kind may leave either array empty.
    if (kvgValue) {
        if (data.YValues.size() > 1)
            data.YValues[1] = *kvgValue;
        if (data.XValues.size() > 1)
            data.XValues[1] = *kvgValue;
        data.TargetCounts[1] = *kvgValue;
    }
    return data;
}

// Lines are boxes of no width or height, which QRectF::contains refuses.
bool Inside(const QRectF& bounds, const QRectF& box)
{
    return box.left() >= bounds.left() && box.right() <= bounds.right() && box.top() >= bounds.top() &&
           box.bottom() <= bounds.bottom();
}

// Two blanks of a text's font, about: what keeps two labels from reading as one.
double Gap(const DrawnText& text)
{
    return 0.5 * text.FontPixels;
}

void AddAbsurdRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("inKvg");
    QTest::addColumn<float>("kvgValue");
    const std::pair<const char*, uint32_t> kvr[] = {
        {"0xFFFFFFFF", 0xFFFFFFFFu}, {"2^31", 0x80000000u}, {"1e8", 100000000u}, {"0", 0u}};
    const std::pair<const char*, float> kvg[] = {{"3.4e38", 3.4e38f},    {"-3.4e38", -3.4e38f},
                                                 {"NaN", std::nanf("")}, {"inf", INFINITY},
                                                 {"-inf", -INFINITY},    {"0xFFFFFFFF", 4294967295.0f}};
    // Six kinds with four whole-number and six float values make 60 rows. The float rows pass an
    // ordinary 100 as the reading, so that only the float put in afterwards is out of range.
    for (const int kind : {5, 6, 7, 8, 9, 10}) {
        for (const auto& [name, value] : kvr)
            QTest::addRow("kind %d, .kvr %s", kind, name) << kind << uint(value) << false << 0.0f;
        for (const auto& [name, value] : kvg)
            QTest::addRow("kind %d, .kvg %s", kind, name) << kind << 100u << true << value;
    }
}

QImage Played(const QPicture& picture, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PlayChartPicture(painter, picture, QRectF(QPointF(), size));
    // The painter is ended before the image is returned, so that all drawing is finished and
    // nothing still paints on it.
    painter.end();
    return image;
}

// Writes the chart as a PDF and has pdftoppm turn it back into pixels. Each failure, a missing
// tool included, ends in a null image, which the caller notices when it compares the size.
QImage PdfRaster(const ChartModel& model, QTemporaryDir& dir)
{
    QFile pdf(dir.filePath(QStringLiteral("chart.pdf")));
    if (!pdf.open(QIODevice::WriteOnly) || !WriteChartPdf(model, ChartSize, pdf))
        return {};
    // Closing writes out what is still buffered; the other process would otherwise read an
    // incomplete file.
    pdf.close();
    // The page is the chart's size at 96 pixels an inch.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf.fileName(),
                                                   dir.filePath(QStringLiteral("chart"))});
    return QImage(dir.filePath(QStringLiteral("chart.png"))).convertToFormat(QImage::Format_RGB32);
}
} // namespace

// Needs pdftoppm and pdftotext on the path for the PDF cases. The model that a component returns
// is held by reference in these tests, so the component has to outlive each use of it.
class TestChartDrawing : public QObject
{
    Q_OBJECT

private slots:
    // The target band's lines sit on the rows of 80 and 120 mg/dL, worked
    // out from the frame found in the pixels and the axis's two ends.
    void referenceLinesSitOnTheirValues_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("image") << "image";
        QTest::newRow("picture") << "picture";
        QTest::newRow("pdf") << "pdf";
    }
    void referenceLinesSitOnTheirValues()
    {
        QFETCH(QString, device);
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, MainChart(40));
        const ChartModel& model = *component.Model(chart);
        QTemporaryDir dir;
        QImage image;
        QSizeF area = ChartSize;
        if (device == "image") {
            image = ChartImage(model, ChartSize);
        } else if (device == "picture") {
            component.RenderAt(chart, ChartSize.width(), ChartSize.height());
            image = Played(component.GetPicture(chart), ChartSize);
        } else {
            image = PdfRaster(model, dir);
            // 1200 / 96 is 12.5, so the layout is worked out for 10000 by 6250. It must be given
            // the same area as the drawing, since the number of ticks, and with it the end of the
            // axis, can depend on the size.
            area = QSizeF(ChartSize) * (1200.0 / 96.0); // the PDF writer's own pixels
        }
        QCOMPARE(image.size(), ChartSize);

        const ChartAxis axis = LayoutChart(model, QRectF(QPointF(), area)).YAxis;
        QCOMPARE(axis.Minimum, 0.0); // the common settings start the value axis at 0
        QVERIFY(axis.Maximum >= 199.0);

        const std::vector<double> frame = FrameRows(image);
        QVERIFY2(frame.size() == 2, qPrintable(QStringLiteral("%1 frame rows").arg(frame.size())));
        const double top = frame[0], bottom = frame[1];
        // Pixel rows grow downwards while values grow upwards, hence the subtraction from the
        // bottom. With an axis of 0 to 200 and a frame from row 50 to row 450, 80 lands on 450 -
        // 0.4 * 400 = 290 and 120 on 210.
        auto rowOf = [&](double value) {
            return int(std::lround(bottom - (value - axis.Minimum) / (axis.Maximum - axis.Minimum) * (bottom - top)));
        };
        const int left = image.width() / 4, right = 3 * image.width() / 4;
        // The middle half of the image is 400 columns, so more than 160 of them must show blue.
        // The two checks after these look where no line belongs, which catches a filled band or a
        // line that is too thick.
        QVERIFY2(BlueShare(image, rowOf(80), left, right) > 0.4, "no line at 80 mg/dL");
        QVERIFY2(BlueShare(image, rowOf(120), left, right) > 0.4, "no line at 120 mg/dL");
        QVERIFY2(BlueShare(image, rowOf(100), left, right) < 0.05, "a line between the boundaries");
        QVERIFY2(BlueShare(image, rowOf(80) + 5, left, right) < 0.05, "the 80 line is thicker than meant");
    }

    // Each kind shows its data in its colours: the line, the pie's three
    // slices, the bars, the XY points and the stacked bands with a legend.
    void eachKindShowsItsData_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), magenta(255, 0, 255),
            darkGreen(0, 128, 0), white(Qt::white), desk(192, 192, 192);
        // Colours too faint for their background are drawn darker.
        QTest::newRow("main") << "main-4.kvg" << QList<QColor>{red, blue};
        // The slices lie on the grey desk and the stacked bands on white, so each colour is
        // adjusted against its own background. Red has a contrast of about 4 to 1 on white and
        // stays as it is, but only about 2.2 to 1 on the desk's grey, where it is darkened.
        QTest::newRow("target") << "target.kvg"
                                << QList<QColor>{blue, ReadableMarkColour(green, desk), ReadableMarkColour(red, desk)};
        QTest::newRow("day of week") << "day-of-week.kvg" << QList<QColor>{red};
        QTest::newRow("time range") << "time-range.kvg" << QList<QColor>{red};
        QTest::newRow("xy") << "xy-3.kvg" << QList<QColor>{red, darkGreen};
        QTest::newRow("stacked") << "stacked-ranges-5.kvg"
                                 << QList<QColor>{red, ReadableMarkColour(green, white),
                                                  ReadableMarkColour(yellow, white), blue, magenta};
    }
    void eachKindShowsItsData()
    {
        QFETCH(QString, file);
        QFETCH(QList<QColor>, colours);
        // Goes through the file's bytes and not the fixture's data directly, so reading the format
        // is part of what is tested; a failed load stops here and not at a missing colour.
        const GraphLoad load = LoadGraph(FixtureBytes(file));
        QCOMPARE(load.Status, Archive::Status::Ok);
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, load.Data);
        const QImage image = ChartImage(*component.Model(chart), ChartSize);
        for (const QColor& colour : colours)
            QVERIFY2(CountColour(image, colour) > 20, qPrintable(colour.name()));
        // The corner lies outside the plot and its labels, so the background alone decides its
        // colour.
        QCOMPARE(image.pixelColor(1, 1), QColor(192, 192, 192)); // the desk colour of the common settings
    }

    // Every series and reference line colour keeps 3:1 against what it is
    // drawn on, in light, dark and high-contrast palettes; on paper and a
    // light palette the chart's own colours stay where they already do.
    void coloursKeepTheirContrast_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("light");
        const auto palette = [](QColor window, QColor base, QColor text) {
            // The constructor takes its colours by position: window text, button, light, dark,
            // mid, text, bright text, base and window. Swapping two of them still compiles.
            QPalette p(text, window, window.lighter(), window.darker(), window.darker(150), text, text, base, window);
            return p;
        };
        const std::pair<const char*, std::pair<QPalette, bool>> palettes[] = {
            {"light", {palette(QColor(239, 239, 239), Qt::white, Qt::black), true}},
            {"dark", {palette(QColor(53, 53, 53), QColor(42, 42, 42), Qt::white), false}},
            {"breeze dark", {palette(QColor(49, 54, 59), QColor(35, 38, 41), QColor(252, 252, 252)), false}},
            {"high contrast", {palette(Qt::black, Qt::black, Qt::white), false}},
            {"high contrast light", {palette(Qt::white, Qt::white, Qt::black), true}},
        };
        // Five palettes with six files make 30 rows; the flag says whether the palette counts as
        // light, which the high-contrast light one does too.
        for (const auto& [name, p] : palettes)
            for (const char* file :
                 {"main-4.kvg", "target.kvg", "day-of-week.kvg", "time-range.kvg", "xy-3.kvg", "stacked-events-16.kvg"})
                QTest::addRow("%s, %s", name, file) << file << p.first << p.second;
    }
    void coloursKeepTheirContrast()
    {
        QFETCH(QString, file);
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, LoadGraph(FixtureBytes(file)).Data);
        const ChartModel& model = *component.Model(chart);
        const ChartScheme scheme = ScreenScheme(palette);
        const auto rgb = [](QColor c) { return Rgb{uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue())}; };
        const std::vector<DrawnColour> colours = DrawnColours(model, scheme);
        // An empty list would let the loop below pass without checking anything, and front()
        // further down needs at least one entry.
        QVERIFY(!colours.empty());
        for (const DrawnColour& c : colours) {
            const double ratio = ContrastRatio(rgb(c.Drawn), rgb(c.Background));
            QVERIFY2(ratio >= GraphicContrast,
                     qPrintable(c.Wanted.name() + " as " + c.Drawn.name() + " on " + c.Background.name()));
            // On a light palette a colour that already has enough contrast must come through
            // unchanged; on a dark one it is only held to the ratio.
            if (light && ContrastRatio(rgb(c.Wanted), rgb(c.Background)) >= GraphicContrast)
                QCOMPARE(c.Drawn, c.Wanted);
        }
        // A light palette keeps the chart's own grey desk and white plot, whatever its window
        // colour is; a dark one takes both from the palette.
        QCOMPARE(DeskColourOf(model, scheme), light ? QColor(192, 192, 192) : palette.color(QPalette::Window));
        QCOMPARE(scheme.Plot, light ? QColor(Qt::white) : palette.color(QPalette::Base));

        // The drawing uses them: the first series colour shows.
        QImage image(ChartSize, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintChart(model, painter, QRectF(QPointF(), QSizeF(ChartSize)), scheme);
        }
        QVERIFY2(CountColour(image, colours.front().Drawn) > 20, qPrintable(colours.front().Drawn.name()));
        QCOMPARE(image.pixelColor(1, 1), DeskColourOf(model, scheme));
    }

    // Values only a damaged file holds draw without harm (the sanitizers
    // watch this one).
    void hostileValuesDraw_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("count");
        QTest::addColumn<std::vector<float>>("values");
        const float nan = std::nanf(""), inf = INFINITY;
        // Both infinities, not-a-number, values near the float limit, whose difference no longer
        // fits a float, and one so small that dividing by it explodes.
        const std::vector<float> hostile{nan, inf, -inf, 3e38f, -3e38f, 0.0f, 1e-30f};
        for (const int kind : {0, 5, 7, 8, 9, 10}) {
            QTest::addRow("kind %d hostile", kind) << kind << uint(hostile.size()) << hostile;
            QTest::addRow("kind %d no values", kind) << kind << 0u << std::vector<float>{};
            // The head promises 50 readings while the arrays hold two, so the drawing must go by
            // the length of the arrays and not by the count.
            QTest::addRow("kind %d count above values", kind) << kind << 50u << std::vector<float>{1, 2};
            // Equal values give a range of zero, which would be a division by zero if the axis
            // were not widened.
            QTest::addRow("kind %d all equal", kind) << kind << 3u << std::vector<float>{7, 7, 7};
        }
    }
    void hostileValuesDraw()
    {
        QFETCH(int, kind);
        QFETCH(uint, count);
        QFETCH(std::vector<float>, values);
        GraphData data = FixtureHead(kind, count);
        data.YValues = values;
        data.XValues = values;
        data.GroupCount = 5;
        data.TargetLow = 0xFFFFFFFFu;
        // One pixel, and a strip 30 wide and 4000 high, leave no room for margins and labels, so
        // the plot's computed width or height may come out at zero or less.
        for (const QSize size : {ChartSize, QSize(1, 1), QSize(30, 4000)}) {
            DrawingChartComponent component;
            const ChartHandle chart = Build(component, data);
            QCOMPARE(ChartImage(*component.Model(chart), size).size(), size);
        }
    }

    // A value far beyond the meter's range is drawn at the edge: the axis,
    // its ticks and their texts, the grid and the shapes stay those of a
    // chart of ordinary values, whatever a damaged file holds.
    void absurdValuesTakeWorkBoundedByTheDrawing_data() { AddAbsurdRows(); }
    void absurdValuesTakeWorkBoundedByTheDrawing()
    {
        QFETCH(int, kind);
        QFETCH(uint, value);
        QFETCH(bool, inKvg);
        QFETCH(float, kvgValue);
        const GraphData data = AbsurdChart(kind, value, inKvg ? &kvgValue : nullptr);
        DrawingChartComponent component;
        const ChartModel& model = *component.Model(Build(component, data));
        const QRectF area(QPointF(), ChartSize);
        const ChartLayout layout = LayoutChart(model, area);

        for (const ChartAxis& axis : {layout.YAxis, layout.XAxis}) {
            if (layout.IsPie || (&axis == &layout.XAxis && !layout.IsXY))
                continue;
            // The count is checked before the ticks are walked, so a runaway axis fails at once
            // and does not keep the loop busy.
            QVERIFY2(axis.TickCount() >= 2 && axis.TickCount() <= 30, qPrintable(QString::number(axis.TickCount())));
            for (int i = 0; i < axis.TickCount(); ++i)
                QVERIFY2(axis.TickText(axis.Tick(i)).size() <= 10, qPrintable(axis.TickText(axis.Tick(i))));
        }
        // The plot keeps most of the chart: no label takes half the width.
        if (layout.IsPie) {
            // A pie is round, so its width is measured against the chart's height: at least 250
            // here. The other kinds must keep 600 of the 800 pixels.
            QVERIFY(layout.Plot.width() >= 0.5 * area.height());
        } else {
            QVERIFY2(layout.Plot.width() >= 0.75 * area.width(), qPrintable(QString::number(layout.Plot.width())));
            QVERIFY(layout.YAxis.Minimum >= -ChartValueLimit && layout.YAxis.Maximum <= ChartValueLimit);
        }

        RecordingPaintDevice device(ChartSize);
        QPainter painter(&device);
        PaintChart(model, painter, area);
        painter.end();
        const RecordingPaintEngine& drawn = device.Engine();
        // The limits are fixed numbers and do not depend on the value, so work that grows with the
        // value shows up as too many shapes or texts.
        QVERIFY2(drawn.shapes <= 300, qPrintable(QString::number(drawn.shapes)));
        QVERIFY2(drawn.texts.size() <= 60, qPrintable(QString::number(drawn.texts.size())));
        // One pixel of slack on each side for rounding at the edge.
        const QRectF bounds = area.adjusted(-1, -1, 1, 1);
        for (const QRectF& box : drawn.boxes)
            QVERIFY2(
                Inside(bounds, box),
                qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        for (const DrawnText& text : drawn.texts)
            QVERIFY2(Inside(bounds, text.Box), qPrintable(text.Text));
        // Markers of the values stay on the plot, the absurd one at its edge.
        const QRectF plot = layout.Plot.adjusted(-1, -1, 1, 1);
        for (const QRectF& marker : drawn.ellipses)
            QVERIFY(plot.contains(marker.center()));
    }

    // The ends of a fixed x axis, whatever they are sent, give ticks counted
    // by the drawing: ends closer than their own precision once stepped the
    // small ticks forever.
    void fixedXAxisEndsGiveBoundedTicks_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // Neighbouring doubles near 1e20 are 16384 apart, so adding a step of 1 gives the same
        // number again and a loop that waits to pass the maximum never ends.
        QTest::newRow("beyond the precision of a step") << 1e20 << 1e20;
        QTest::newRow("the float range") << -3.4e38 << 3.4e38;
        QTest::newRow("not a number") << double(NAN) << double(NAN);
        QTest::newRow("infinite") << -double(INFINITY) << double(INFINITY);
    }
    void fixedXAxisEndsGiveBoundedTicks()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        const GraphLoad load = LoadGraph(FixtureBytes(QStringLiteral("xy-3.kvg")));
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, load.Data);
        // Sent after Build, so that these ends are the last ones the chart receives before it is
        // painted.
        component.SetBlock(chart, ChartProperty::XMinimum, std::span<const double>(&minimum, 1));
        component.SetBlock(chart, ChartProperty::XMaximum, std::span<const double>(&maximum, 1));
        RecordingPaintDevice device(ChartSize);
        QPainter painter(&device);
        PaintChart(*component.Model(chart), painter, QRectF(QPointF(), ChartSize));
        painter.end();
        // Reaching this line at all shows that the ticks came to an end; the limit then catches a
        // count that is finite but far too large.
        QVERIFY2(device.Engine().shapes <= 300, qPrintable(QString::number(device.Engine().shapes)));
    }

    // The worst of them drawn in a child process that cannot take more than
    // a little memory beyond what it holds already: nothing is allocated in
    // proportion to a value.
    void absurdValuesDrawInLittleMemory()
    {
#if !defined(Q_OS_UNIX) || defined(__SANITIZE_ADDRESS__)
        QSKIP("needs fork and an address-space limit (the sanitizers reserve terabytes)");
#else
        std::vector<GraphData> charts;
        const float worst[] = {3.4e38f, -3.4e38f, INFINITY, std::nanf("")};
        // Six kinds with one whole-number and four float extremes make 30 charts, all built before
        // the fork so that their data is not charged to the child's allowance.
        for (const int kind : {5, 6, 7, 8, 9, 10}) {
            charts.push_back(AbsurdChart(kind, 0xFFFFFFFFu, nullptr));
            for (const float& value : worst)
                charts.push_back(AbsurdChart(kind, 100, &value));
        }
        // Fonts and the image of the first drawing, outside the limit.
        {
            DrawingChartComponent component;
            QVERIFY(!ChartImage(*component.Model(Build(component, charts.front())), ChartSize).isNull());
        }
        const pid_t child = fork();
        QVERIFY(child >= 0);
        // The child answers only through its exit code: 0 when every chart was drawn, 2 when the
        // limit could not be set, 3 when an image came back null. It leaves by _exit, which skips
        // the exit handlers and buffered output it inherited from the test program.
        if (child == 0) {
            long pages = 0;
            // The first number in statm is the whole address space in pages, which is what
            // RLIMIT_AS counts; the resident size would be too small a base. Where the file cannot
            // be read, pages stays 0 and the child leaves with 2.
            if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            const rlim_t held = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
            // 256u << 20 is 256 MiB on top of what is held. Soft and hard limit are the same, so
            // the child cannot raise it again.
            const rlimit limit{held + (256u << 20), held + (256u << 20)};
            if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(2);
            for (const GraphData& data : charts) {
                // A new component for each chart, released at the end of the round, so the
                // allowance is used by one chart at a time and does not fill up over all 30.
                DrawingChartComponent component;
                if (ChartImage(*component.Model(Build(component, data)), ChartSize).isNull())
                    _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // A failed allocation that nobody catches aborts the process; it then ends by a signal and
        // WIFEXITED is false. That is told apart from an exit code other than 0, which the next
        // line reports.
        QVERIFY2(WIFEXITED(status), "the drawing died under the memory limit");
        QCOMPARE(WEXITSTATUS(status), 0);
#endif
    }

    // Every label of the day-of-week and time-range charts, with its count,
    // is drawn whole: wrapped or in a smaller font, never cut, never over
    // another text, inside the chart, down to 320 by 240.
    void countedLabelsAreWholeAndApart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("clock");
        QTest::addColumn<uint>("count");
        // Three sizes with four cases make 12 rows. A count of 0 means that the fixture's own
        // counts are kept.
        for (const QSize size : {QSize(320, 240), QSize(400, 300), QSize(800, 500)}) {
            const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::addRow("time range, 24 hour, %s", qPrintable(at)) << "time-range.kvg" << size << 0 << 0u;
            QTest::addRow("time range, AM/PM, %s", qPrintable(at)) << "time-range.kvg" << size << 1 << 0u;
            QTest::addRow("time range, AM/PM, 6-digit counts, %s", qPrintable(at))
                << "time-range.kvg" << size << 1 << 100000u;
            QTest::addRow("day of week, 6-digit counts, %s", qPrintable(at))
                << "day-of-week.kvg" << size << 1 << 100000u;
        }
    }
    void countedLabelsAreWholeAndApart()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, clock);
        QFETCH(uint, count);
        GraphLoad load = LoadGraph(FixtureBytes(file));
        QCOMPARE(load.Status, Archive::Status::Ok);
        load.Data.ShownClockFormat = clock;
        if (count > 0) {
            // The position in the array comes from the element's address, so each count is
            // different: 100000, 199999, 299998 and so on. Ten entries would still have six
            // digits, the last being 999991, and a label with its neighbour's count cannot pass
            // unnoticed.
            for (uint32_t& n : load.Data.RangeCounts)
                n = count + 99999u * uint32_t(&n - load.Data.RangeCounts.data());
            for (uint32_t& n : load.Data.DayCounts)
                n = count + 99999u * uint32_t(&n - load.Data.DayCounts.data());
        }
        DrawingChartComponent component;
        const ChartModel& model = *component.Model(Build(component, load.Data));
        const QRectF area(QPointF(), size);
        const ChartLayout layout = LayoutChart(model, area);
        RecordingPaintDevice device(size);
        QPainter painter(&device);
        PaintChart(model, painter, area);
        painter.end();
        const std::vector<DrawnText>& texts = device.Engine().texts;

        // Every text inside the chart and clear of every other.
        for (size_t i = 0; i < texts.size(); ++i) {
            QVERIFY2(Inside(area.adjusted(-0.5, -0.5, 0.5, 0.5), texts[i].Box), qPrintable(texts[i].Text));
            // Starting at i + 1 compares each pair once and never a text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF both = texts[i].Box.intersected(texts[j].Box);
                // Boxes that touch or overlap by less than half a pixel in one direction pass,
                // which allows for rounding; real overlap needs both directions.
                QVERIFY2(both.width() < 0.5 || both.height() < 0.5,
                         qPrintable(QStringLiteral("\"%1\" over \"%2\"").arg(texts[i].Text, texts[j].Text)));
            }
        }
        // The labels, in the order drawn, are the chart's labels whole; each
        // count stands whole on a line of its own or at the end of one; and
        // neighbours keep a gap of two blanks or more between them.
        QString drawnLabels, labels;
        std::vector<const DrawnText*> labelTexts;
        for (const DrawnText& text : texts) {
            // Point labels are recognised by their place below the plot; the axis caption is there
            // too and is left out by its text.
            if (text.Box.top() > layout.Plot.bottom() && text.Text != model.Text(ChartProperty::XAxisCaption)) {
                drawnLabels += text.Text;
                labelTexts.push_back(&text);
            }
        }
        for (const QString& label : model.Labels(ChartProperty::PointLabels)) {
            labels += label;
            // The count is the part from the last opening bracket on, such as "[100000]". Finding
            // it at the end of a single drawn text shows that wrapping did not split the number.
            const QString countText = label.mid(label.lastIndexOf(QLatin1Char('[')));
            QVERIFY2(std::any_of(labelTexts.begin(), labelTexts.end(),
                                 [&](const DrawnText* t) { return t->Text.endsWith(countText); }),
                     qPrintable(countText));
        }
        // Wrapping drops the blank at which a line breaks, so blanks are removed from both sides.
        // What is left must agree letter for letter and in order, which rules out shortened,
        // missing and swapped labels.
        drawnLabels.remove(QLatin1Char(' '));
        labels.remove(QLatin1Char(' '));
        QCOMPARE(drawnLabels, labels);
        for (const DrawnText* a : labelTexts)
            for (const DrawnText* b : labelTexts)
                if (a != b && a->Box.top() < b->Box.bottom() && b->Box.top() < a->Box.bottom())
                    QVERIFY2(a->Box.right() + Gap(*a) <= b->Box.left() || b->Box.right() + Gap(*a) <= a->Box.left(),
                             qPrintable(QStringLiteral("\"%1\" beside \"%2\"").arg(a->Text, b->Text)));
    }

    // Printing plays the chart's picture into the page: whatever the
    // device's resolution, it fills the page as the chart fills its window.
    void pictureFillsDevicesOfAnyResolution()
    {
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, MainChart(40));
        component.RenderAt(chart, ChartSize.width(), ChartSize.height());
        const QImage screen = Played(component.GetPicture(chart), ChartSize);
        for (const int dpi : {96, 300, 600, 1200}) {
            // The pixel size is the same each time and only the stated resolution changes, so the
            // result can be compared with the screen image pixel by pixel.
            QImage printer(ChartSize, QImage::Format_ARGB32_Premultiplied);
            // The image stores dots per metre: 300 / 0.0254 is 11811.02, rounded to 11811.
            printer.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
            printer.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
            printer.fill(Qt::white);
            QPainter painter(&printer);
            PlayChartPicture(painter, component.GetPicture(chart), QRectF(QPointF(), ChartSize));
            painter.end();
            int differing = 0;
            for (int y = 0; y < ChartSize.height(); ++y)
                for (int x = 0; x < ChartSize.width(); ++x)
                    differing += IsDark(screen.pixel(x, y)) != IsDark(printer.pixel(x, y));
            // At most one pixel in a thousand may differ, fewer than 400 of the 400000, which
            // leaves room for smoothing but not for a shifted or scaled chart.
            QVERIFY2(differing < ChartSize.width() * ChartSize.height() / 1000,
                     qPrintable(QStringLiteral("%1 dpi: %2 pixels differ").arg(dpi).arg(differing)));
        }
    }

    // A mistyped size asks for no image at all.
    void anImageTooLargeIsNull()
    {
        const ChartModel model(ChartObjectType::Graph);
        QVERIFY(ChartImage(model, QSize(100000, 100000)).isNull());
        // 20000 by 20000 is 400 million pixels, about 1.6 GB at four bytes each, and is refused
        // although each side alone would do. The 2 million pixels of the next line are accepted,
        // so the limit lies between them.
        QVERIFY(ChartImage(model, QSize(20000, 20000)).isNull());
        QCOMPARE(ChartImage(model, QSize(2000, 1000)).size(), QSize(2000, 1000));
    }

    // With no readings the shares would be 0 / 0, so no slice may be drawn. Blue is the colour the
    // target fixture's pie shows, and not one pixel of it is allowed.
    void targetPieWithoutReadings()
    {
        GraphData data = FixtureHead(6, 0);
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, data);
        const QImage image = ChartImage(*component.Model(chart), ChartSize);
        QCOMPARE(CountColour(image, QColor(0, 0, 255)), 0);
    }

    void svgAndPdfHoldTheTexts()
    {
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, MainChart(10));
        const QByteArray svg = ChartSvg(*component.Model(chart), ChartSize);
        // The name is found as plain letters, so the SVG holds real text and not outlines of the
        // glyphs; pdftotext shows the same for the PDF.
        QVERIFY(svg.contains("Lee, Ann [123456789]"));
        QTemporaryDir dir;
        QFile pdf(dir.filePath(QStringLiteral("chart.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        QVERIFY(WriteChartPdf(*component.Model(chart), ChartSize, pdf));
        pdf.close();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
        // False also when the program could not be started, so a missing tool fails here and not
        // as a missing word below.
        QVERIFY(text.waitForFinished());
        const QByteArray words = text.readAllStandardOutput();
        QVERIFY2(words.contains("Lee, Ann [123456789]"), words.constData());
        // pdftotext joins blanks; the SVG keeps the subtitle's two.
        QVERIFY(words.contains("Readings: 10; 04-01-1999 To 04-12-1999"));
        QVERIFY(svg.contains("Readings: 10;  04-01-1999 To 04-12-1999"));
        QVERIFY(words.contains("mg/dL"));
    }

    // What the chart properties dialog changes: each setting shows.
    void appearanceSettingsShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("value");
        QTest::newRow("no legend") << "stacked-ranges-5.kvg" << int(ChartProperty::LegendShown) << 0;
        QTest::newRow("wider lines") << "main-4.kvg" << int(ChartProperty::LineWidthPercent) << 300;
        QTest::newRow("larger titles") << "main-4.kvg" << int(ChartProperty::TitleSizePercent) << 150;
        QTest::newRow("no markers") << "main-4.kvg" << int(ChartProperty::PointMarkers) << 0;
        QTest::newRow("no grid") << "main-4.kvg" << int(ChartProperty::GridLines) << 0;
        QTest::newRow("bars") << "main-4.kvg" << int(ChartProperty::PlottingMethod) << 1;
    }
    void appearanceSettingsShow()
    {
        QFETCH(QString, file);
        QFETCH(int, property);
        QFETCH(int, value);
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, LoadGraph(FixtureBytes(file)).Data);
        const QImage before = ChartImage(*component.Model(chart), ChartSize);
        component.SetInt(chart, property, value);
        // The setting is made without a new Rebuild, so the next image must read it from the
        // model. A single differing pixel is enough to pass: this shows that the setting has an
        // effect, not that the effect is the right one.
        QVERIFY(ChartImage(*component.Model(chart), ChartSize) != before);
    }

    void legendNamesTheBands()
    {
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, LoadGraph(FixtureBytes(QStringLiteral("stacked-ranges-5.kvg"))).Data);
        const ChartLayout layout = LayoutChart(*component.Model(chart), QRectF(QPointF(), ChartSize));
        QVERIFY(!layout.Legend.isEmpty());
        // The legend stands wholly to the right of the plot, so it cannot cover any bars.
        QVERIFY(layout.Legend.left() > layout.Plot.right());
        const QByteArray svg = ChartSvg(*component.Model(chart), ChartSize);
        // The legend pads the lower numbers with a blank to line them up, as in " 10.0- 60.0",
        // while the description and the table write 10.0-60.0.
        for (const char* band : {" 10.0- 60.0", "161.0-250.0", "Other"})
            QVERIFY2(svg.contains(band), band);
    }

    void pieSlicesCarryCountAndShare()
    {
        const GraphLoad load = LoadGraph(FixtureBytes(QStringLiteral("target.kvg")));
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, load.Data);
        const QByteArray svg = ChartSvg(*component.Model(chart), ChartSize);
        // The five readings split into 1, 3 and 1, so the shares are 20.0%, 60.0% and 20.0%, here
        // with one decimal.
        for (const char* label : {"Low (-): 1 (20.0%)", "Target (o): 3 (60.0%)", "High (+): 1 (20.0%)"})
            QVERIFY2(svg.contains(label), label);
    }

    // Names are the user's own text: in an SVG they stay text, never markup.
    void svgKeepsNamesAsText()
    {
        GraphData data = MainChart(3);
        // Holds angle brackets, an ampersand and both kinds of quote, all of which have a meaning
        // in XML.
        data.LastName = QStringLiteral("<b>O'Neil & \"Sons\"</b>");
        DrawingChartComponent component;
        const ChartHandle chart = Build(component, data);
        const QByteArray svg = ChartSvg(*component.Model(chart), ChartSize);
        QXmlStreamReader reader(svg);
        QString texts;
        // The parser turns escapes back into characters, so the name is found only if it was
        // escaped once. Unescaped, its tags would be read as elements and the bare ampersand as an
        // error; escaped twice, it would come back with the escapes still in it.
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::Characters)
                texts += reader.text();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(texts.contains(data.LastName));
    }

    void niceAxis_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("maxTicks");
        QTest::addColumn<bool>("lowFixed");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        // Steps of 25 take 8 of them to cover 199 and end at 200, which makes 9 ticks. maxTicks
        // thus limits the steps, and the final check allows one tick more.
        QTest::newRow("glucose from zero") << 0.0 << 199.0 << 8 << true << 0.0 << 200.0 << 25.0;
        // Without a fixed low end both ends move outwards to multiples of the step: 43 goes down
        // to 0 and 187 up to 200.
        QTest::newRow("rounded outwards") << 43.0 << 187.0 << 6 << false << 0.0 << 200.0 << 50.0;
        QTest::newRow("quarter steps") << 0.0 << 1.9 << 8 << true << 0.0 << 2.0 << 0.25;
        QTest::newRow("mmol/L") << 0.0 << 6.6 << 7 << true << 0.0 << 7.0 << 1.0;
        // A single value has no range, so the axis is widened to one unit above it, with five
        // steps of 0.2.
        QTest::newRow("one value") << 5.0 << 5.0 << 5 << false << 5.0 << 6.0 << 0.2;
        // A step of 2.5 would need 10 steps to cover 23.98, more than the 8 allowed, so the next
        // one, 5, is taken and the axis ends at 25.
        QTest::newRow("hours") << 0.0 << 23.98 << 8 << true << 0.0 << 25.0 << 5.0;
        QTest::newRow("reversed gives 0 to 1") << 5.0 << 1.0 << 5 << false << 0.0 << 1.0 << 1.0;
        QTest::newRow("not finite gives 0 to 1") << 0.0 << double(INFINITY) << 5 << false << 0.0 << 1.0 << 1.0;
    }
    void niceAxis()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, maxTicks);
        QFETCH(bool, lowFixed);
        const ChartAxis axis = NiceAxis(low, high, maxTicks, lowFixed);
        QTEST(axis.Minimum, "minimum");
        QTEST(axis.Maximum, "maximum");
        QTEST(axis.Step, "step");
        QVERIFY(axis.TickCount() <= maxTicks + 1);
    }

    void hugeRangesStayFinite()
    {
        // The range is 6e38, more than a float can hold, so the axis has to be worked out in
        // double.
        const ChartAxis axis = NiceAxis(-3e38, 3e38, 6);
        QVERIFY(std::isfinite(axis.Minimum) && std::isfinite(axis.Maximum));
        QVERIFY(axis.Minimum <= -3e38 && axis.Maximum >= 3e38);
        QVERIFY(axis.TickCount() <= 7);
    }

    void tickTexts()
    {
        // The step decides the number of decimals, not the value: none for 25, one for 0.5, two
        // for 0.25. The extra brackets keep the macro from splitting its argument at the commas
        // inside the braces.
        QCOMPARE((ChartAxis{0, 200, 25}.TickText(175)), QStringLiteral("175"));
        QCOMPARE((ChartAxis{0, 7, 0.5}.TickText(6.5)), QStringLiteral("6.5"));
        QCOMPARE((ChartAxis{0, 2, 0.25}.TickText(1.75)), QStringLiteral("1.75"));
        QCOMPARE((ChartAxis{-1, 1, 0.2}.TickText(-1 + 5 * 0.2)), QStringLiteral("0.0"));
    }

    // The reduced line keeps each column's first, last, lowest and highest
    // point, so it covers the same pixels, and holds at most four a column.
    void denseLinesAreReducedPerColumn()
    {
        std::vector<QPointF> line;
        // One hundred points fall into each column one unit wide, 100000 in 1000 columns, so
        // keeping four a column leaves 4000 at most.
        for (int i = 0; i < 100000; ++i)
            line.emplace_back(i / 100.0, std::sin(i * 0.37) * 100 + (i % 7));
        const std::vector<QPointF> reduced = ReduceToColumns(line, 1.0);
        QVERIFY(reduced.size() <= 4 * 1000);
        QCOMPARE(reduced.front(), line.front());
        QCOMPARE(reduced.back(), line.back());
        for (int column = 0; column < 1000; ++column) {
            // The starting values lie outside the data, so a column that lost all its points keeps
            // 1e9 and -1e9 and fails the comparison.
            double low = 1e9, high = -1e9, reducedLow = 1e9, reducedHigh = -1e9;
            // Point i has x = i / 100, so column 3 holds the points 300 to 399.
            for (int i = column * 100; i < column * 100 + 100; ++i)
                low = std::min(low, line[i].y()), high = std::max(high, line[i].y());
            for (const QPointF& p : reduced)
                if (int(std::floor(p.x())) == column)
                    reducedLow = std::min(reducedLow, p.y()), reducedHigh = std::max(reducedHigh, p.y());
            QCOMPARE(reducedLow, low);
            QCOMPARE(reducedHigh, high);
        }
        // Sparse lines come back whole.
        const std::vector<QPointF> sparse{{0, 1}, {10, 2}, {20, 3}};
        QCOMPARE(ReduceToColumns(sparse, 1.0), sparse);
    }
};

// Drawing texts and images needs Qt's graphical application, so unlike a test of plain text this
// one needs a display or an offscreen platform.
QTEST_MAIN(TestChartDrawing)
#include "test_chart_drawing.moc"
