/*
 * Checks the timing and byte handling of MeterLink: opening, waiting for the meter's prompt,
 * sending a command, receiving a fixed number of bytes, cancelling and closing. A Bench joins the
 * link to a fake clock, message pump and line, so seconds of waiting pass at once and end times
 * can be compared to the millisecond. Scripts say which bytes arrive when, and the link sees them
 * as the pump moves the clock on. A test opens the link first; a Cancel or a quit request then
 * ends the wait in progress and those after it.
 */
#include <QtTest>

#include "framework/Text.h"
#include "meter/LinkFakes.h"
#include "meter/link/MeterLink.h"

namespace {
// The time counts from the start of the bench, not from zero on the clock, so the same script
// works with any start value.
struct Arrival {
    uint32_t atMs;
    QByteArray bytes;
};
using Script = QList<Arrival>;

// A link over the fakes, its clock started at `start` (near the 32-bit wrap
// in some cases, to show that the wrap does no harm).
struct Bench {
    // The comma expression sets the clock before the pump and the line are built on it. Without
    // that, a line built at clock 0 would measure elapsed time from the wrong start.
    explicit Bench(uint32_t start = 0, uint32_t pumpStepMs = 10)
        : clock{}, pump((clock.now = start, clock), pumpStepMs), line(clock), opener(line),
          link({opener, owner, clock, pump})
    {
        pump.SetStart(start);
    }
    void Play(const Script& script)
    {
        for (const Arrival& a : script)
            line.Arrive(a.atMs, a.bytes);
    }
    uint32_t Elapsed() const { return line.Elapsed(); }

    FakeClock clock;
    FakePump pump;
    LineScript line;
    ScriptedOpener opener;
    RecordingOwner owner;
    MeterLink link;
};

// The clock passes zero 6001 ms after this start, well inside the 15 s prompt wait.
constexpr uint32_t NearWrap = 0xFFFFFFFFu - 6000u;
} // namespace

// Lets the data tables hold a Script as a column type.
Q_DECLARE_METATYPE(Script)

class TestMeterLink : public QObject
{
    Q_OBJECT

private slots:
    void openFailures();
    void promptWait_data();
    void promptWait();
    void promptTicksDoNotDrift();
    void cancelDuringPromptWait();
    void trailingLineEndTakenWithPrompt_data();
    void trailingLineEndTakenWithPrompt();
    void trailingLineEndWait_data();
    void trailingLineEndWait();
    void waitsAfterCancelFailAtOnce_data();
    void waitsAfterCancelFailAtOnce();
    void cancelDuringReceive();
    void sendCommandDropsEarlierInput();
    void receiveExactly_data();
    void receiveExactly();
    void quitRequest_data();
    void quitRequest();
    void downloadingLookAndClose();
};

void TestMeterLink::openFailures()
{
    {
        Bench b;
        b.opener.fail = true;
        QVERIFY(!b.link.Open());
        QCOMPARE(b.owner.monitorsCreated, 0); // no window without a port
    }
    {
        Bench b;
        // The port is already open when the window fails, so Open has to close it again. The waits
        // after it must fail as well, not work on a link that is not there.
        b.owner.failMonitor = true;
        QVERIFY(!b.link.Open());
        QVERIFY(!b.line.open); // the port does not outlive the failed open
        QVERIFY(!b.link.WaitForPrompt());
        QVERIFY(!b.link.ReceiveExactly(3));
    }
    {
        Bench b;
        QVERIFY(b.link.Open());
        QVERIFY(b.line.open);
        QVERIFY(b.owner.monitor.alive);
        QVERIFY(b.link.IsRunning()); // the operation runs from the open on
    }
}

