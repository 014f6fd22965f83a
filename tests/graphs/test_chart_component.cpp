// The chart component's storage: what each operation keeps, what it reads
// back, and what it refuses.
#include <set>

#include <QtTest>

#include "graphs/ChartProperties.h"
#include "graphs/DrawingChart.h"
#include "graphs/RecordingChart.h"

// Registers the vector as a meta type for the label table, whose columns are stored and fetched as
// such types. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<QString>)

namespace {
// Keeps the last image and SVG it was given and reports success, so a test can inspect what a copy
// produced.
class FakeClipboard : public ChartClipboard
{
public:
    bool PutChart(const QImage& image, const QByteArray& svg) override
    {
        Image = image;
        Svg = svg;
        return true;
    }
    QImage Image;
    QByteArray Svg;
};

// Stands in for the windows around charts. It holds one Size for all handles, set when a window
// opens and free for a test to change afterwards, as if the user had resized it. Setting Opens to
// false makes window creation fail.
class FakeWindows : public ChartWindowHost
{
public:
    bool OpenWindow(ChartHandle, QObject*, const QRect& rect, bool, int) override
    {
        Size = rect.size();
        return Opens;
    }
    void CloseWindow(ChartHandle) override { ++Closed; }
    QSize WindowSize(ChartHandle) const override { return Size; }
    void ChartChanged(ChartHandle) override { ++Changes; }
    bool Opens = true;
    QSize Size;
    int Closed = 0;
    int Changes = 0;
};

// The size of 400 by 300 matters in the rendering test, which changes the window size afterwards
// to tell the two apart.
ChartHandle NewChart(ChartComponent& component, ChartObjectType type = ChartObjectType::Graph)
{
    return component.CreateChart(type, true, QRect(0, 0, 400, 300), nullptr, 100);
}
} // namespace

class TestChartComponent : public QObject
{
    Q_OBJECT

private slots:
    void propertyNumbersAreUnique()
    {
        std::set<int> numbers;
        // insert reports false in second for a number already in the set, and the failure message
        // then names the duplicate.
        for (const ChartPropertyInfo& info : ChartPropertyTable)
            QVERIFY2(numbers.insert(info.Number).second, qPrintable(QString::number(info.Number)));
        // One number is pinned as a literal, so that renumbering the constant and the table
        // together is still noticed.
        QCOMPARE(FindChartProperty(ChartProperty::ReferenceValues)->Number, 3213);
        QVERIFY(FindChartProperty(1234) == nullptr);
    }

