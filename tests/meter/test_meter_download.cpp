/*
 * Checks the download as a whole, from choosing its type to the finished document, with the
 * exchange with the meter replaced by a scripted one. NewDocument in DownloadBench starts it: the
 * document calls CodeRecorder, which passes the call to MeterDownload, which asks the chooser,
 * opens the link and runs Exchange. The tests then compare the result code, the messages, the
 * changes to the main window and the state of the port. Failures must leave no document and no
 * open link; success must fill the document and the log.
 */
#include <QtTest>

#include "document/KvrDocFixture.h"
#include "framework/Text.h"
#include "meter/LinkFakes.h"
#include "meter/link/DownloadTypeChooser.h"
#include "meter/link/MeterDownload.h"
#include "meter/protocol/DatalogSource.h"
#include "meter/protocol/DownloadSink.h"
#include "model/MeterResult.h"
#include "settings/ProfileKeys.h"

namespace {
// An empty answer stands for a cancelled type dialog. The default picks the datalog, which the
// finished document reports as download type 0.
class ScriptedChooser : public DownloadTypeChooser
{
public:
    std::optional<int32_t> ChooseDownloadType() override
    {
        ++asked;
        return answer;
    }
    std::optional<int32_t> answer = Datalog;
    int asked = 0;
};

// Keeps the result code that the new-document step turns into its message.
class CodeRecorder : public DownloadRunner
{
public:
    explicit CodeRecorder(DownloadRunner& inner) : m_inner(inner) {}
    // The code is kept on its way through and returned unchanged, so the document acts as it would
    // without the recorder.
    int RunDownload(CKvrDoc& document) override { return code = m_inner.RunDownload(document); }
    int code = 0;

private:
    DownloadRunner& m_inner;
};

// A download around a scripted exchange. Every message notes whether the link
// window and the port were still there and whether the main window was usable.
struct DownloadBench {
    // The two lambdas stand in for the computer's clock and the exchange. The fixed time, 01:07:30
    // on 2026-12-22, is what the success test expects as 20261222 and 107. The second lambda holds
    // this, so a bench must stay where it was built.
    DownloadBench()
        : pump(clock), line(clock), opener(line),
          download({opener, owner, clock, pump}, chooser, docs.prompter,
                   [] { return QDateTime(QDate(2026, 12, 22), QTime(1, 7, 30)); },
                   [this](DatalogSource& source, DownloadSink& sink) { return Exchange(source, sink); }),
          recorder(download)
    {
    }

    MeterResult Exchange(DatalogSource& source, DownloadSink& sink)
    {
        ++exchanges;
        // Noted before the result is looked at, so the failure rows also show that the link was
        // open and the main window disabled.
        disabledDuringExchange = !owner.enabled;
        linkOpenDuringExchange = line.open && owner.monitor.alive;
        // A failing exchange returns before it touches the sink, so no half-filled data plays a
        // part in those rows.
        if (exchangeResult != int(MeterResult::Success))
            return MeterResult(exchangeResult);
        if (!source.EmptyReceiveQueue() || !sink.AllocateRecords(2))
            return MeterResult::NoMemory;
        sink.SetSerialNumber("S12345678");
        sink.SetDateOrder(1);
        sink.SetClockFormat(1);
        sink.SetStorageUnit(1);
        sink.SetDisplayUnit(1);
        sink.SetMeterDate(20000315);
        sink.SetMeterTime(1135);
        sink.AddReading(3, 20000315, 1130, 104, 0);
        sink.AddReading(2, 20000314, 2210, 187, 4);
        return MeterResult::Success;
    }

    // Runs "New" on a fresh document: true when the document is kept.
    bool NewDocument()
    {
        document = docs.NewDoc(&recorder);
        return document->OnNewDocument();
    }

    QStringList Messages() const { return docs.prompter.Texts(); }

    // The order of these members is the order of construction: the pump and the line use clock,
    // download uses the fakes above it, and recorder uses download. The document comes after all
    // of them, so it is destroyed before the recorder it was given.
    KvrDocFixture docs;
    FakeClock clock;
    FakePump pump;
    LineScript line;
    ScriptedOpener opener;
    RecordingOwner owner;
    ScriptedChooser chooser;
    MeterDownload download;
    CodeRecorder recorder;
    std::unique_ptr<CKvrDoc> document;

    int exchangeResult = int(MeterResult::Success);
    int exchanges = 0;
    bool disabledDuringExchange = false;
    bool linkOpenDuringExchange = false;
};
} // namespace

class TestMeterDownload : public QObject
{
    Q_OBJECT

private slots:
    void failuresLeaveNoDocument_data();
    void failuresLeaveNoDocument();
    void messagesComeAfterTheLinkIsGone();
    void successCompletesTheDocument();
};