void TestMeterLink::promptWait_data()
{
    QTest::addColumn<uint32_t>("start");
    QTest::addColumn<Script>("script");
    QTest::addColumn<bool>("found");
    QTest::addColumn<uint32_t>("endMs");
    QTest::addColumn<int>("ticks");

    // The wait steps the progress every 500 ms, and 30 steps of 500 ms make the 15000 ms limit.
    // The tick counts in the other rows follow from this: a prompt at 1200 ms has seen the ticks
    // at 500 and 1000, so 2.
    QTest::newRow("meter off: fails at the 30th tick") << 0u << Script{} << false << 15000u << 30;
    QTest::newRow("meter off, clock wraps") << NearWrap << Script{} << false << 15000u << 30;

    // Complete lines without a prompt word keep coming past the limit. The wait must still end at
    // 15000 ms, so its limit runs from its start and not from the last input.
    Script noWords;
    for (uint32_t t = 100; t < 20000; t += 300)
        noWords.append({t, "METER READY 123\r\n"});
    QTest::newRow("lines without a prompt word do not extend it") << 0u << noWords << false << 15000u << 30;

    QTest::newRow("prompt line ended by a carriage return")
        << 0u << Script{{1200, "READY\r\nINSERT STRIP\r"}} << true << 1200u + MeterLink::LineEndGraceMs << 2;
    QTest::newRow("prompt line ended by a zero character")
        << 0u << Script{{1200, "INSERT STRIP"}, {1300, QByteArray(1, '\0')}} << true
        << 1300u + MeterLink::LineEndGraceMs << 2;
    QTest::newRow("prompt word split across chunks")
        << 0u << Script{{700, "PLEASE IN"}, {710, "SER"}, {720, "T\r"}} << true << 720u + MeterLink::LineEndGraceMs
        << 1;
    QTest::newRow("word with its blanks, behind other text")
        << NearWrap << Script{{3000, "ABC IN   \r\n"}} << true << 3000u + MeterLink::LineEndGraceMs << 6;
    // The text gathered so far is dropped at each line end, so INS and ERT are never joined to
    // INSERT.
    QTest::newRow("a word split by a line end is no word")
        << 0u << Script{{500, "INS\rERT\r\n"}} << false << 15000u << 30;
    // The word is there, but a line counts only once a carriage return, line feed or zero
    // character ends it.
    QTest::newRow("unended prompt line is not taken")
        << 0u << Script{{500, "INSERT STRIP"}} << false << 15000u << 30;
    // The last full tick before 14900 ms is at 14500, the 29th. The grace time after the line
    // still ends before the 15000 ms limit.
    QTest::newRow("prompt just before the limit")
        << 0u << Script{{14900, "STRIP\r\n"}} << true << 14900u + MeterLink::LineEndGraceMs << 29;
    QTest::newRow("prompt after the limit is too late") << 0u << Script{{15100, "STRIP\r\n"}} << false << 15000u << 30;
}

void TestMeterLink::promptWait()
{
    QFETCH(uint32_t, start);
    QFETCH(Script, script);
    QFETCH(bool, found);
    QFETCH(uint32_t, endMs);
    QFETCH(int, ticks);

    Bench b(start);
    b.Play(script);
    QVERIFY(b.link.Open());
    QVERIFY(b.link.EmptyReceiveQueue());
    QCOMPARE(b.link.WaitForPrompt(), found);
    QCOMPARE(b.Elapsed(), endMs);
    QCOMPARE(b.owner.monitor.steps, ticks);
    // The range fits the 30 ticks: 29 steps of 5 reach 145, and the 30th passes the top at 149.
    QCOMPARE(b.owner.monitor.calls,
             QStringList({QStringLiteral("status ") + Text(TextId::LinkingWithMeter), "progress 0..149 by 5"}));
    // Reading one byte at a time lets the wait stop right after the prompt line and leave the
    // following bytes queued for the next call.
    QCOMPARE(b.line.readSize, qsizetype(1));
    QCOMPARE(b.link.IsRunning(), true); // only Cancel and quit clear it
}

