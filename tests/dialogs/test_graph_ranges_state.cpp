/*
 * Checks how the graph's glucose bands are read from a profile and stored again, without showing
 * the dialog. LoadGraphRangesValues turns stored keys into bands the spins can show.
 * StoreGraphRanges checks the bands, writes them key by key and returns whether the dialog may
 * close. Each test builds its own DialogsFixture, whose store records attempted writes and whose
 * prompter records messages, so one call can be judged by its result, its writes and its messages
 * together.
 */
#include <QtTest>

#include "dialogs/DialogsFixture.h"
#include "dialogs/GraphRangesState.h"
#include "settings/ProfileKeys.h"

namespace {
const GraphBands MgdlDefaults{{{10, 60}, {61, 110}, {111, 160}, {161, 250}}};
// Tenths of mmol/L held as integers: 33 stands for 3.3. Both ends belong to a band, so the next
// one starts one step higher, at 34.
const GraphBands MmolDefaults{{{6, 33}, {34, 61}, {62, 88}, {89, 139}}};

const QString Reversed = "A high boundary was less than a low boundary.  All high boundaries must be greater than "
                          "low boundaries.  Please check ranges.";
const QString Overlap = "A range is overlapping another range.  Ranges cannot overlap.  Please check ranges.";
const QString Unsaved = "Unable to save graph blood glucose range.";

// The sixteen keys in the order OK writes them.
QStringList EveryWrite()
{
    // The order matters beyond okWritesInOrder: the failure test looks up a key's position here to
    // know how many writes to expect. MGDL_High2 is at 5, MMOLL_Low0 at 8 and MMOLL_High3 at 15.
    QStringList writes;
    for (const char* prefix : {"MGDL_", "MMOLL_"}) {
        for (int band = 0; band < GraphBandCount; ++band)
            writes << QStringLiteral("GraphBGRanges/%1Low%2").arg(prefix).arg(band)
                   << QStringLiteral("GraphBGRanges/%1High%2").arg(prefix).arg(band);
    }
    return writes;
}
} // namespace

// Test columns travel through QVariant, which needs the type declared, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(GraphBands)

class TestGraphRangesState : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheDefaults();
    void opensOnHandEditedValues();
    void check_data();
    void check();
    void okWritesInOrder();
    void failedWriteKeepsTheDialogOpen_data();
    void failedWriteKeepsTheDialogOpen();
};

void TestGraphRangesState::opensOnTheDefaults()
{
    DialogsFixture f;
    const GraphRangesValues values = LoadGraphRangesValues(f.store);
    QCOMPARE(values.Mgdl, MgdlDefaults);
    QCOMPARE(values.Mmol, MmolDefaults);
}

void TestGraphRangesState::opensOnHandEditedValues()
{
    // The first argument names a key whose write fails, none here; the second is the profile's
    // text. Boundaries it leaves out come from the defaults, which is why band 0 still ends at 60.
    DialogsFixture f({}, "[GraphBGRanges]\nMGDL_Low0=-4\nMGDL_High3=900\nMMOLL_High3=334\nMMOLL_Low1=40\n");
    const GraphRangesValues values = LoadGraphRangesValues(f.store);
    // As near as the spins come: what is shown is what OK stores.
    QCOMPARE(values.Mgdl[0], (GlucoseRange{0, 60}));
    QCOMPARE(values.Mgdl[3], (GlucoseRange{161, 600}));
    QCOMPARE(values.Mmol[3], (GlucoseRange{89, 333}));
    // 40 lies within 0 to 333 and is kept, although it is not the default 34.
    QCOMPARE(values.Mmol[1], (GlucoseRange{40, 61}));
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestGraphRangesState::check_data()
{
    QTest::addColumn<GraphBands>("mgdl");
    QTest::addColumn<GraphBands>("mmol");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("defaults") << MgdlDefaults << MmolDefaults << QString();
    // Bands need not ascend or meet; a check that expected band 1 to follow band 0 would refuse
    // this row.
    QTest::newRow("out of order with gaps")
        << GraphBands{{{200, 300}, {10, 60}, {400, 500}, {70, 80}}} << MmolDefaults << QString();
    QTest::newRow("equal boundaries") << GraphBands{{{10, 10}, {61, 110}, {111, 111}, {161, 250}}}
                                      << GraphBands{{{6, 6}, {34, 61}, {62, 88}, {333, 333}}} << QString();
    // A band may hold a single value, and neighbours such as 2 to 2 and 3 to 600 share nothing. 0,
    // 600 and 333 are the ends that loading limits values to, so the read-back in check() returns
    // them unaltered.
    QTest::newRow("widest") << GraphBands{{{0, 0}, {1, 1}, {2, 2}, {3, 600}}}
                            << GraphBands{{{0, 0}, {1, 1}, {2, 2}, {3, 333}}} << QString();
    // The two units are apart: the same numbers in both are no overlap.
    QTest::newRow("same bands in both units") << MmolDefaults << MmolDefaults << QString();
    QTest::newRow("mg/dL touching at 60")
        << GraphBands{{{10, 60}, {60, 110}, {111, 160}, {161, 250}}} << MmolDefaults << Overlap;
    // Containment: neither end of band 0 lies inside 61 to 110, so testing just those two ends
    // would miss it. Comparing low with high both ways finds it, as 50 <= 110 and 61 <= 200.
    QTest::newRow("mg/dL band 1 inside band 0")
        << GraphBands{{{50, 200}, {61, 110}, {300, 310}, {400, 410}}} << MmolDefaults << Overlap;
    // These two are not neighbours in the list; comparing each band with the next one alone would
    // let 20 to 30 inside 10 to 60 pass.
    QTest::newRow("mg/dL band 0 and 3") << GraphBands{{{10, 60}, {61, 110}, {111, 160}, {20, 30}}} << MmolDefaults
                                        << Overlap;
    QTest::newRow("mmol/L bands 2 and 3")
        << MgdlDefaults << GraphBands{{{6, 33}, {34, 61}, {62, 89}, {89, 139}}} << Overlap;
    QTest::newRow("two equal single values")
        << MgdlDefaults << GraphBands{{{6, 6}, {6, 6}, {62, 88}, {89, 139}}} << Overlap;
    QTest::newRow("mg/dL high below low")
        << GraphBands{{{10, 60}, {61, 110}, {160, 111}, {161, 250}}} << MmolDefaults << Reversed;
    QTest::newRow("mmol/L high below low")
        << MgdlDefaults << GraphBands{{{6, 33}, {34, 61}, {62, 88}, {139, 89}}} << Reversed;
    // Every band of both units first: mg/dL overlaps, yet the mmol/L order is the message.
    QTest::newRow("mmol/L reversed, mg/dL overlapping")
        << GraphBands{{{10, 60}, {60, 110}, {111, 160}, {161, 250}}}
        << GraphBands{{{33, 6}, {34, 61}, {62, 88}, {89, 139}}} << Reversed;
}

void TestGraphRangesState::check()
{
    QFETCH(GraphBands, mgdl);
    QFETCH(GraphBands, mmol);
    QFETCH(QString, message);
    DialogsFixture f;
    const bool accepted = message.isEmpty();
    // Both units go in as one value, so a fault in either refuses the whole set.
    QCOMPARE(StoreGraphRanges(f.store, f.prompter, {mgdl, mmol}), accepted);
    if (accepted) {
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(LoadGraphRangesValues(f.store), (GraphRangesValues{mgdl, mmol}));
    } else {
        QCOMPARE(f.prompter.Texts(), QStringList{message});
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Information);
        // The checks come before the first write, so a refusal leaves no half-stored set.
        QVERIFY(f.store.writes.isEmpty());
    }
}

