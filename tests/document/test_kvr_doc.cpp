/*
 * Checks how a CKvrDoc shows, fills and routes its data, without files or a real meter. The tests
 * write settings through a KvrDocFixture, make a document from the same fixture, and compare what
 * the document shows with what it holds, so conversion on display is kept apart from the stored
 * numbers. Downloads are replaced by an object that returns a chosen result code, and views by
 * small fakes that note what reaches them. Messages and the download log are read back from the
 * fixture's prompter and store.
 */
#include <QTest>

#include "document/DownloadRunner.h"
#include "document/DownloadTitle.h"
#include "document/KvrDocFixture.h"
#include "framework/View.h"
#include "resources/CommandIds.h"
#include "settings/ProfileKeys.h"

namespace {
// A download that fills nothing and returns a fixed result code.
class FixedDownload : public DownloadRunner
{
public:
    explicit FixedDownload(int result) : m_result(result) {}
    int RunDownload(CKvrDoc&) override
    {
        ++runs;
        return m_result;
    }
    // Counts calls whatever the result, so a test can tell that a failing download was run once
    // and not repeated.
    int runs = 0;

private:
    int m_result;
};

// A readings list as the document sees it: a selection and the commands
// the document passes on to it.
class FakeListView : public View, public ReadingSelection
{
public:
    void OnUpdate() override { ++updates; }
    uint32_t SelectedCount() const override { return uint32_t(selected.size()); }
    std::vector<ReadingIndex> SelectedReadings() const override { return selected; }
    CommandState QueryCommand(CommandId id) const override
    {
        // Only two commands are taken. The rest answer NotHandled, which lets a test see what the
        // document makes of a list view that declines a command, as with FilePrint.
        return id == CommandId::EditCopy || id == CommandId::EditSelectAll ? CommandState::Enabled
                                                                         : CommandState::NotHandled;
    }
    void OnCommand(CommandId id) override { ran.append(id); }

    std::vector<ReadingIndex> selected;
    QList<CommandId> ran;
    int updates = 0;
};

// A view that is no ReadingSelection. Added beside or before the list view, it shows that the
// document does not take just any view for the source of the selection or the target of list
// commands.
class PaneView : public View
{
public:
    void OnUpdate() override {}
};
} // namespace

class TestKvrDoc : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test function and again before each data row, so settings,
    // store and prompter messages start fresh and a row may leave settings changed.
    void init();

    void shownDateOrderClockAndUnit_data();
    void shownDateOrderClockAndUnit();
    void shownValueConverts_data();
    void shownValueConverts();
    void shownTarget_data();
    void shownTarget();

    void downloadLogPushesOutTheEleventh();
    void downloadTitles_data();
    void downloadTitles();
    void completeDownloadFinishesTheDocument();

    void newDocumentKeepsOnlyASuccessfulDownload_data();
    void newDocumentKeepsOnlyASuccessfulDownload();

    void recordsNeverExceedTheirRoom();
    void commandsAreRoutedOrGreyed();
    void selectionComesFromTheListView();

private:
    std::unique_ptr<KvrDocFixture> fx;
};

void TestKvrDoc::init()
{
    fx = std::make_unique<KvrDocFixture>();
}

// One table serves three properties because they follow one rule: setting 0 takes the document's
// value, 1 gives 1, and the other settings tried here, 2, 5 and -1, give 0.
void TestKvrDoc::shownDateOrderClockAndUnit_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("documentValue");
    QTest::addColumn<int>("shown");
    QTest::newRow("use document, 0") << 0 << 0 << 0;
    QTest::newRow("use document, 1") << 0 << 1 << 1;
    QTest::newRow("1 forces 1") << 1 << 0 << 1;
    QTest::newRow("1 over 1") << 1 << 1 << 1;
    QTest::newRow("2 forces 0") << 2 << 1 << 0;
    QTest::newRow("2 over 0") << 2 << 0 << 0;
    QTest::newRow("hand-edited 5 acts as 2") << 5 << 1 << 0;
    QTest::newRow("hand-edited -1 acts as 2") << -1 << 1 << 0;
    QTest::newRow("damaged document value 7 reads as 0") << 0 << 7 << 0;
}