// With a pump that takes 7 ms a pass, ticks measured from "now" would drift
// by up to 6 ms each and end the wait about 90 ms late.
void TestMeterLink::promptTicksDoNotDrift()
{
    Bench b(0, 7);
    QVERIFY(b.link.Open());
    QVERIFY(!b.link.WaitForPrompt());
    QCOMPARE(b.owner.monitor.steps, 30);
    // A pump pass takes 7 ms and 15000 is no multiple of 7; the first pass at or after the limit
    // is 2143 * 7 = 15001. One pass of lateness is therefore allowed, but no more.
    QVERIFY2(b.Elapsed() >= 15000 && b.Elapsed() < 15007, qPrintable(QString::number(b.Elapsed())));
}

void TestMeterLink::cancelDuringPromptWait()
{
    Bench b;
    b.Play({{1000, "METER READY\r\n"}});
    QVERIFY(b.link.Open());
    // The Cancel is run from inside a pump pass, as a click would be while the wait is going on.
    b.pump.At(3000, [&] { b.owner.monitor.cancel(); });
    QVERIFY(!b.link.WaitForPrompt());
    QCOMPARE(b.Elapsed(), 3000u); // at its next pass
    QVERIFY(!b.link.IsRunning());
    QVERIFY(b.owner.monitor.alive); // the window stays until the caller closes the link
    b.link.Close();
    QVERIFY(!b.owner.monitor.alive);
    QVERIFY(!b.line.open);
}

// A meter ends its prompt line with a carriage return and a line feed; the
// line feed comes a character time later. It must not stand in front of the
// reply, or a fixed-length reply is one character off.
void TestMeterLink::trailingLineEndTakenWithPrompt_data()
{
    QTest::addColumn<Script>("prompt");

    QTest::newRow("line feed 1 ms later") << Script{{400, "INSERT STRIP\r"}, {401, "\n"}};
    QTest::newRow("line feed held back by an adapter") << Script{{400, "INSERT STRIP\r"}, {416, "\n"}};
    QTest::newRow("line feed with the carriage return") << Script{{400, "INSERT STRIP\r\n"}};
    // The length is given because the text holds a zero character, which would otherwise end it
    // after STRIP. The zero ends the prompt line, and the carriage return and line feed after it
    // must be taken too.
    QTest::newRow("zero character, then a line end") << Script{{400, QByteArray("STRIP\0\r", 7)}, {402, "\n"}};
    QTest::newRow("no line feed at all") << Script{{400, "INSERT STRIP\r"}};
    // INSERT stays queued after the prompt wait, and SendCommand drops it before the reply comes.
    QTest::newRow("next line starts at once") << Script{{400, "INSERT STRIP\r"}, {401, "\nINSERT"}};
}

void TestMeterLink::trailingLineEndTakenWithPrompt()
{
    QFETCH(Script, prompt);
    const QByteArray reply = "F  XXX   03-15-00   11:35:00 AM     ";
    QCOMPARE(reply.size(), 36);

    Bench b;
    b.Play(prompt);
    // The reply is scheduled 5 ms after the command is written, so the purge that goes with the
    // command does not remove it.
    b.line.onWrite = [&](const QByteArray& command) {
        if (command == "DMF")
            b.line.ArriveIn(5, reply + "\n");
    };
    QVERIFY(b.link.Open());
    QVERIFY(b.link.WaitForPrompt());
    QVERIFY(b.link.SendCommand("DMF"));
    // 36 characters and the line end make 37. A line feed left over from the prompt would take the
    // first place and push the reply's last byte out of the count.
    const std::optional<QByteArray> received = b.link.ReceiveExactly(37);
    QVERIFY(received);
    QCOMPARE(*received, reply + "\n");
}