    // The count is an upper limit and does not pad: 1 cuts three labels to one, and 5 with two
    // labels still gives two. A tab ends a label, so an empty one between two tabs counts, while
    // the last tab starts no further label. Text without a tab is one label.
    void labelBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("count");
        QTest::addColumn<std::vector<QString>>("labels");
        QTest::newRow("three tab-ended") << "5\t4\t3\t" << 3u << std::vector<QString>{"5", "4", "3"};
        QTest::newRow("count below the labels") << "a\tb\tc\t" << 1u << std::vector<QString>{"a"};
        QTest::newRow("count above the labels") << "a\tb\t" << 5u << std::vector<QString>{"a", "b"};
        QTest::newRow("empty label kept") << "a\t\tb\t" << 3u << std::vector<QString>{"a", "", "b"};
        QTest::newRow("one text without a tab") << "|From 01-02-2000 To 03-04-2000|" << 1u
                                                << std::vector<QString>{"|From 01-02-2000 To 03-04-2000|"};
        QTest::newRow("count zero") << "a\t" << 0u << std::vector<QString>{};
    }
    void labelBlock()
    {
        QFETCH(QString, text);
        QFETCH(uint, count);
        QFETCH(std::vector<QString>, labels);
        DrawingChartComponent component;
        const ChartHandle chart = NewChart(component);
        component.SetBlock(chart, ChartProperty::PointLabels, TabEndedLabels{text}, count);
        QCOMPARE(component.Model(chart)->Labels(ChartProperty::PointLabels), labels);
    }

    void blocksAndElementsReadBack()
    {
        DrawingChartComponent component;
        const ChartHandle chart = NewChart(component);
        const std::vector<float> y{1.5f, 2.5f, 3.5f};
        component.SetBlock(chart, ChartProperty::YValues, std::span<const float>(y));
        float out = 0;
        QVERIFY(component.GetElement(chart, ChartProperty::YValues, 2, out));
        QCOMPARE(out, 3.5f);
        // Three values end at index 2, so index 3 is refused, not read as 0.
        QVERIFY(!component.GetElement(chart, ChartProperty::YValues, 3, out));

        // No x values exist yet, so writing index 1 has to grow the array and fill index 0.
        component.SetElement(chart, ChartProperty::XValues, 1, 7.0f);
        QVERIFY(component.GetElement(chart, ChartProperty::XValues, 1, out));
        QCOMPARE(out, 7.0f);
        QVERIFY(component.GetElement(chart, ChartProperty::XValues, 0, out)); // the gap below holds 0
        QCOMPARE(out, 0.0f);

        // A block replaces what was there before, it does not merge.
        const std::vector<float> shorter{9.0f};
        component.SetBlock(chart, ChartProperty::YValues, std::span<const float>(shorter));
        QVERIFY(!component.GetElement(chart, ChartProperty::YValues, 1, out));
    }

    // Subset-by-point values sit at subset * points + point, so a block sent
    // band by band and the elements address the same values.
    void subsetByPointTable()
    {
        DrawingChartComponent component;
        const ChartHandle chart = NewChart(component);
        // Both counts go in before SetElement2, because the place of a value depends on the point
        // count: subset 3, point 7 with 10 points is 3 * 10 + 7 = 37, the index read back below.
        component.SetInt(chart, ChartProperty::SubsetCount, 5);
        component.SetInt(chart, ChartProperty::PointCount, 10);
        component.SetElement2(chart, ChartProperty::YValues, 3, 7, 42.0f);
        float out = 0;
        QVERIFY(component.GetElement2(chart, ChartProperty::YValues, 3, 7, out));
        QCOMPARE(out, 42.0f);
        QVERIFY(component.GetElement(chart, ChartProperty::YValues, 37, out));
        QCOMPARE(out, 42.0f);
        // A point beyond the point count has no place in the table.
        component.SetElement2(chart, ChartProperty::YValues, 0, 10, 1.0f);
        QVERIFY(!component.GetElement2(chart, ChartProperty::YValues, 0, 10, out));
        // Computed blindly, subset 0 and point 10 would give index 10, which belongs to subset 1,
        // point 0. That entry may be absent or hold something else, but not the 1 just sent.
        QVERIFY(!component.GetElement(chart, ChartProperty::YValues, 10, out) || out != 1.0f);
    }

    // Growing to index 0xFFFFFFF0 would take about 16 GB of floats, so such an index must be
    // dropped before anything is allocated.
    void hugeIndexIsRefusedWithoutAllocating()
    {
        DrawingChartComponent component;
        const ChartHandle chart = NewChart(component);
        component.SetElement(chart, ChartProperty::YValues, 0xFFFFFFF0u, 1.0f);
        component.SetElement(chart, ChartProperty::PointLabels, 0xFFFFFFF0u, QStringLiteral("x"));
        component.SetInt(chart, ChartProperty::PointCount, 0x7FFFFFFF);
        // The product has to be worked out in more than 32 bits: 0x7FFFFFFF * 0x7FFFFFFF + 5 wraps
        // round to 6 in 32 bits, which would pass for a small, valid index.
        component.SetElement2(chart, ChartProperty::YValues, 0x7FFFFFFF, 5, 1.0f);
        QVERIFY(component.Model(chart)->Floats(ChartProperty::YValues).empty());
        QVERIFY(component.Model(chart)->Labels(ChartProperty::PointLabels).empty());
    }

    // After DestroyChart the handle is stale. Operations without a result must do nothing, and
    // those with one must answer false, null or an empty picture. The second DestroyChart must be
    // harmless as well.
    void unknownChartsAreLeftAlone()
    {
        DrawingChartComponent component;
        const ChartHandle chart = NewChart(component);
        component.DestroyChart(chart);
        component.SetInt(chart, ChartProperty::SubsetCount, 1);
        component.SetElement(chart, ChartProperty::YValues, 0, 1.0f);
        component.RenderAt(chart, 100, 100);
        float out = 0;
        QVERIFY(!component.GetElement(chart, ChartProperty::YValues, 0, out));
        QVERIFY(component.GetPicture(chart).isNull());
        QVERIFY(component.Model(chart) == nullptr);
        QVERIFY(!component.CopyToClipboard(chart, 10, 10));
        QVERIFY(!component.ShowPropertiesDialog(chart, 0, 0));
        component.DestroyChart(chart);
    }

    void creationFailures()
    {
        DrawingChartComponent component;
        // Type 353 is refused although the rectangle and control number are usable.
        QVERIFY(!component.CreateChart(ChartObjectType(353), true, QRect(0, 0, 10, 10), nullptr, 100));
        FakeWindows windows;
        // With Opens false the window host turns the window down, and the component must then give
        // an empty handle and keep no model for it.
        windows.Opens = false;
        DrawingChartComponent withWindows(&windows);
        const ChartHandle none = NewChart(withWindows);
        QVERIFY(!none);
        QVERIFY(withWindows.Model(none) == nullptr);
    }

    void handlesAreDistinct()
    {
        DrawingChartComponent component;
        const ChartHandle a = NewChart(component);
        const ChartHandle b = NewChart(component);
        QVERIFY(a && b && !(a == b));
        // The first chart goes before the third is made, since that is when a freed handle value
        // could be given out again.
        component.DestroyChart(a);
        const ChartHandle c = NewChart(component);
        QVERIFY(!(c == a)); // a stale handle never reaches a newer chart
    }

    // A width and height of 0 mean the window's size at the time of rendering: 640 by 480 as set
    // below, not the 400 by 300 the chart was created with. Explicit sizes apply to that one call,
    // so a later call with zeros goes back to the window.
    void renderAtZeroTakesTheWindowSize()
    {
        FakeWindows windows;
        DrawingChartComponent component(&windows);
        const ChartHandle chart = NewChart(component);
        windows.Size = QSize(640, 480); // the view resized the window
        component.RenderAt(chart, 0, 0);
        QCOMPARE(component.GetPicture(chart).boundingRect(), QRect(0, 0, 640, 480));
        component.RenderAt(chart, 2000, 1500);
        const QPicture printed = component.GetPicture(chart);
        QCOMPARE(printed.boundingRect(), QRect(0, 0, 2000, 1500));
        component.RenderAt(chart, 0, 0);
        QCOMPARE(component.GetPicture(chart).boundingRect(), QRect(0, 0, 640, 480));
        // A picture handed out stays the caller's.
        QCOMPARE(printed.boundingRect(), QRect(0, 0, 2000, 1500));
        component.DestroyChart(chart);
        // Destroying the chart closes its window exactly once, and the picture taken earlier
        // outlives both.
        QCOMPARE(windows.Closed, 1);
        QCOMPARE(printed.boundingRect(), QRect(0, 0, 2000, 1500));
    }

    void copyPutsImageAndSvgOfTheSize()
    {
        FakeClipboard clipboard;
        // The null window host shows that copying needs no window; the size comes from the
        // arguments alone.
        DrawingChartComponent component(nullptr, &clipboard);
        const ChartHandle chart = NewChart(component);
        component.SetText(chart, ChartProperty::MainTitle, QStringLiteral("Last, First [123456789]"));
        QVERIFY(component.CopyToClipboard(chart, 500, 300));
        QCOMPARE(clipboard.Image.size(), QSize(500, 300));
        QVERIFY(clipboard.Svg.contains("<svg"));
        // The closing quote is left out of the match, so a unit may follow the number.
        QVERIFY(clipboard.Svg.contains("width=\"500"));
        // Unlike in RenderAt, a width of 0 doesn't stand for the window's size here: the copy is
        // refused.
        QVERIFY(!component.CopyToClipboard(chart, 0, 300));
    }

    void recordingLogsEveryCallInOrder()
    {
        RecordingChartComponent component;
        const ChartHandle chart = component.CreateChart(ChartObjectType::Pie, true, QRect(0, 0, 50, 40), nullptr, 101);
        const std::vector<ChartColour> colours{ChartColours::Blue, ChartColours::Green, ChartColours::Red};
        component.SetBlock(chart, ChartProperty::SubsetColours, std::span<const ChartColour>(colours));
        component.SetElement(chart, ChartProperty::XValues, 0, 1.0f);
        component.SetElement(chart, ChartProperty::PointLabels, 0, QStringLiteral("Low (-)"));
        component.Rebuild(chart);
        component.RenderAt(chart, 0, 0);
        // The property numbers are literals, not ChartProperty constants, so a changed constant
        // fails the comparison. RenderAt is logged with the zeros it was given.
        const std::vector<ChartCall> expected{
            {"CreateChart", 0, "type 354 visible 50x40 control 101"},
            {"SetBlock", 2190, "colours: 0,0,255 0,255,0 255,0,0"},
            {"SetElement", 2135, "[0] 1"},
            {"SetElement", 2130, "[0] Low (-)"},
            {"Rebuild", 0, ""},
            {"RenderAt", 0, "0x0"},
        };
        QCOMPARE(component.Calls, expected);
        float out = 0;
        QVERIFY(component.GetElement(chart, ChartProperty::XValues, 0, out)); // and it keeps the values
        QCOMPARE(out, 1.0f);
    }
};

// Drawing text needs the fonts of a GUI application, so a guiless main would not do here.
QTEST_MAIN(TestChartComponent)
#include "test_chart_component.moc"