void TestKvrDoc::shownDateOrderClockAndUnit()
{
    QFETCH(int, setting);
    QFETCH(int, documentValue);
    QFETCH(int, shown);
    // The document gets all three values first and the settings change afterwards, so the getters
    // must look the setting up when called. A value fixed when the document was made would fail
    // here.
    auto doc = fx->NewDoc();
    doc->SetDateOrder(documentValue);
    doc->SetClockFormat(documentValue);
    doc->SetDisplayUnit(documentValue);

    fx->settings.SetDateOrderSetting(setting);
    QCOMPARE(doc->GetShownDateOrder(), shown);
    QCOMPARE(doc->GetShownClockFormat(), doc->GetClockFormat() == 1 ? 1 : 0); // still the document's
    // Back to "use document" before the next setting is tried, so that each comparison depends on
    // one forced setting.
    fx->settings.SetDateOrderSetting(0);

    fx->settings.SetClockFormatSetting(setting);
    QCOMPARE(doc->GetShownClockFormat(), shown);
    fx->settings.SetClockFormatSetting(0);

    fx->settings.SetUnitSetting(setting);
    QCOMPARE(doc->GetShownUnit(), shown);
}

void TestKvrDoc::shownValueConverts_data()
{
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<uint32_t>("stored");
    QTest::addColumn<uint32_t>("shown");
    QTest::newRow("mg/dL shown as stored") << 1 << 0 << 99u << 99u;
    QTest::newRow("mg/dL 99 as mmol/L (UnitDF 2)") << 1 << 2 << 99u << 55u;
    QTest::newRow("mmol/L 55 as mg/dL (UnitDF 1)") << 0 << 1 << 55u << 99u;
    QTest::newRow("600 mg/dL is 33.3 mmol/L") << 1 << 2 << 600u << 333u;
    QTest::newRow("33.3 mmol/L is 599 mg/dL") << 0 << 1 << 333u << 599u;
    // 1 / 18 is 0.056 mmol/L, or 0.56 tenths, which rounds to 1. Cutting off the fraction would
    // give 0, the value that marks an over-range reading.
    QTest::newRow("1 mg/dL rounds up to 0.1 mmol/L") << 1 << 2 << 1u << 1u;
    QTest::newRow("0.5 mmol/L is 9 mg/dL") << 0 << 1 << 5u << 9u;
    QTest::newRow("mmol/L shown as stored") << 0 << 2 << 55u << 55u;
    QTest::newRow("hand-edited UnitDF 5 acts as mmol/L") << 1 << 5 << 180u << 100u;
    // Over-range readings are stored as 0 and take the meter's limit in the
    // shown unit: 600 mg/dL, 33.3 mmol/L (not 600 converted, nor 0).
    QTest::newRow("over range, mg/dL") << 1 << 0 << 0u << 600u;
    // The limit is looked up for the shown unit and not converted from the other one. Converting
    // 333 would give 599, where the mg/dL limit is 600.
    QTest::newRow("over range, mg/dL shown in mmol/L") << 1 << 2 << 0u << 333u;
    QTest::newRow("over range, mmol/L") << 0 << 0 << 0u << 333u;
    QTest::newRow("over range, mmol/L shown in mg/dL") << 0 << 1 << 0u << 600u;
}

void TestKvrDoc::shownValueConverts()
{
    QFETCH(int, storageUnit);
    QFETCH(int, unitSetting);
    QFETCH(uint32_t, stored);
    QFETCH(uint32_t, shown);
    auto doc = fx->NewDoc();
    QVERIFY(doc->AllocateRecords(1));
    QVERIFY(doc->AddReading(0, 20000315, 1130, stored, 0));
    doc->SetStorageUnit(storageUnit);
    // The display unit equals the storage unit here, so a unit setting of 0 shows the value
    // unconverted and a conversion can come only from the setting.
    doc->SetDisplayUnit(storageUnit);
    fx->settings.SetUnitSetting(unitSetting);
    QCOMPARE(doc->GetShownValue(0), shown);
    QCOMPARE(doc->GetValue(0), stored); // never rewritten
}