// The wait for the prompt line's trailing line ends: bounded from the prompt
// line's own end, stopped by Cancel, and it never takes a byte of the next
// line (a capture holds what was read, and the parser must have seen it all).
void TestMeterLink::trailingLineEndWait_data()
{
    QTest::addColumn<Script>("prompt");
    QTest::addColumn<uint32_t>("cancelAtMs"); // 0: no Cancel
    QTest::addColumn<bool>("found");
    QTest::addColumn<uint32_t>("endMs");
    QTest::addColumn<QByteArray>("leftQueued");

    Script endless{{400, "INSERT STRIP\r"}};
    // One byte comes each millisecond, going round carriage return, line feed and zero, so the
    // line is never quiet and only a fixed limit can end the wait.
    for (uint32_t t = 401; t < 60000; ++t)
        endless.append({t, QByteArray(1, "\r\n\0"[t % 3])});
    // The last pass reads what came up to 440 ms; at 450 the time is up. The bytes of 441 to 450
    // stay queued, which makes ten, starting with a carriage return because 441 % 3 is 0.
    QTest::newRow("line ends every 1 ms: over 50 ms after the prompt line")
        << endless << 0u << true << 450u << QByteArray("\r\n\0\r\n\0\r\n\0\r", 10);
    QTest::newRow("next line at once: its first byte stays")
        << Script{{400, "INSERT STRIP\r"}, {401, "\nINSERT"}} << 0u << true << 410u << QByteArray("INSERT");
    // The next line's first byte is already queued when the line feed has been taken, so the wait
    // ends at 400 without another pass.
    QTest::newRow("back-to-back prompt lines: the second stays whole")
        << Script{{400, "INSERT STRIP\r\nINSERT STRIP\r\n"}} << 0u << true << 400u
        << QByteArray("INSERT STRIP\r\n");
    // 400 + 50 = 450 comes before the line feed at 460, so the queue is still empty at the end.
    QTest::newRow("a line end later than 50 ms is not waited for")
        << Script{{400, "INSERT STRIP\r"}, {460, "\n"}} << 0u << true << 450u << QByteArray();
    // The queue is compared only when the prompt was found, so the last column has no effect in
    // this row.
    QTest::newRow("Cancel while line ends keep coming") << endless << 420u << false << 420u << QByteArray();
}

void TestMeterLink::trailingLineEndWait()
{
    QFETCH(Script, prompt);
    QFETCH(uint32_t, cancelAtMs);
    QFETCH(bool, found);
    QFETCH(uint32_t, endMs);
    QFETCH(QByteArray, leftQueued);

    Bench b;
    b.Play(prompt);
    QVERIFY(b.link.Open());
    if (cancelAtMs != 0)
        b.pump.At(cancelAtMs, [&] { b.owner.monitor.cancel(); });
    QCOMPARE(b.link.WaitForPrompt(), found);
    QCOMPARE(b.Elapsed(), endMs);
    b.line.Deliver();
    if (found)
        QCOMPARE(b.line.queue, leftQueued);
}

// The running flag belongs to the operation: a Cancel between two waits is
// not lost, and every wait after it fails without waiting.
void TestMeterLink::waitsAfterCancelFailAtOnce_data()
{
    QTest::addColumn<bool>("prompt"); // false: a receive
    QTest::newRow("the second prompt wait") << true;
    QTest::newRow("a receive") << false;
}

void TestMeterLink::waitsAfterCancelFailAtOnce()
{
    QFETCH(bool, prompt);
    Bench b;
    // The input at 300 ms would satisfy either wait, a second prompt line or more than five bytes.
    // A wait that missed the Cancel would therefore succeed and fail the test.
    b.Play({{100, "INSERT STRIP\r\n"}, {300, "INSERT STRIP\r\nF1234567890"}});
    QVERIFY(b.link.Open());
    QVERIFY(b.link.WaitForPrompt());
    b.owner.monitor.cancel();
    const uint32_t cancelledAt = b.Elapsed();
    const int passes = b.pump.passes;
    if (prompt)
        QVERIFY(!b.link.WaitForPrompt());
    else
        QVERIFY(!b.link.ReceiveExactly(5));
    // Neither the clock nor the pump has moved, so the flag is looked at before the first pass.
    QCOMPARE(b.Elapsed(), cancelledAt);
    QCOMPARE(b.pump.passes, passes);
    QVERIFY(!b.link.IsRunning());
}

