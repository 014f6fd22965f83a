// The graph document: which readings a chart takes and in which order, the
// questions and the warning of its creation, the copies and the title, what
// over-range readings become, the file in both directions, and that it
// never looks at its readings document again.
#include <QtTest>

#include "document/ShownReadings.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "graphs/ChartKind.h"
#include "graphs/ChartedReadings.h"
#include "graphs/GraphCreation.h"
#include "graphs/GraphDocFixture.h"
#include "graphs/GraphFile.h"
#include "graphs/GraphFixtures.h"
#include "settings/ProfileKeys.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedSaveQuestion.h"

using Rows = std::vector<ReadingIndex>;
using Floats = std::vector<float>;
// QFETCH reads a column back out of a QVariant by type, so the column types are made known to Qt's
// meta-type system. The macro specializes a global template and has to stay outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Floats)
Q_DECLARE_METATYPE(PromptIcon)

namespace {
// Five readings, newest first, values 100..104 by reading number.
const std::vector<ReadingRow> FiveReadings{{19990412, 800, 100},
                                            {19990411, 800, 101},
                                            {19990410, 800, 102},
                                            {19990409, 800, 103},
                                            {19990401, 800, 104}};

// Turns the fixed array of counts into the vector type, so that it can be compared with a Floats
// column or a braced list.
Floats FloatsOf(const std::array<float, 3>& counts)
{
    return {counts.begin(), counts.end()};
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table whose rows
// the slot of the same name then runs through, one call per row. Most tests set the fixture's
// readings, settings and scripted answers first, then let NewGraph create the document, and last
// look at its data, its stored bytes and the messages the prompter recorded. NewGraph gives null
// when the creation is refused. Each call builds its own fixture, so no row sees what another one
// left behind.
class TestGraphDoc : public QObject
{
    Q_OBJECT

private slots:
    // Row 0 is the newest reading. Without a selection the kind decides the direction: 5 and 9 run
    // from the oldest row down to 0, 6 and 7 from 0 up. With a selection the order of the list
    // stands, whatever the kind.
    void chartedReadings_data()
    {
        // A value streamed into a row must have exactly the type of its column, which is why the
        // counts are written as 5u and the lists as Rows{}.
        QTest::addColumn<uint>("count");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<Rows>("selected");
        QTest::addColumn<int>("kind");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("all, main: oldest first") << 5u << false << Rows{} << 5 << Rows{4, 3, 2, 1, 0};
        QTest::newRow("all, target: newest first") << 5u << false << Rows{} << 6 << Rows{0, 1, 2, 3, 4};
        // Kind 0 is the undated form of kind 5 and has to take its order too: three readings give
        // 2, 1, 0.
        QTest::newRow("all, undated main: oldest first") << 3u << false << Rows{} << 0 << Rows{2, 1, 0};
        QTest::newRow("all, XY: oldest first") << 2u << false << Rows{} << 9 << Rows{1, 0};
        QTest::newRow("all, day of week: newest first") << 2u << false << Rows{} << 7 << Rows{0, 1};
        QTest::newRow("all of none") << 0u << false << Rows{} << 5 << Rows{};
        // Sorted for the main chart these rows would come out as 4, 2, 0; a selection is not
        // sorted, so 2, 0, 4 comes back unchanged.
        QTest::newRow("selected, main: list order") << 3u << true << Rows{2, 0, 4} << 5 << Rows{2, 0, 4};
        QTest::newRow("selected, target: list order") << 3u << true << Rows{2, 0, 4} << 6 << Rows{2, 0, 4};
        // The count caps a longer selection: of 2, 0, 4 the first two remain. The next row has the
        // opposite case, where a count of 4 meets only two selected rows and the result is simply
        // shorter than the count.
        QTest::newRow("selected: stops at the count") << 2u << true << Rows{2, 0, 4} << 5 << Rows{2, 0};
        QTest::newRow("selected: stops at the last row") << 4u << true << Rows{3, 1} << 5 << Rows{3, 1};
    }
    void chartedReadings()
    {
        QFETCH(uint, count);
        QFETCH(bool, selection);
        QFETCH(Rows, selected);
        QFETCH(int, kind);
        QFETCH(Rows, expected);
        // A null pointer means that there is no selection and every row counts; the Rows{} in the
        // unselected rows is therefore never passed on.
        QCOMPARE(ChartedReadings(count, selection ? &selected : nullptr, ChartOrderOf(kind)), expected);
    }

    // The readings a chart reads in place are the shown readings of the same
    // rows: every field, the shown unit's value, over range at the limit.
    void chartReadingsAreTheShownReadings_data()
    {
        // Unit 1 is mg/dL and unit 0 is mmol/L, for the stored and the shown unit alike. The rows
        // cover equal units and a conversion in both directions.
        QTest::addColumn<int>("storageUnit");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("kind");
        QTest::newRow("mg/dL, all, ascending") << 1 << 1 << false << 6;
        QTest::newRow("mg/dL, all, descending") << 1 << 1 << false << 5;
        QTest::newRow("mg/dL shown as mmol/L, all, descending") << 1 << 0 << false << 9;
        QTest::newRow("mmol/L shown as mg/dL, all, ascending") << 0 << 1 << false << 10;
        QTest::newRow("mg/dL shown as mmol/L, selected") << 1 << 0 << true << 7;
        QTest::newRow("mg/dL, selected, descending kind") << 1 << 1 << true << 5;
    }
    void chartReadingsAreTheShownReadings()
    {
        QFETCH(int, storageUnit);
        QFETCH(int, displayUnit);
        QFETCH(bool, selection);
        QFETCH(int, kind);
        KvrDocFixture f;
        const std::unique_ptr<CKvrDoc> doc = f.NewDoc();
        doc->AllocateRecords(5);
        doc->AddReading(1, 19990412, 730, 100, 3);
        // A stored value of 0 marks a reading over the meter's range, so the unselected rows also
        // compare the limit value and the OverRange flag.
        doc->AddReading(6, 19990411, 1245, 0, 15);
        doc->AddReading(0, 19990410, 2359, 57, 0);
        doc->AddReading(3, 19990409, 5, 1, 9);
        doc->AddReading(5, 19990401, 1800, 333, 12);
        doc->SetStorageUnit(storageUnit);
        doc->SetDisplayUnit(displayUnit);

        // One row more than the count of 3 used with a selection, so the charted rows are 3, 0, 4
        // and row 1 is left out. The list is in neither ascending nor descending order, which
        // would show up any sorting.
        const Rows selected{3, 0, 4, 1};
        const uint32_t count = selection ? 3 : 5;
        const Rows rows = ChartedReadings(count, selection ? &selected : nullptr, ChartOrderOf(kind));
        // The expected values come from the shown readings, built separately from the same rows,
        // and not from numbers written out here. A change that alters both ways alike passes this
        // test.
        const ShownReadings shown = MakeShownReadings(*doc, rows);
        std::vector<ChartReading> expected;
        for (const ShownReading& r : shown.Readings)
            expected.push_back({r.DayOfWeek, r.Date, r.Time, r.Value, r.Event, r.OverRange});

        // A chart reads either an explicit list of rows or, without a selection, a count and an
        // order from which the rows follow. Both forms get the unit the shown readings settled on,
        // or the values could not be compared.
        const ChartReadings read = selection ? ChartReadings(*doc, shown.Shown.Unit, rows)
                                             : ChartReadings(*doc, shown.Shown.Unit, count, ChartOrderOf(kind));
        std::vector<ChartReading> got;
        read.ForEach([&got](const ChartReading& r) { got.push_back(r); });
        QCOMPARE(read.size(), expected.size());
        QVERIFY(got == expected);
    }

    // GraphDisplay 0 all, 1 selected, 2 ask (Yes all, No selected).
    void creationStep_data()
    {
        // The useSelection and chartedCount columns matter only where made is true: the test
        // returns before comparing them when no graph was created.
        QTest::addColumn<int>("graphDisplay");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<Rows>("selected");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("useSelection");
        QTest::addColumn<uint>("chartedCount");
        QTest::addColumn<QStringList>("messages");
        const QString question = Text(TextId::GraphAllQuestion);
        const QString warning = Text(TextId::GraphNoSelection);
        // Row 1 is selected here, yet all five readings are charted: setting 0 does not look at
        // the selection.
        QTest::newRow("all readings") << 0 << QList<bool>{} << Rows{1} << true << 0 << 5u << QStringList{};
        QTest::newRow("three selected rows") << 1 << QList<bool>{} << Rows{4, 0, 2} << true << 1 << 3u
                                             << QStringList{};
        QTest::newRow("selected, none") << 1 << QList<bool>{} << Rows{} << false << 1 << 0u << QStringList{warning};
        QTest::newRow("ask, yes") << 2 << QList<bool>{true} << Rows{} << true << 0 << 5u << QStringList{question};
        QTest::newRow("ask, no, two selected") << 2 << QList<bool>{false} << Rows{3, 1} << true << 1 << 2u
                                               << QStringList{question};
        // Two messages in this order: the answer No leads to the selection, and only then is it
        // found to be empty and the creation refused.
        QTest::newRow("ask, no, none selected")
            << 2 << QList<bool>{false} << Rows{} << false << 1 << 0u << QStringList{question, warning};
        // A setting outside 0 to 2 counts as 0: no question is asked and the selection is not
        // used.
        QTest::newRow("an unknown setting charts all") << 7 << QList<bool>{} << Rows{} << true << 0 << 5u
                                                       << QStringList{};
    }
    void creationStep()
    {
        QFETCH(int, graphDisplay);
        QFETCH(QList<bool>, answers);
        QFETCH(Rows, selected);
        QFETCH(bool, made);
        QFETCH(int, useSelection);
        QFETCH(uint, chartedCount);
        QFETCH(QStringList, messages);
        GraphDocFixture f;
        f.Fill(FiveReadings);
        // Setting, selection and answers have to be in place before NewGraph, because the choice
        // of readings is made during the creation.
        f.settings.SetGraphReadingsSetting(graphDisplay);
        f.list.rows = selected;
        f.prompter.answers = answers;

        const std::unique_ptr<CGraphDoc> graph = f.NewGraph(ChartKind::Main);
        // Compared before the early return, so that the refused creations have their messages
        // checked as well.
        QCOMPARE(f.prompter.Texts(), messages);
        QCOMPARE(bool(graph), made);
        if (!graph)
            return;
        QCOMPARE(graph->GetUseSelection(), useSelection);
        QCOMPARE(graph->Data().ChartedCount, chartedCount);
        // The main chart keeps one value for each charted reading. This does not hold for every
        // kind: a stacked bar keeps its values by group.
        QCOMPARE(uint(graph->Data().YValues.size()), chartedCount);
        // A newly created graph has not been saved yet and must say so by being modified.
        QVERIFY(graph->IsModified());
        // Only created graphs get here, and where they have a message it is the question. The rows
        // whose first message is the warning have returned above.
        if (!messages.isEmpty())
            QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Question);
    }

    void theWarningHasItsIcon()
    {
        GraphDocFixture f;
        f.Fill(FiveReadings);
        f.settings.SetGraphReadingsSetting(1);
        // Setting 1 asks for the selected rows and none are set here, so the creation ends with
        // the warning alone and no document.
        QVERIFY(!f.NewGraph(ChartKind::Target));
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    }

    void copiesAndTitle()
    {
        GraphDocFixture f;
        f.Fill(FiveReadings);
        f.readings->SetMeterLanguage(4);
        const std::unique_ptr<CGraphDoc> graph = f.NewGraph(ChartKind::Main);
        QVERIFY(graph);
        const GraphData& d = graph->Data();
        QCOMPARE(d.ChartKind, ChartKind::Main);
        QCOMPARE(d.FirstName, QStringLiteral("First"));
        QCOMPARE(d.LastName, QStringLiteral("Last"));
        QCOMPARE(d.SerialNumber, QStringLiteral("123456789"));
        QVERIFY(d.ReservedText.isEmpty());
        // The day after the newest reading. The title below shows 04-13-1999, so it takes its date
        // from the meter and not from the last reading.
        QCOMPARE(d.MeterDate, 19990413);
        QCOMPARE(d.MeterLanguage, 4);
        QCOMPARE(d.ShownDateOrder, 1);
        QCOMPARE(d.ShownUnit, 1);
        QCOMPARE(d.TargetLow, 80u);
        QCOMPARE(d.TargetHigh, 120u);
        // The first date is that of the oldest reading, although the readings document lists the
        // newest first.
        QCOMPARE(d.FirstDate, 19990401);
        QCOMPARE(d.LastDate, 19990412);
        // The oldest reading first: reading 4, then 3, ..., the newest last.
        QCOMPARE(d.YValues, (Floats{104, 103, 102, 101, 100}));
        QCOMPARE(graph->GetTitle(), QStringLiteral("[Last,_First][04-13-1999][123456789]"));
    }

    void shownSettingsDecideUnitAndBand()
    {
        GraphDocFixture f;
        f.Fill(FiveReadings);
        // mmol/L forced, the application's band.
        f.settings.SetUnitSetting(2);
        f.settings.SetTargetSourceSetting(1);
        f.settings.SetMmolTarget(50, 70);
        const std::unique_ptr<CGraphDoc> graph = f.NewGraph(ChartKind::Target);
        QVERIFY(graph);
        QCOMPARE(graph->Data().ShownUnit, 0);
        // The band in mmol/L is kept as whole tenths, 50 for 5.0. Holding the stored 100 to 104
        // against 50 to 70 without conversion would put all five readings above the band, so the
        // counts also show that unit and band belong together.
        QCOMPARE(graph->Data().TargetLow, 50u);
        QCOMPARE(graph->Data().TargetHigh, 70u);
        // 100..104 mg/dL are 5.6 to 5.8 mmol/L: all within 5.0 to 7.0.
        QCOMPARE(FloatsOf(graph->Data().TargetCounts), (Floats{0, 5, 0}));
    }

    void composeGraphTitle_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("title");
        QTest::newRow("names") << "Last" << "First" << 1 << "123456789" << "[Last,_First][04-13-1999][123456789]";
        QTest::newRow("no names") << "" << "" << 1 << "123456789" << "[,_][04-13-1999][123456789]";
        QTest::newRow("day first") << "Last" << "First" << 0 << "123456789" << "[Last,_First][13-04-1999][123456789]";
        // Each blank becomes an underscore and each colon a plus sign, in the names and the serial
        // number alike: "A: B" turns into "A+_B". The blank between the comma and the first name
        // is replaced in the same way, which is why even empty names leave "[,_]".
        QTest::newRow("blanks and colons") << "Van der Berg" << "A: B" << 1 << "12 34:56"
                                           << "[Van_der_Berg,_A+_B][04-13-1999][12_34+56]";
        // Names that look like QString::arg markers must come through as text. If the parts were
        // filled in one after the other, a later part could land inside a name already inserted.
        QTest::newRow("percent signs stay") << "%1" << "%2" << 1 << "%3" << "[%1,_%2][04-13-1999][%3]";
    }
    void composeGraphTitle()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(int, order);
        QFETCH(QString, serial);
        QFETCH(QString, title);
        // Only the five fields set here go into the title, so it can be composed from bare data,
        // without a document or a fixture.
        GraphData d;
        d.LastName = last;
        d.FirstName = first;
        d.SerialNumber = serial;
        d.ShownDateOrder = order;
        d.MeterDate = 19990413;
        QCOMPARE(ComposeGraphTitle(d), title);
        QVERIFY(!ComposeGraphTitle(d).contains(QLatin1Char(' ')));
        QVERIFY(!ComposeGraphTitle(d).contains(QLatin1Char(':')));
    }

    // A reading over the meter's range is stored as 0: it plots at the
    // meter's limit and counts above the band, even a band that reaches the
    // limit.
    void overRangeReadings_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<uint>("high");
        QTest::addColumn<Floats>("plotted");
        QTest::addColumn<Floats>("counts");
        QTest::newRow("mg/dL") << 1 << 120u << Floats{600, 70, 100} << Floats{1, 1, 1};
        QTest::newRow("mg/dL, band up to the limit") << 1 << 600u << Floats{600, 70, 100} << Floats{1, 1, 1};
        // 333 tenths is the limit of 33.3, 70 mg/dL is 3.9 and 100 mg/dL is 5.6. The floats are
        // compared for equality, so a plotted value must be the very float nearest to its
        // one-decimal number.
        QTest::newRow("mmol/L") << 0 << 66u << Floats{33.3f, 3.9f, 5.6f} << Floats{1, 1, 1};
        // With a band up to 333 a comparison by value alone would count 33.3 as within it. The
        // counts stay at one each because over range is decided by the flag of the reading and not
        // by its plotted value.
        QTest::newRow("mmol/L, band up to the limit") << 0 << 333u << Floats{33.3f, 3.9f, 5.6f} << Floats{1, 1, 1};
    }
    void overRangeReadings()
    {
        QFETCH(int, unit);
        QFETCH(uint, high);
        QFETCH(Floats, plotted);
        QFETCH(Floats, counts);
        GraphDocFixture f;
        // Stored in mg/dL, newest first: 100, 70, over range.
        f.Fill({{19990412, 800, 100}, {19990411, 800, 70}, {19990410, 800, 0}});
        f.readings->SetDisplayUnit(unit);
        // The first pair is the band in mg/dL, the second in mmol/L in tenths. Only the band of
        // the shown unit gets the row's upper end; the other keeps an ordinary value.
        f.readings->SetTargets({80, unit == 1 ? high : 120}, {44, unit == 0 ? high : 66});
        // Two kinds from the same readings: the main chart shows the plotted values, the oldest
        // and over-range one first, and the target chart the counts.
        const std::unique_ptr<CGraphDoc> main = f.NewGraph(ChartKind::Main);
        const std::unique_ptr<CGraphDoc> target = f.NewGraph(ChartKind::Target);
        QVERIFY(main && target);
        QCOMPARE(main->Data().YValues, plotted);
        QCOMPARE(FloatsOf(target->Data().TargetCounts), counts);
    }

    void stackedBarShapedByTheProfile_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("extended");
        QTest::addColumn<int>("byEvents");
        QTest::addColumn<int>("groups");
        // Grouping 0 is by time range, 1 by event and 2 asks, where Yes means time ranges. Time
        // ranges make 5 groups; events make 10, or 16 when the meter uses the long set.
        QTest::newRow("time ranges") << 0 << QList<bool>{} << 0 << 0 << 5;
        QTest::newRow("events") << 1 << QList<bool>{} << 0 << 1 << 10;
        QTest::newRow("events, long set") << 1 << QList<bool>{} << 1 << 1 << 16;
        QTest::newRow("ask, yes: time ranges") << 2 << QList<bool>{true} << 0 << 0 << 5;
        QTest::newRow("ask, no: events") << 2 << QList<bool>{false} << 0 << 1 << 10;
    }
    void stackedBarShapedByTheProfile()
    {
        QFETCH(int, grouping);
        QFETCH(QList<bool>, answers);
        QFETCH(int, extended);
        QFETCH(int, byEvents);
        QFETCH(int, groups);
        GraphDocFixture f;
        f.Fill(FiveReadings);
        f.readings->SetExtendedEvents(extended);
        f.settings.SetStackedBarGroupsSetting(grouping);
        f.prompter.answers = answers;
        // The two profile entries differ in when they apply: the glucose band is read for both
        // groupings, the start of the time range only when grouping by time. They are written
        // before the creation, which copies them into the graph.
        f.store.WriteInt(ProfileKey::LogBookRanges, ProfileKey::TimeRangeKey(0), 700);
        f.store.WriteInt(ProfileKey::GraphBGRanges, ProfileKey::GlucoseBandHighKey(GlucoseUnit::MgdL, 3), 300);
        const std::unique_ptr<CGraphDoc> graph = f.NewGraph(ChartKind::StackedBar);
        QVERIFY(graph);
        const GraphData& d = graph->Data();
        QCOMPARE(d.ByEvents, byEvents);
        QCOMPARE(d.GroupCount, groups);
        // Five values for each group: 25 by time range, 50 by event and 80 with the long set.
        QCOMPARE(int(d.YValues.size()), 5 * groups);
        QCOMPARE(d.GlucoseRanges[3].High, 300);
        // When grouping by events the time ranges keep their start of 0, although the profile
        // holds 700.
        QCOMPARE(d.TimeRanges[0].Start, byEvents ? 0 : 700);
    }

    // The graph document copies what it needs: the readings document may
    // change or go.
    void selfContained()
    {
        GraphDocFixture f;
        f.Fill(FiveReadings);
        const std::unique_ptr<CGraphDoc> graph = f.NewGraph(ChartKind::Main);
        QVERIFY(graph);
        // A copy on purpose, not a reference as in the other tests: compared with a reference, the
        // data would only be compared with itself.
        const GraphData before = graph->Data();
        const QByteArray bytes = GraphDocFixture::Store(*graph);
        f.readings->SetFirstName(QStringLiteral("Changed"));
        f.readings->SetTargets({10, 20}, {1, 2});
        f.settings.SetUnitSetting(2);
        // The readings document is destroyed here, so from now on the graph has only its own data
        // to store.
        f.readings.reset();
        QVERIFY(graph->Data() == before);
        QCOMPARE(GraphDocFixture::Store(*graph), bytes);
    }

    // The example of the file format: names of 3 characters, a serial
    // number of 9 and four readings make 79 bytes.
    void createSaveLoadSaveGivesTheSameBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::newRow("main") << 5 << 79;
        // The terms up to the 8 add up to 63 and are the same for each kind; what follows is the
        // kind's own part. A text takes one byte more than its characters: 4 for each name, 1 for
        // the empty text, 10 for the serial number. The main chart adds four floats of 4 bytes,
        // which gives 79.
        QTest::newRow("target") << 6 << 20 + 4 + 4 + 1 + 10 + 16 + 8 + 12;
        QTest::newRow("day of week") << 7 << 20 + 4 + 4 + 1 + 10 + 16 + 8 + 60;
        QTest::newRow("time range") << 8 << 20 + 4 + 4 + 1 + 10 + 16 + 8 + 76;
        // The XY chart adds a fixed 4 bytes and 8 for each of the four readings, 99 in all.
        QTest::newRow("xy") << 9 << 20 + 4 + 4 + 1 + 10 + 16 + 8 + 4 + 4 * 8;
        QTest::newRow("stacked bar") << 10 << 20 + 4 + 4 + 1 + 10 + 16 + 8 + 176;
    }
    void createSaveLoadSaveGivesTheSameBytes()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        GraphDocFixture f;
        f.Fill({{19990412, 800, 100}, {19990411, 1300, 0}, {19990410, 1900, 250}, {19990401, 2300, 60}});
        f.readings->SetFirstName(QStringLiteral("Ann"));
        f.readings->SetLastName(QStringLiteral("Lee"));
        const std::unique_ptr<CGraphDoc> made = f.NewGraph(kind);
        QVERIFY(made);
        const QByteArray first = GraphDocFixture::Store(*made);
        QCOMPARE(first.size(), size);
        // Loading needs no request for readings, so this document gets only the prompter.
        CGraphDoc loaded(f.prompter);
        QCOMPARE(f.Load(loaded, first), Archive::Status::Ok);
        // Equal data and equal bytes are checked separately: a field missing from both the writing
        // and the reading would leave the bytes equal but not the data.
        QVERIFY(loaded.Data() == made->Data());
        QCOMPARE(GraphDocFixture::Store(loaded), first);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void kindsWithoutAChartAreReported()
    {
        GraphDocFixture f;
        CGraphDoc graph(f.prompter);
        // The load still reports Ok: a kind without a chart is told to the user by a message, not
        // through the archive status.
        QCOMPARE(f.Load(graph, FixtureBytes(QStringLiteral("unknown-kind-11.kvg"))), Archive::Status::Ok);
        QCOMPARE(f.prompter.Texts(), QStringList{Text(TextId::GraphLoadKindError)});
        QCOMPARE(f.prompter.messages.back().icon, PromptIcon::Error);
        // Storing adds a second message, so the single load message has to be checked before this
        // line and the save message is looked up with back().
        QCOMPARE(GraphDocFixture::Store(graph), FixtureBytes(QStringLiteral("unknown-kind-11-saved.kvg")));
        QCOMPARE(f.prompter.Texts().back(), Text(TextId::GraphSaveKindError));
        QCOMPARE(f.prompter.messages.back().icon, PromptIcon::Error);
    }

    // A save that failed keeps the window's name: a kind without a chart
    // (its head is written, with its own message) and a file that cannot be
    // made (nothing is written, with the file message).
    void aFailedSaveKeepsTheName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<PromptIcon>("icon");
        QTest::newRow("kind above 10") << "unknown-kind-11.kvg"
                                       << "copy.kvg" << FixtureBytes(QStringLiteral("unknown-kind-11-saved.kvg"))
                                       << PromptIcon::Error;
        // "plain" is a regular file, so no file can be created beneath it. Nothing can be read
        // back afterwards, which the empty byte array stands for.
        QTest::newRow("under a regular file") << "main-4.kvg"
                                              << "plain/copy.kvg" << QByteArray() << PromptIcon::Warning;
    }
    void aFailedSaveKeepsTheName()
    {
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(QByteArray, written);
        QFETCH(PromptIcon, icon);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        const QString original = dir.filePath(file);
        // The test works on a copy in the temporary folder, so the stored test data is never the
        // file being opened and saved.
        QVERIFY(QFile::copy(QStringLiteral(KVR_TEST_DATA_DIR "/graphs/") + file, original));

        GraphDocFixture f;
        ScriptedFileChooser chooser;
        ScriptedSaveQuestion question;
        RecentFileList recent;
        // Declared after the objects it is given, the manager is destroyed before them.
        DocumentManager manager(f.prompter, chooser, question, recent);
        manager.AddTemplate(std::make_unique<DocumentTemplate>(
            Text(TextId::GraphDocTemplate), [&f] { return std::make_unique<CGraphDoc>(f.prompter); }));
        Document* graph = manager.OpenDocumentFile(original);
        QVERIFY(graph);
        // Opening the file of kind 11 has already put up the load message; without clearing it the
        // count of one message below would not hold.
        f.prompter.messages.clear();
        chooser.answers = {dir.filePath(target)};
        QVERIFY(!manager.SaveAs(*graph));
        QCOMPARE(graph->GetPathName(), original);
        QCOMPARE(graph->GetTitle(), file);
        // The failed target must not enter the recent files either: only the file that was opened
        // is listed.
        QCOMPARE(recent.Entries(), QStringList{original});
        QCOMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages[0].icon, icon);
        QFile saved(dir.filePath(target));
        // A file that cannot be opened counts as empty, so one comparison serves both rows: the
        // head written for kind 11 and nothing at all under the regular file.
        QCOMPARE(saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray(), written);
    }

    void otherFormatNumbersOpenNothing()
    {
        GraphDocFixture f;
        QByteArray bytes(64, '\0');
        bytes[0] = 29;
        CGraphDoc graph(f.prompter);
        // The format number in the first byte is enough to refuse the file. The document puts up
        // no message of its own, so the caller learns of it from the status alone.
        QCOMPARE(f.Load(graph, bytes), Archive::Status::UnsupportedFormat);
        QVERIFY(f.prompter.messages.isEmpty());
    }

    // Tools have no selection: they chart every reading without asking.
    void aToolChartsAllReadings()
    {
        GraphDocFixture f;
        f.Fill(FiveReadings);
        // Setting 2 would ask first, as the "ask" rows of creationStep show. The empty message
        // list therefore proves that AllReadings goes before the setting.
        f.settings.SetGraphReadingsSetting(2);
        CGraphDoc graph(f.prompter, [&f] { return GraphRequest{.Readings = f.readings.get(), .Kind = ChartKind::Main, .AllReadings = true}; });
        QVERIFY(graph.OnNewDocument());
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(graph.GetUseSelection(), 0);
        QCOMPARE(graph.Data().ChartedCount, 5u);
    }

    void noRequestMakesNoDocument()
    {
        GraphDocFixture f;
        CGraphDoc graph(f.prompter);
        // A document built without a request function can be loaded but not created: the creation
        // fails quietly, with no message to explain it.
        QVERIFY(!graph.OnNewDocument());
        QVERIFY(f.prompter.messages.isEmpty());
    }
};

// Runs the tests with a QCoreApplication and no windows, which works because questions and file
// choices are scripted. The .moc file has to be included after the class, since a Q_OBJECT class
// declared in a .cpp file gets its meta-object code from there.
QTEST_GUILESS_MAIN(TestGraphDoc)
#include "test_graph_doc.moc"