// Two choices are made in turn: the shown unit picks the mg/dL or mmol/L band, and the target
// setting picks whose band it is. With settings 1 and 1 and display unit 0, the forced mg/dL wins
// over the document's mmol/L and the application's band is taken, giving 90-130.
void TestKvrDoc::shownTarget_data()
{
    QTest::addColumn<int>("targetSetting");
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<int>("displayUnit");
    QTest::addColumn<TargetRange>("expected");
    // Document bands 70-140 / 39-78; application bands 90-130 / 50-72.
    QTest::newRow("document's mg/dL band") << 0 << 0 << 1 << TargetRange{70, 140};
    QTest::newRow("document's mmol/L band") << 0 << 0 << 0 << TargetRange{39, 78};
    QTest::newRow("document's band of the forced unit") << 0 << 2 << 1 << TargetRange{39, 78};
    QTest::newRow("application's mmol/L band") << 1 << 0 << 0 << TargetRange{50, 72};
    QTest::newRow("application's mg/dL band") << 1 << 1 << 0 << TargetRange{90, 130};
    QTest::newRow("hand-edited 2 uses the document's") << 2 << 0 << 1 << TargetRange{70, 140};
}

void TestKvrDoc::shownTarget()
{
    QFETCH(int, targetSetting);
    QFETCH(int, unitSetting);
    QFETCH(int, displayUnit);
    QFETCH(TargetRange, expected);
    auto doc = fx->NewDoc();
    // All four bands differ, so a wrong choice of unit or of source cannot pass by chance.
    doc->SetTargets({70, 140}, {39, 78});
    doc->SetDisplayUnit(displayUnit);
    fx->settings.SetMgdlTarget(90, 130);
    fx->settings.SetMmolTarget(50, 72);
    fx->settings.SetTargetSourceSetting(targetSetting);
    fx->settings.SetUnitSetting(unitSetting);
    QCOMPARE(doc->GetShownTarget(), expected);
}

// The log holds ten dates, newest first. Eleven entries, 20000301 to 20000311, leave 20000311 in
// slot 0 and 20000302 in slot 9, and the first one is gone.
void TestKvrDoc::downloadLogPushesOutTheEleventh()
{
    auto doc = fx->NewDoc();
    for (int i = 1; i <= 11; ++i)
        doc->AddDownloadLogEntry(20000300 + i);
    const auto log = ReadDownloadLog(fx->store);
    QCOMPARE(log[0], QString("20000311"));
    QCOMPARE(log[8], QString("20000303"));
    QCOMPARE(log[9], QString("20000302"));
    QVERIFY(std::find(log.begin(), log.end(), QString("20000301")) == log.end());

    // A first download into an empty log fills only L0.
    KvrDocFixture fresh;
    fresh.NewDoc()->AddDownloadLogEntry(19991231);
    const auto one = ReadDownloadLog(fresh.store);
    QCOMPARE(one[0], QString("19991231"));
    QCOMPARE(one[1], QString());
}

// Times are hours * 100 + minutes, so 905 is 9:05. A one-digit hour is padded with a blank, then
// blanks become underscores and colons plus signs: "AM  9:30" turns into "AM__9+30". The last row
// shows that the serial number is treated the same way.
void TestKvrDoc::downloadTitles_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("date");
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("clockFormat");
    QTest::addColumn<QString>("title");
    QTest::newRow("month first, A.M./P.M.") << "S12345678" << 20000315 << 1 << 1135 << 1
                                            << "(S12345678)[03-15-2000][AM_11+35]";
    QTest::newRow("24 hour, one-digit hour") << "S12345678" << 20000315 << 1 << 905 << 0
                                             << "(S12345678)[03-15-2000][_9+05]";
    QTest::newRow("two blanks before a one-digit hour") << "S12345678" << 19990413 << 1 << 930 << 1
                                                        << "(S12345678)[04-13-1999][AM__9+30]";
    QTest::newRow("day first, afternoon") << "A 1:B" << 20241231 << 0 << 1330 << 1
                                          << "(A_1+B)[31-12-2024][PM__1+30]";
}