void TestMeterLink::cancelDuringReceive()
{
    Bench b;
    b.Play({{100, "INSERT STRIP\r\n"}, {200, "F123"}});
    QVERIFY(b.link.Open());
    QVERIFY(b.link.WaitForPrompt());
    b.pump.At(1000, [&] { b.owner.monitor.cancel(); });
    QVERIFY(!b.link.ReceiveExactly(37));
    QCOMPARE(b.Elapsed(), 1000u); // at its next pass, not at the 4 s limit
    // ReceiveExactly takes nothing from the queue until the full count is there, so a failed
    // receive leaves the four bytes in place.
    QCOMPARE(b.line.queue, QByteArray("F123")); // what arrived stays queued
}

void TestMeterLink::sendCommandDropsEarlierInput()
{
    Bench b;
    b.Play({{100, "INSERT STRIP\r\n"}, {200, "stale"}});
    QVERIFY(b.link.Open());
    QVERIFY(b.link.WaitForPrompt());
    // The prompt wait ends at 150 ms, before the next input is due. Moving the clock to 450 makes
    // the bytes of 200 ms arrive before the command is sent.
    b.clock.now += 300;
    // Opening may purge as well, so only the difference made by SendCommand is checked.
    const int receivePurges = b.line.receivePurges;
    QVERIFY(b.link.SendCommand("DMP"));
    QCOMPARE(b.line.written, QList<QByteArray>{"DMP"}); // unchanged: nothing appended
    QCOMPARE(b.line.receivePurges, receivePurges + 1);
    QCOMPARE(b.line.sendPurges, 1);
    QCOMPARE(b.line.queue, QByteArray());
}

void TestMeterLink::receiveExactly_data()
{
    QTest::addColumn<uint32_t>("start");
    QTest::addColumn<Script>("script");
    QTest::addColumn<std::optional<uint32_t>>("hangUpAt");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected"); // null: fails
    QTest::addColumn<uint32_t>("endMs");
    QTest::addColumn<QByteArray>("leftQueued");

    const QByteArray ten = "P123456789";
    QTest::newRow("whole reply at once") << 0u << Script{{30, ten}} << std::optional<uint32_t>() << 10 << ten << 30u
                                         << QByteArray();
    QTest::newRow("reply in chunks split at offsets 1 and 7")
        << 0u << Script{{30, ten.left(1)}, {900, ten.mid(1, 6)}, {2500, ten.mid(7)}} << std::optional<uint32_t>()
        << 10 << ten << 2500u << QByteArray();
    QTest::newRow("more than asked: the rest stays queued")
        << 0u << Script{{30, ten + "XY"}} << std::optional<uint32_t>() << 10 << ten << 30u << QByteArray("XY");
    // The limit runs from the call: the last byte comes at 30 ms, yet the failure comes at 4000
    // and not at 4030.
    QTest::newRow("one character short fails after 4 s, and stays queued")
        << 0u << Script{{30, ten.left(9)}} << std::optional<uint32_t>() << 10 << QByteArray() << 4000u
        << ten.left(9);
    QTest::newRow("one character short, clock wraps")
        << NearWrap << Script{{30, ten.left(9)}} << std::optional<uint32_t>() << 10 << QByteArray() << 4000u
        << ten.left(9);
    QTest::newRow("reply just inside the limit")
        << 0u << Script{{3990, ten}} << std::optional<uint32_t>() << 10 << ten << 3990u << QByteArray();
    // The literal is in two pieces because \0 followed by 7 would be read as one octal escape. Its
    // ten bytes include the ending zero, so the full count is there and the reply is still
    // refused, because a zero character spoils what was received.
    QTest::newRow("zero character: dropped, then a clean reply")
        << 0u << Script{{30, QByteArray("P1234\0" "789", 10)}, {1500, ten}} << std::optional<uint32_t>() << 10
        << ten << 1500u << QByteArray();
    QTest::newRow("zero character and nothing more fails after 4 s")
        << 0u << Script{{30, QByteArray("P1234\0" "789", 10)}} << std::optional<uint32_t>() << 10 << QByteArray()
        << 4000u << QByteArray();
    // The second part is due after the line has gone, so it never comes. The four bytes received
    // before are gone from the queue too, and the wait still runs its full 4 s.
    QTest::newRow("hang-up mid reply fails after 4 s")
        << 0u << Script{{30, ten.left(4)}, {2000, ten.mid(4)}} << std::optional<uint32_t>(1000) << 10
        << QByteArray() << 4000u << QByteArray();
}