void TestGraphRangesState::okWritesInOrder()
{
    DialogsFixture f;
    // Sixteen different numbers, so two swapped keys or units cannot cancel out in the comparisons
    // below.
    const GraphRangesValues values{GraphBands{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
                                   GraphBands{{{11, 12}, {13, 14}, {15, 16}, {17, 18}}}};
    QVERIFY(StoreGraphRanges(f.store, f.prompter, values));
    QCOMPARE(f.store.writes, EveryWrite());
    // The flat array alternates low and high: band 2 is at 4 and 5, here 5 and 6.
    QCOMPARE(ReadGraphGlucoseRanges(f.store, GlucoseUnit::MgdL), (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(ReadGraphGlucoseRanges(f.store, GlucoseUnit::MmolL), (std::array<int, 8>{11, 12, 13, 14, 15, 16, 17, 18}));
}

void TestGraphRangesState::failedWriteKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("failingKey");
    QTest::newRow("the first") << "MGDL_Low0";
    QTest::newRow("a high boundary") << "MGDL_High2";
    QTest::newRow("the first of mmol/L") << "MMOLL_Low0";
    QTest::newRow("the last") << "MMOLL_High3";
}

void TestGraphRangesState::failedWriteKeepsTheDialogOpen()
{
    QFETCH(QString, failingKey);
    DialogsFixture f(failingKey);
    const GraphRangesValues values{GraphBands{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
                                   GraphBands{{{11, 12}, {13, 14}, {15, 16}, {17, 18}}}};
    QVERIFY(!StoreGraphRanges(f.store, f.prompter, values));
    QCOMPARE(f.prompter.Texts(), QStringList{Unsaved});
    QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    // Writing stops at the key that failed; the keys before it keep their new values.
    const QStringList every = EveryWrite();
    const qsizetype failed = every.indexOf("GraphBGRanges/" + failingKey);
    // The store also records the attempt that failed, hence the one added: a failure at
    // MGDL_High2, position 5, leaves six entries.
    QCOMPARE(f.store.writes, every.mid(0, failed + 1));
    const GraphRangesValues stored = LoadGraphRangesValues(f.store);
    // Unless the very first key failed, MGDL_Low0 was written before the failure and holds 1
    // instead of the default 10.
    if (failed > 0)
        QCOMPARE(stored.Mgdl[0].Low, 1);
    if (failingKey.startsWith("MMOLL"))
        QCOMPARE(stored.Mgdl, values.Mgdl);
    // The last key is at or after the failing one in each row, so it still reads as the default.
    QCOMPARE(stored.Mmol[3].High, 139);
}

QTEST_MAIN(TestGraphRangesState)
#include "test_graph_ranges_state.moc"