void TestKvrDoc::downloadTitles()
{
    QFETCH(QString, serial);
    QFETCH(int, date);
    QFETCH(int, dateOrder);
    QFETCH(int, time);
    QFETCH(int, clockFormat);
    QFETCH(QString, title);
    const QString composed = ComposeDownloadTitle(serial, date, DateOrder(dateOrder), time, ClockFormat(clockFormat));
    QCOMPARE(composed, title);
    // The title is later offered as a file name, where a colon is not allowed on Windows. These
    // two checks hold for rows added later too, even if their expected title is mistyped.
    QVERIFY(!composed.contains(' '));
    QVERIFY(!composed.contains(':'));
}

// CompleteDownload is the last step of a download: the title is built from the serial number,
// meter date, meter time and formats, so these have to be set before it is called.
void TestKvrDoc::completeDownloadFinishesTheDocument()
{
    fx->settings.SetMgdlTarget(90, 130);
    fx->settings.SetMmolTarget(50, 72);
    auto doc = fx->NewDoc();
    doc->SetSerialNumber("S12345678");
    doc->SetMeterDate(20000315);
    doc->SetMeterTime(1135);
    doc->SetDateOrder(1);
    doc->SetClockFormat(1);

    doc->CompleteDownload(QDateTime(QDate(2026, 12, 22), QTime(0, 7, 59)));
    QCOMPARE(doc->GetComputerDate(), 20261222);
    // Seven minutes past midnight is 0 * 100 + 7 = 7. The 59 seconds are dropped, not rounded up
    // to 8.
    QCOMPARE(doc->GetComputerTime(), 7);
    // The targets were never set on the document itself; they are copied from the application's
    // settings when the download completes.
    QCOMPARE(doc->GetTargetMgdl(), (TargetRange{90, 130}));
    QCOMPARE(doc->GetTargetMmol(), (TargetRange{50, 72}));
    QCOMPARE(ReadDownloadLog(fx->store)[0], QString("20000315")); // the meter's date, not the computer's
    QCOMPARE(doc->GetTitle(), QString("(S12345678)[03-15-2000][AM_11+35]"));
    QVERIFY(doc->IsModified());
}

// Success means a result above 0. Some codes share a text, such as -20 with -40 and -60 with -90,
// while cancelling, zero and a code without a text fail silently.
void TestKvrDoc::newDocumentKeepsOnlyASuccessfulDownload_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("done") << 1 << QString();
    QTest::newRow("cancelled") << -1 << QString();
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("-4") << -4 << "Could not allocate memory for dialog.";
    QTest::newRow("-5") << -5 << "Failed to create dialog.";
    QTest::newRow("-10") << -10 << "Initial linking exit.";
    QTest::newRow("-20") << -20 << "Bad parse from initial link.";
    QTest::newRow("-30") << -30 << "Main linking problem.";
    QTest::newRow("-40") << -40 << "Bad parse from initial link.";
    QTest::newRow("-50") << -50 << "Bad parsing of units.";
    QTest::newRow("-60") << -60 << "No usable readings in meter.";
    QTest::newRow("-70") << -70 << "Timeout error while retrieving readings.";
    QTest::newRow("-80") << -80 << "Line test failed.";
    QTest::newRow("-90") << -90 << "No usable readings in meter.";
    QTest::newRow("unknown code") << -15 << QString();
}

void TestKvrDoc::newDocumentKeepsOnlyASuccessfulDownload()
{
    QFETCH(int, result);
    QFETCH(QString, message);
    FixedDownload download(result);
    auto doc = fx->NewDoc(&download);
    // An unknown code such as -15 must still make OnNewDocument fail, although the user is told
    // nothing.
    QCOMPARE(doc->OnNewDocument(), result > 0);
    QCOMPARE(download.runs, 1);
    if (message.isEmpty()) {
        QVERIFY(fx->prompter.messages.isEmpty());
    } else {
        QCOMPARE(fx->prompter.messages.size(), 1);
        QCOMPARE(fx->prompter.messages[0].text, message);
        QCOMPARE(fx->prompter.messages[0].icon, PromptIcon::Information);
    }

    // Without a download nothing can be made, and nothing pretends it was.
    auto none = fx->NewDoc();
    QVERIFY(!none->OnNewDocument());
}

