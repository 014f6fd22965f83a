// The table of chart kinds: which row a kind number finds, the undated kinds
// of older files included, and the names each row gives its kind.
#include <set>

#include <QtTest>

#include "framework/Text.h"
#include "graphs/ChartKindTable.h"

class TestChartKinds : public QObject
{
    Q_OBJECT

private slots:
    void aKindFindsItsRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row"); // 0 for none
        for (int kind = 5; kind <= 10; ++kind)
            QTest::addRow("dated %d", kind) << kind << kind;
        for (int kind = 0; kind <= 4; ++kind)
            QTest::addRow("undated %d", kind) << kind << kind + 5;
        QTest::newRow("below the kinds") << -1 << 0;
        QTest::newRow("above the kinds") << 11 << 0;
        QTest::newRow("far above") << 0x7fffffff << 0;
    }
    void aKindFindsItsRow()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        const ChartKindRow* found = ChartKindRowOf(kind);
        QCOMPARE(found ? found->Kind : 0, row);
        QCOMPARE(ChartObjectTypeOf(kind).has_value(), row != 0);
    }

    // The table lists each dated kind once, each with a name of its own and
    // every part but the shaping, which only some kinds keep.
    void everyKindHasACompleteRow()
    {
        std::set<int> kinds;
        std::set<QString> names;
        for (const ChartKindRow& row : ChartKindTable()) {
            kinds.insert(row.Kind);
            names.insert(Text(row.NameId));
            QVERIFY(!Text(row.NameId).isEmpty());
            QVERIFY(row.Build && row.Send && row.FileData && row.TakeValues);
            QCOMPARE(bool(row.Shape), row.Kind == 8 || row.Kind == 10);
        }
        QCOMPARE(kinds, (std::set<int>{5, 6, 7, 8, 9, 10}));
        QCOMPARE(names.size(), kinds.size());
    }
};

QTEST_GUILESS_MAIN(TestChartKinds)
#include "test_chart_kinds.moc"