void TestMeterLink::receiveExactly()
{
    QFETCH(uint32_t, start);
    QFETCH(Script, script);
    QFETCH(std::optional<uint32_t>, hangUpAt);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    QFETCH(uint32_t, endMs);
    QFETCH(QByteArray, leftQueued);

    Bench b(start);
    b.Play(script);
    b.line.hangUpAt = hangUpAt;
    QVERIFY(b.link.Open());
    const std::optional<QByteArray> received = b.link.ReceiveExactly(count);
    // A null expected value means failure, which is why this asks for null and not for empty.
    QCOMPARE(received.has_value(), !expected.isNull());
    if (received)
        QCOMPARE(*received, expected);
    QCOMPARE(b.Elapsed(), endMs);
    QCOMPARE(b.line.queue, leftQueued);
}

void TestMeterLink::quitRequest_data()
{
    QTest::addColumn<bool>("duringPrompt");
    QTest::newRow("during the prompt wait") << true;
    QTest::newRow("during a receive") << false;
}

void TestMeterLink::quitRequest()
{
    QFETCH(bool, duringPrompt);
    Bench b;
    b.Play({{100, "INSERT STRIP\r\n"}});
    QVERIFY(b.link.Open());
    if (!duringPrompt) {
        QVERIFY(b.link.WaitForPrompt());
        QVERIFY(b.link.SendCommand("DMF"));
    }
    // In the prompt case this is 50 ms, ahead of the prompt at 100. In the receive case the
    // earlier wait ended at 150, so the quit comes at 200.
    b.pump.At(b.Elapsed() + 50, [&] { b.pump.quitting = true; }); // before the prompt comes
    if (duringPrompt)
        QVERIFY(!b.link.WaitForPrompt());
    else
        QVERIFY(!b.link.ReceiveExactly(37));
    QVERIFY(!b.link.IsRunning());
    QVERIFY(!b.link.PumpMessages());
    QVERIFY(b.owner.monitor.alive); // the caller closes the link as on any failure
}

void TestMeterLink::downloadingLookAndClose()
{
    Bench b;
    b.Play({{100, "INSERT STRIP\r\n"}});
    QVERIFY(b.link.Open());
    QVERIFY(b.link.WaitForPrompt());
    b.owner.monitor.calls.clear();
    b.link.ShowDownloading(5);
    for (int i = 0; i < 5; ++i)
        b.link.StepProgress();
    QCOMPARE(b.owner.monitor.calls, QStringList({QStringLiteral("status ") + Text(TextId::DownloadingData),
                                                 "animation downloading", "progress 0..5 by 1"}));
    // The prompt came before the first tick at 500 ms, so the prompt wait added no steps and the
    // five here all come from StepProgress.
    QCOMPARE(b.owner.monitor.steps, 5);
    b.link.Close();
    QVERIFY(!b.owner.monitor.alive);
    QVERIFY(!b.line.open);
    QVERIFY(!b.link.IsRunning());
}

QTEST_GUILESS_MAIN(TestMeterLink)
#include "test_meter_link.moc"