// AllocateRecords sets the room for readings and for insulin records alike, each counted on its
// own: with room for two, both kinds accept two and refuse the third.
void TestKvrDoc::recordsNeverExceedTheirRoom()
{
    auto doc = fx->NewDoc();
    QVERIFY(!doc->AddReading(0, 20000315, 1130, 100, 0)); // no room yet
    QVERIFY(doc->AllocateRecords(2));
    QVERIFY(!doc->AllocateRecords(5)); // once per document
    QVERIFY(doc->AddReading(0, 20000315, 1130, 100, 0));
    QVERIFY(doc->AddReading(1, 20000316, 1130, 101, 0));
    QVERIFY(!doc->AddReading(2, 20000317, 1130, 102, 0));
    QCOMPARE(doc->GetReadingCount(), 2u);
    QCOMPARE(doc->GetValue(1), 101u);
    QVERIFY(doc->AddInsulinRecord(0, 20000315, 1100, 12, 3));
    // The first argument is again 0 and the record is still added, so it is a number kept with the
    // record and not the position to write to.
    QVERIFY(doc->AddInsulinRecord(0, 20000315, 1200, 12, 3));
    QVERIFY(!doc->AddInsulinRecord(0, 20000315, 1300, 12, 3));
    QCOMPARE(doc->GetInsulinCount(), 2);
}

void TestKvrDoc::commandsAreRoutedOrGreyed()
{
    auto doc = fx->NewDoc();
    // Known but not yet implemented: greyed, and nothing runs.
    QCOMPARE(doc->QueryCommand(CommandId::MainChart), CommandState::Disabled);
    QCOMPARE(doc->QueryCommand(CommandId::ExportNewestFirst), CommandState::Disabled);
    QCOMPARE(doc->QueryCommand(CommandId::FileSendMail), CommandState::Disabled);
    QCOMPARE(doc->QueryCommand(CommandId(57603)), CommandState::NotHandled); // Save is not the document's

    int charts = 0;
    // Installing an action is what turns a greyed command into an enabled one; OnCommand then runs
    // that action.
    doc->SetCommandAction(CommandId::MainChart, [&] { ++charts; });
    QCOMPARE(doc->QueryCommand(CommandId::MainChart), CommandState::Enabled);
    doc->OnCommand(CommandId::MainChart);
    QCOMPARE(charts, 1);

    // List commands wait for the list view; the pane does not take them.
    PaneView pane;
    doc->AddView(pane);
    QCOMPARE(doc->QueryCommand(CommandId::EditCopy), CommandState::Disabled);
    {
        FakeListView list;
        doc->AddView(list);
        QCOMPARE(doc->QueryCommand(CommandId::EditCopy), CommandState::Enabled);
        // The list view answers NotHandled for printing, yet the document reports Disabled: it
        // knows the command and greys it rather than disowning it.
        QCOMPARE(doc->QueryCommand(CommandId::FilePrint), CommandState::Disabled);
        doc->OnCommand(CommandId::EditSelectAll);
        QCOMPARE(list.ran, QList<CommandId>{CommandId::EditSelectAll});
        doc->UpdateAllViews();
        QCOMPARE(list.updates, 1);
    }
    // A destroyed view leaves the document.
    QCOMPARE(doc->GetViews().size(), size_t(1));
    QCOMPARE(doc->QueryCommand(CommandId::EditCopy), CommandState::Disabled);
}

void TestKvrDoc::selectionComesFromTheListView()
{
    auto doc = fx->NewDoc();
    QCOMPARE(doc->GetSelectedCount(), 0u);
    PaneView pane;
    FakeListView list;
    // Deliberately unsorted: the document must pass the indices on in the view's own order.
    list.selected = {4, 0, 2};
    // The pane goes in first, so taking the first view instead of looking for the list would fail.
    doc->AddView(pane);
    doc->AddView(list);
    QCOMPARE(doc->GetSelectedCount(), 3u);
    QCOMPARE(doc->GetSelectedReadings(), (std::vector<ReadingIndex>{4, 0, 2}));
}

// Runs without a GUI application, so no display is needed. As the test class is declared in this
// source file, its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestKvrDoc)
#include "test_kvr_doc.moc"