void TestMeterDownload::failuresLeaveNoDocument_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exchangeResult");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<bool>>("ownerChanges");

    const QList<bool> disabledThenEnabled{false, true};
    // The type is asked for before the main window is disabled, so a cancel there leaves no owner
    // change at all. The exchange result 1 in this row and the next two means success, so their
    // failures can come only from the fault.
    QTest::newRow("type dialog cancelled") << "cancel type" << 1 << -1 << QStringList() << QList<bool>();
    QTest::newRow("port did not open") << "port" << 1 << -5 << QStringList{Text(TextId::DialogCreateFailed)}
                                       << disabledThenEnabled;
    QTest::newRow("link window not created") << "window" << 1 << -5 << QStringList{Text(TextId::DialogCreateFailed)}
                                             << disabledThenEnabled;
    // The exchange's code must reach the document step unchanged, so it serves as both input and
    // expected code. Cancelling, -1, shows nothing, while -90 shows two messages.
    const struct {
        const char* name;
        int code;
        QStringList messages;
    } exchangeFailures[] = {
        {"cancelled during the exchange", -1, {}},
        {"no prompt, or no clock reply", -10, {"Initial linking exit."}},
        {"clock reply unreadable", -20, {"Bad parse from initial link."}},
        {"no second prompt", -30, {"Main linking problem."}},
        {"header unreadable", -40, {"Bad parse from initial link."}},
        {"no unit", -50, {"Bad parsing of units."}},
        {"no entries", -60, {"No usable readings in meter."}},
        {"entry time-out", -70, {"Timeout error while retrieving readings."}},
        {"line test", -80, {"Line test failed."}},
        {"no real readings", -90, {"Meter does not contain any 'real' readings.", "No usable readings in meter."}},
    };
    for (const auto& f : exchangeFailures)
        QTest::newRow(f.name) << "exchange" << f.code << f.code << f.messages << disabledThenEnabled;
}

void TestMeterDownload::failuresLeaveNoDocument()
{
    QFETCH(QString, fault);
    QFETCH(int, exchangeResult);
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    QFETCH(QList<bool>, ownerChanges);

    DownloadBench b;
    if (fault == "cancel type")
        b.chooser.answer = std::nullopt;
    b.opener.fail = fault == "port";
    b.owner.failMonitor = fault == "window";
    b.exchangeResult = exchangeResult;

    QVERIFY(!b.NewDocument());
    QCOMPARE(b.recorder.code, code);
    QCOMPARE(b.Messages(), messages);
    QCOMPARE(b.owner.changes, ownerChanges); // disabled once, enabled again on every path
    QVERIFY(!b.line.open);                   // the port is free for the next try
    QVERIFY(!b.owner.monitor.alive);
    // A fault before the exchange must keep it from starting; otherwise it must run once, with no
    // retry.
    QCOMPARE(b.exchanges, fault == "exchange" ? 1 : 0);
    if (fault == "exchange") {
        QVERIFY(b.disabledDuringExchange);
        QVERIFY(b.linkOpenDuringExchange);
    }
    QCOMPARE(b.docs.store.ReadText("Log", "L0"), QString()); // nothing logged
}

void TestMeterDownload::messagesComeAfterTheLinkIsGone()
{
    // Looks at the port, the link window and the main window at the moment each message appears,
    // since a check after the download could not tell the order. The base class still records the
    // message.
    struct Prompter : ScriptedPrompter {
        void Show(PromptIcon icon, const QString& text, const QString& detail) override
        {
            linkGoneAtEachMessage.append(!bench->line.open && !bench->owner.monitor.alive && bench->owner.enabled);
            ScriptedPrompter::Show(icon, text, detail);
        }
        DownloadBench* bench = nullptr;
        QList<bool> linkGoneAtEachMessage;
    };
    DownloadBench b;
    Prompter prompter;
    prompter.bench = &b;
    // The bench's own download is tied to the fixture's prompter, so a second one is built over
    // the same fakes with this prompter. NoRealReadings is used because it brings two messages,
    // and both must come after the link is gone.
    MeterDownload download({b.opener, b.owner, b.clock, b.pump}, b.chooser, prompter, QDateTime::currentDateTime,
                           [](DatalogSource&, DownloadSink&) { return MeterResult::NoRealReadings; });
    CKvrDoc document(b.docs.settings, prompter, &download);
    QVERIFY(!document.OnNewDocument());
    QCOMPARE(prompter.linkGoneAtEachMessage, QList<bool>({true, true}));
    QCOMPARE(prompter.messages.first().icon, PromptIcon::Information);
}

void TestMeterDownload::successCompletesTheDocument()
{
    DownloadBench b;
    // An older entry is put in the log first, so that the test can see it move from L0 to L1.
    QVERIFY(b.docs.store.WriteText("Log", "L0", "19990413"));
    QVERIFY(b.NewDocument());
    QCOMPARE(b.recorder.code, 1);
    QVERIFY(b.Messages().isEmpty());
    QCOMPARE(b.owner.changes, QList<bool>({false, true}));
    QVERIFY(!b.line.open);
    QVERIFY(!b.owner.monitor.alive);

    const CKvrDoc& doc = *b.document;
    QCOMPARE(doc.GetDownloadType(), 0);
    QCOMPARE(doc.GetReadingCount(), 2u);
    QCOMPARE(doc.GetSerialNumber(), QStringLiteral("S12345678"));
    QCOMPARE(doc.GetComputerDate(), 20261222);
    QCOMPARE(doc.GetComputerTime(), 107);
    QCOMPARE(doc.GetTargetMgdl().Low, 80u);
    QCOMPARE(doc.GetTargetMmol().High, 66u);
    // The title is put together from the serial number and the meter's own date and time: 20000315
    // becomes 03-15-2000, and 1135 becomes AM_11+35.
    QCOMPARE(doc.GetTitle(), QStringLiteral("(S12345678)[03-15-2000][AM_11+35]"));
    QVERIFY(doc.IsModified());
    // The meter's date, not the computer's, goes in front of the log.
    QCOMPARE(b.docs.store.ReadText("Log", "L0"), QStringLiteral("20000315"));
    QCOMPARE(b.docs.store.ReadText("Log", "L1"), QStringLiteral("19990413"));
}

QTEST_GUILESS_MAIN(TestMeterDownload)
#include "test_meter_download.moc"
