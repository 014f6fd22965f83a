// The .kvg file: byte for byte against hand-made fixtures in both
// directions, refused and damaged files, and the plotted values read back
// from the chart before saving.
#include <QtTest>

#include "graphs/ChartKind.h"
#include "graphs/ChartSettings.h"
#include "graphs/GraphFixtures.h"
#include "graphs/RecordingChart.h"

using Floats = std::vector<float>;
Q_DECLARE_METATYPE(Archive::Status)
Q_DECLARE_METATYPE(Floats)
Q_DECLARE_METATYPE(GraphFileOutcome)

namespace {
void AddFixtureRows(bool saved = false)
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    const std::vector<GraphFixture> fixtures = GraphFixtures();
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const QString file = saved && !fixtures[i].SavedFile.isEmpty() ? fixtures[i].SavedFile : fixtures[i].File;
        QTest::newRow(qPrintable(file)) << file << int(i);
    }
}

// Bytes from a fixture's head with the count at `offset` replaced.
QByteArray WithNumber(QByteArray bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i) & 0xFF);
    return bytes;
}

// Where the group count of a stacked bar file sits: after the dated head and
// the language and grouping numbers.
constexpr int HeadBytes = 63;
} // namespace

class TestGraphFile : public QObject
{
    Q_OBJECT

private slots:
    void loadsEveryForm_data() { AddFixtureRows(); }
    void loadsEveryForm()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        const QByteArray bytes = FixtureBytes(file);
        QVERIFY(!bytes.isEmpty());
        const GraphLoad load = LoadGraph(bytes);
        QCOMPARE(load.Status, Archive::Status::Ok);
        QCOMPARE(load.BytesRead, bytes.size());
        const GraphData expected = GraphFixtures()[size_t(index)].Data;
        QCOMPARE(load.Outcome, IsKnownChartKind(expected.ChartKind) ? GraphFileOutcome::Done
                                                                     : GraphFileOutcome::KindNotLoaded);
        QVERIFY(load.Data == expected);
    }

    // A kind without a chart is saved as its head alone.
    void storesEveryFormByteForByte_data() { AddFixtureRows(true); }
    void storesEveryFormByteForByte()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        const GraphData data = GraphFixtures()[size_t(index)].Data;
        GraphFileOutcome outcome = GraphFileOutcome::Done;
        QCOMPARE(StoreGraph(data, &outcome), FixtureBytes(file));
        QCOMPARE(outcome, IsKnownChartKind(data.ChartKind) ? GraphFileOutcome::Done : GraphFileOutcome::KindNotSaved);
    }

    // A kind without a chart may end after its head (as it is saved).
    void everyCutIsAReadError_data() { AddFixtureRows(true); }
    void everyCutIsAReadError()
    {
        QFETCH(QString, file);
        const QByteArray bytes = FixtureBytes(file);
        for (qsizetype size = 0; size < bytes.size(); ++size)
            QVERIFY2(LoadGraph(bytes.left(size)).Status == Archive::Status::EndOfData,
                     qPrintable(QStringLiteral("cut at %1").arg(size)));
    }

    // A chart whose values are fewer than its count stores 0 for each one
    // missing, so that the file has the size its counts say.
    void missingValuesAreStoredAsZero_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Floats>("x");
        QTest::addColumn<Floats>("y");
        QTest::addColumn<Floats>("xRead");
        QTest::addColumn<Floats>("yRead");
        QTest::newRow("main") << 5 << Floats{} << Floats{1.5f} << Floats{} << Floats{1.5f, 0, 0};
        QTest::newRow("main, none") << 5 << Floats{} << Floats{} << Floats{} << Floats{0, 0, 0};
        QTest::newRow("xy, x short") << 9 << Floats{7.25f} << Floats{1, 2, 3} << Floats{7.25f, 0, 0} << Floats{1, 2, 3};
        QTest::newRow("xy, y short") << 9 << Floats{1, 2, 3} << Floats{} << Floats{1, 2, 3} << Floats{0, 0, 0};
        QTest::newRow("stacked bar, one group") << 10 << Floats{} << Floats{4, 5} << Floats{} << Floats{4, 5, 0, 0, 0};
    }
    void missingValuesAreStoredAsZero()
    {
        QFETCH(int, kind);
        QFETCH(Floats, x);
        QFETCH(Floats, y);
        QFETCH(Floats, xRead);
        QFETCH(Floats, yRead);
        GraphData data = FixtureHead(kind, 3);
        data.GroupCount = 1;
        data.ByEvents = 1;
        data.XValues = x;
        data.YValues = y;
        const QByteArray bytes = StoreGraph(data);
        QVERIFY(!bytes.isEmpty());
        const GraphLoad load = LoadGraph(bytes);
        QCOMPARE(load.Status, Archive::Status::Ok);
        QCOMPARE(load.BytesRead, bytes.size());
        QCOMPARE(load.Data.XValues, xRead);
        QCOMPARE(load.Data.YValues, yRead);
    }

    void bytesAfterTheDataAreIgnored()
    {
        const QByteArray bytes = FixtureBytes(QStringLiteral("main-4.kvg"));
        const GraphLoad load = LoadGraph(bytes + QByteArray(5, 'x'));
        QCOMPARE(load.Status, Archive::Status::Ok);
        QCOMPARE(StoreGraph(load.Data), bytes);
    }

    // Counts that promise more than the file holds fail before anything is
    // allocated (a sanitizer run would report a 16 GB allocation).
    void hugeCounts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("offset");
        QTest::addColumn<uint>("count");
        QTest::newRow("main, all ones") << "main-4.kvg" << 8 << 0xFFFFFFFFu;
        QTest::newRow("main, one more than held") << "main-4.kvg" << 8 << 5u;
        QTest::newRow("xy, all ones") << "xy-3.kvg" << 8 << 0xFFFFFFFFu;
        QTest::newRow("xy, x held but not y") << "xy-3.kvg" << 8 << 4u;
        QTest::newRow("stacked, largest") << "stacked-events-16.kvg" << HeadBytes + 8 << 0x7FFFFFFFu;
        QTest::newRow("stacked, negative") << "stacked-events-16.kvg" << HeadBytes + 8 << 0xFFFFFFFFu;
        QTest::newRow("stacked, one group more") << "stacked-events-16.kvg" << HeadBytes + 8 << 17u;
    }
    void hugeCounts()
    {
        QFETCH(QString, file);
        QFETCH(int, offset);
        QFETCH(uint, count);
        const GraphLoad load = LoadGraph(WithNumber(FixtureBytes(file), offset, count));
        QCOMPARE(load.Status, Archive::Status::EndOfData);
    }

    void otherFormatNumbersAreRefused_data()
    {
        QTest::addColumn<uint>("number");
        QTest::newRow("29") << 29u;
        QTest::newRow("31") << 31u;
        QTest::newRow("0") << 0u;
        QTest::newRow("negative") << 0xFFFFFFE2u;
    }
    void otherFormatNumbersAreRefused()
    {
        QFETCH(uint, number);
        const GraphLoad load = LoadGraph(WithNumber(FixtureBytes(QStringLiteral("main-4.kvg")), 0, number));
        QCOMPARE(load.Status, Archive::Status::UnsupportedFormat);
        QCOMPARE(load.BytesRead, 4); // not even the head
    }

    // A kind without a chart opens with its head and the number after it (its
    // view then says the chart cannot be made); saving writes the head alone.
    void kindsWithoutAChart_data()
    {
        QTest::addColumn<uint>("kind");
        QTest::newRow("11") << 11u;
        QTest::newRow("1000") << 1000u;
        QTest::newRow("-1") << 0xFFFFFFFFu;
    }
    void kindsWithoutAChart()
    {
        QFETCH(uint, kind);
        const QByteArray bytes = WithNumber(FixtureBytes(QStringLiteral("unknown-kind-11.kvg")), 4, kind);
        const GraphLoad load = LoadGraph(bytes);
        QCOMPARE(load.Status, Archive::Status::Ok);
        QCOMPARE(load.Outcome, GraphFileOutcome::KindNotLoaded);
        QCOMPARE(load.Data.UnknownKindWord, 12345);
        GraphFileOutcome outcome = GraphFileOutcome::Done;
        QCOMPARE(StoreGraph(load.Data, &outcome), bytes.left(bytes.size() - 4));
        QCOMPARE(outcome, GraphFileOutcome::KindNotSaved);
        // What was saved opens again, with the same message.
        const GraphLoad saved = LoadGraph(bytes.left(bytes.size() - 4));
        QCOMPARE(saved.Status, Archive::Status::Ok);
        QCOMPARE(saved.Outcome, GraphFileOutcome::KindNotLoaded);
        QCOMPARE(StoreGraph(saved.Data), bytes.left(bytes.size() - 4));
        QCOMPARE(LoadGraph(bytes.left(bytes.size() - 5)).Status, Archive::Status::EndOfData);
    }

    // Saving takes the plotted values from the chart: built from a fixture,
    // read back and stored, the chart gives the fixture's bytes.
    void plottedValuesComeBackFromTheChart_data() { AddFixtureRows(); }
    void plottedValuesComeBackFromTheChart()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        GraphData data = GraphFixtures()[size_t(index)].Data;
        if (!IsKnownChartKind(data.ChartKind))
            QSKIP("no chart for this kind");
        RecordingChartComponent component;
        const ChartHandle chart = component.CreateChart(*ChartObjectTypeOf(data.ChartKind), true,
                                                        QRect(0, 0, 400, 300), nullptr, 100);
        ApplyCommonSettings(component, chart);
        QVERIFY(SendChartOfKind(component, chart, data));
        data.YValues.clear(); // the document released them once the chart had them
        data.XValues.clear();
        QVERIFY(TakePlottedValues(component, chart, data));
        QCOMPARE(StoreGraph(data), FixtureBytes(file));
    }

    void aChartWithoutItsValuesIsNotTaken()
    {
        GraphData data = GraphFixtures()[0].Data;
        DrawingChartComponent component;
        const ChartHandle chart = component.CreateChart(ChartObjectType::Graph, true, QRect(), nullptr, 100);
        const std::vector<float> three{1, 2, 3};
        component.SetBlock(chart, 2140, std::span<const float>(three));
        QVERIFY(!TakePlottedValues(component, chart, data));
        QVERIFY(data == GraphFixtures()[0].Data);
    }
};

QTEST_MAIN(TestGraphFile)
#include "test_graph_file.moc"
