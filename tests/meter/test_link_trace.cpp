#include <QtTest>

#include <QBuffer>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "meter/LinkFakes.h"
#include "meter/RecordingSink.h"
#include "meter/link/MeterLink.h"
#include "meter/link/TraceReplay.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/protocol/ReplaySource.h"
#include "meter/transport/CapturingPort.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/LinkTraceFile.h"
#include "meter/transport/TracingPort.h"
#include "support/FileSizeLimit.h"

namespace {
// A file that cannot be opened gives an empty array, not a failure at this point.
QByteArray Capture(const char* name)
{
    QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/meter/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the scripted meter departs from a plain paced download.
struct MeterPlay {
    bool promptsAtOnce = false; // each prompt line twice, all at once with the reply before it
    // Counted from the datalog's first byte; -1 matches no index and so means no pause. cutAt
    // works the same way, while 0 in cancelAtMs means no cancel.
    qsizetype pauseAt = -1;  // in the datalog: a silence before this byte
    uint32_t pauseMs = 0;
    qsizetype cutAt = -1;    // in the datalog: the cable pulled before this byte
    uint32_t cancelAtMs = 0; // the user presses Cancel
};

// A meter that answers the download's commands with the pieces of a capture
// (the prompt lines, the clock reply with the next prompt, the datalog), one
// byte a millisecond in chunks of eight, as a 9600-baud line brings them.
struct ScriptedMeter {
    ScriptedMeter(LineScript& line, const QByteArray& capture, const MeterPlay& play) : line(line), play(play)
    {
        // The clock reply starts at the first "F  ", or one byte earlier when the capture has a
        // star before it, so that the star goes with the reply and not with the prompt.
        const qsizetype clock = capture.indexOf("F  ") - (capture.contains("*F  ") ? 1 : 0);
        const qsizetype header = capture.indexOf("P 0");
        prompt = capture.left(clock);
        clockReply = capture.mid(clock, header - clock);
        datalog = capture.mid(header);
        if (play.promptsAtOnce) {
            // Takes the last line of the prompt. The search starts at size - 2 to step over the
            // final newline: for "A\r\nINSERT\r\n", 11 bytes long, it starts at 9, finds the
            // newline at 2 and copies from 3, giving "INSERT\r\n". With a single line the search
            // gives -1 and the copy starts at 0.
            const QByteArray promptLine = prompt.mid(prompt.lastIndexOf('\n', prompt.size() - 2) + 1);
            prompt += promptLine;
            clockReply += promptLine;
            line.Arrive(100, prompt);
        } else {
            Send(prompt, 100);
        }
        // The line keeps this lambda and with it a pointer to this object, so the meter must stay
        // at its address while the line is in use. The explicit this-> is needed because the
        // constructor's parameters hide the members line and play, and they are gone when a
        // command arrives. Commands other than the two below get no answer.
        line.onWrite = [this](const QByteArray& command) {
            if (command == "DMF" && this->play.promptsAtOnce)
                this->line.ArriveIn(5, clockReply);
            else if (command == "DMF")
                Send(clockReply, this->line.Elapsed() + 5);
            else if (command == "DMP")
                Send(datalog, this->line.Elapsed() + 5, true);
        };
    }

    // Each chunk arrives with its last byte; a pause starts a chunk of its own.
    void Send(const QByteArray& bytes, uint32_t atMs, bool isDatalog = false)
    {
        QByteArray chunk;
        // Byte i is due at atMs + i. Twenty bytes sent at 100 thus arrive as chunks of 8, 8 and 4
        // at 107, 115 and 119.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (isDatalog && i == play.cutAt)
                break;
            const bool paused = isDatalog && play.pauseAt >= 0 && i >= play.pauseAt;
            chunk += bytes[i];
            // Closing the chunk just before the pause keeps early bytes from being held back with
            // late ones. With pauseAt 81, byte 80 goes out alone and on time; bytes 81 to 87 form
            // the next chunk, later by pauseMs.
            const bool chunkEnds = (i + 1) % 8 == 0 || (isDatalog && i + 1 == play.pauseAt) || i + 1 == bytes.size();
            if (chunkEnds) {
                line.Arrive(atMs + uint32_t(i) + (paused ? play.pauseMs : 0), chunk);
                chunk.clear();
            }
        }
        // Only a cut leaves bytes here, as the last byte otherwise closes its chunk. With cutAt
        // 204, bytes 200 to 203 are still held and must be delivered, since they passed before the
        // cable was pulled.
        if (!chunk.isEmpty())
            line.Arrive(atMs + uint32_t(bytes.size()) + (play.pauseAt >= 0 ? play.pauseMs : 0), chunk);
    }

    LineScript& line;
    MeterPlay play;
    QByteArray prompt, clockReply, datalog;
};

// A download as the program runs it, through a capturing and a tracing port.
struct LiveDownload {
    LiveDownload(const QByteArray& capture, const MeterPlay& play)
        : pump(clock), line(clock), opener(line), meter(line, capture, play)
    {
        QVERIFY(captureFile.open());
        QVERIFY(traceFile.open(QIODevice::ReadWrite));
        // The link calls the tracing port, which calls the capturing port, which calls the
        // scripted one. The writer uses the link's own clock, so recorded times are the ones the
        // link acted on.
        CapturingPortOpener capturing(opener, captureFile);
        LinkTraceWriter writer(traceFile, clock);
        TracingPortOpener tracing(capturing, writer);
        MeterLink link({tracing, owner, clock, pump});
        // Queued before the link opens; the callback is looked up in owner when the action runs,
        // not now.
        if (play.cancelAtMs != 0)
            pump.At(play.cancelAtMs, [this] { owner.monitor.cancel(); });
        QVERIFY(link.Open());
        result = RunDatalogExchange(link, sink);
        link.Close();
        // Writing left the file position at the end, so without the seek readAll() would return
        // nothing.
        captureFile.seek(0);
        captured = captureFile.readAll();
    }

    // Members are built in this order, whatever the initializer list says. The pump and line take
    // the clock, and the opener and meter take the line, so each must stay below what it uses.
    FakeClock clock;
    FakePump pump;
    LineScript line;
    ScriptedOpener opener;
    RecordingOwner owner;
    ScriptedMeter meter;
    QTemporaryFile captureFile;
    QBuffer traceFile;
    RecordingSink sink;
    MeterResult result = MeterResult::Success;
    QByteArray captured;
};

// One short link through a tracing port: opened, a command, a reply, closed.
void TraceOneLink(LinkTraceWriter& writer, FakeClock& clock, const QByteArray& reply)
{
    LineScript script(clock);
    TracingPort port(std::make_unique<ScriptedPort>(script), writer);
    port.Write("DMF");
    clock.now += 40;
    script.queue = reply;
    port.SetReadSize(reply.size());
    port.Read();
}

int PermissionBits(const QString& path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// Flattens a sink to one string, so that a single comparison covers serial number, meter date and
// the readings in order. A reading with date 5, time 10 and value 120 adds " 5/10/120".
QByteArray Summary(const RecordingSink& sink)
{
    QByteArray summary = sink.serialNumber + ' ' + QByteArray::number(sink.meterDate);
    for (const Reading& r : sink.readings)
        summary += ' ' + QByteArray::number(r.Date) + '/' + QByteArray::number(r.Time) + '/' + QByteArray::number(r.Value);
    return summary;
}
} // namespace

// Needed to carry these types in test data columns; the macro has to stand outside any namespace,
// even for a type declared inside one.
Q_DECLARE_METATYPE(MeterPlay)
Q_DECLARE_METATYPE(MeterResult)
Q_DECLARE_METATYPE(TraceEvent)

class TestLinkTrace : public QObject
{
    Q_OBJECT

private slots:
    void eventLines_data();
    void eventLines();
    void notATrace_data();
    void notATrace();
    void tracingPortRecordsWhatTheLinkSaw();
    void appendedTraceKeepsEveryLinkWhole();
    void wholeTraceReplacesTheOldOneOnlyOnceWritten();
    void replayMatchesTheLiveDownload_data();
    void replayMatchesTheLiveDownload();
    void replayNotesWhereItLeavesTheTrace();
};

void TestLinkTrace::eventLines_data()
{
    QTest::addColumn<TraceEvent>("event");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("open") << TraceEvent{0, TraceKind::Open, {}} << QByteArray("0 open\n");
    // The length is given because the text holds a zero byte, where a plain C string would end:
    // seven bytes up to the newline, then three more.
    QTest::newRow("line ends, zero and high bytes")
        << TraceEvent{15, TraceKind::Arrived, QByteArray("STRIP\r\n\0\xE9\x7F", 10)}
        << QByteArray("15 arrived \"STRIP\\r\\n\\x00\\xe9\\x7f\"\n");
    // The largest 32-bit time; handled as signed it would come out as -1.
    QTest::newRow("quotes and backslashes") << TraceEvent{4294967295u, TraceKind::Read, "a\"b\\c\td"}
                                            << QByteArray("4294967295 read \"a\\\"b\\\\c\\td\"\n");
    QTest::newRow("wrote") << TraceEvent{20, TraceKind::Wrote, "DMF"} << QByteArray("20 wrote \"DMF\"\n");
    QTest::newRow("purges") << TraceEvent{20, TraceKind::PurgeIn, {}} << QByteArray("20 purge-in\n");
    QTest::newRow("time-out") << TraceEvent{4020, TraceKind::TimedOut, "receive 37"}
                              << QByteArray("4020 timed-out \"receive 37\"\n");
    QTest::newRow("cancel") << TraceEvent{900, TraceKind::Cancelled, {}} << QByteArray("900 cancelled\n");
}

void TestLinkTrace::eventLines()
{
    QFETCH(TraceEvent, event);
    QFETCH(QByteArray, line);
    QCOMPARE(FormatTraceEvent(event), line);
    // Expecting exactly one event also shows that the comment line yields none.
    QCOMPARE(ParseTrace("# a comment\n" + line), std::optional<QList<TraceEvent>>({event}));
}

void TestLinkTrace::notATrace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a capture") << Capture("english-mgdl-12h.cap");
    QTest::newRow("no time") << QByteArray("open\n");
    QTest::newRow("unknown kind") << QByteArray("5 opened\n");
    QTest::newRow("bytes missing") << QByteArray("5 read\n");
    QTest::newRow("bytes where none go") << QByteArray("5 open \"x\"\n");
    QTest::newRow("unended quote") << QByteArray("5 read \"abc\n");
    QTest::newRow("bad escape") << QByteArray("5 read \"\\q\"\n");
    QTest::newRow("short hex escape") << QByteArray("5 read \"\\x4\"\n");
}

void TestLinkTrace::notATrace()
{
    QFETCH(QByteArray, text);
    // One bad line makes the whole text invalid: the answer is no list, which differs from an
    // empty one.
    QCOMPARE(ParseTrace(text), std::nullopt);
}

// Bytes show when the link first finds them waiting, and again when it takes
// them; what it drops unread shows as arrived, then purged.
void TestLinkTrace::tracingPortRecordsWhatTheLinkSaw()
{
    FakeClock clock;
    clock.now = 0xFFFFFFFFu - 5; // times count from the open, across the wrap
    LineScript script(clock);
    QBuffer file;
    QVERIFY(file.open(QIODevice::ReadWrite));
    LinkTraceWriter writer(file, clock);
    auto port = std::make_unique<TracingPort>(std::make_unique<ScriptedPort>(script), writer);

    script.queue = "INSERT";
    QCOMPARE(port->WaitingCount(), 6);
    clock.now += 10;
    port->SetReadSize(4);
    QCOMPARE(port->Read(), QByteArray("INSE"));
    script.queue += "\r\n";
    QCOMPARE(port->Peek(1), QByteArray("R"));
    port->EmptyReceiveQueue();
    port->EmptySendQueue();
    port->Write("DMF");
    port->Note(LinkNote::ReceiveTimedOut, 37);
    script.queue = "F";
    QCOMPARE(port->WaitingCount(), 1);
    script.queue.clear(); // the port closed
    QCOMPARE(port->WaitingCount(), 0);
    QCOMPARE(file.data(), QByteArray()); // the link's lines go out when it ends
    port.reset();

    QCOMPARE(file.data(), QByteArray("0 open\n"
                                     "0 arrived \"INSERT\"\n"
                                     "10 read \"INSE\"\n"
                                     "10 arrived \"\\r\\n\"\n"
                                     "10 purge-in\n"
                                     "10 purge-out\n"
                                     "10 wrote \"DMF\"\n"
                                     "10 timed-out \"receive 37\"\n"
                                     "10 arrived \"F\"\n"
                                     "10 lost \"0\"\n"));
    QVERIFY(writer.Ok());
}

// A full disk in the middle of a link leaves the links before it whole and
// nothing of it: a cut link would replay as another.
void TestLinkTrace::appendedTraceKeepsEveryLinkWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("session.trace");
    FakeClock clock;
    QFile file(path);
    QVERIFY(OpenAppendedTrace(file));
    QCOMPARE(PermissionBits(path), 0600); // it holds readings and the serial number
    LinkTraceWriter writer(file, clock);
    int notes = 0;
    writer.SetFailureNote([&notes] { ++notes; });

    TraceOneLink(writer, clock, "F \"SAT\"");
    QVERIFY(writer.Ok());
    const QByteArray first = "0 open\n0 wrote \"DMF\"\n40 arrived \"F \\\"SAT\\\"\"\n40 read \"F \\\"SAT\\\"\"\n";
    {
        const FileSizeLimit limit(first.size() + 20); // the second link needs more
        TraceOneLink(writer, clock, QByteArray(100, 'x'));
        TraceOneLink(writer, clock, "F");
    }
    QVERIFY(!writer.Ok());
    QCOMPARE(notes, 1);
    file.close();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), first);
    QVERIFY(ParseTrace(first));
}

// A trace of one run takes the place of an earlier one only when all of it is
// written; until then, and when it cannot be, the earlier one stays.
void TestLinkTrace::wholeTraceReplacesTheOldOneOnlyOnceWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("download.trace");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("0 open\n");
        old.setPermissions(old.permissions() | QFileDevice::ReadOther);
    }
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    FakeClock clock;
    WholeTraceFile trace;
    LinkTraceWriter writer(trace.Device(), clock);
    TraceOneLink(writer, clock, QByteArray(100, 'x'));
    QCOMPARE(contents(), QByteArray("0 open\n"));

    QString reason;
    {
        const FileSizeLimit limit(100);
        QVERIFY(!trace.Save(path, reason));
    }
    QVERIFY(!reason.isEmpty());
    QCOMPARE(contents(), QByteArray("0 open\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"download.trace"}); // no temporary left

    QVERIFY(trace.Save(path, reason));
    const std::optional<QList<TraceEvent>> events = ParseTrace(contents());
    QVERIFY(events);
    QCOMPARE(events->size(), 4);
    QCOMPARE(PermissionBits(path), 0600);
}

void TestLinkTrace::replayMatchesTheLiveDownload_data()
{
    QTest::addColumn<QByteArray>("capture");
    QTest::addColumn<MeterPlay>("play");
    QTest::addColumn<MeterResult>("result");
    QTest::addColumn<bool>("captureReplaysAlike");

    const QByteArray english = Capture("english-mgdl-12h.cap");
    const QByteArray deutsch = Capture("deutsch-mmol-24h.cap");
    QTest::newRow("success, mg/dL") << english << MeterPlay{} << MeterResult::Success << true;
    QTest::newRow("success, mmol/L with every discard") << deutsch << MeterPlay{} << MeterResult::Success << true;
    QTest::newRow("back-to-back prompt lines")
        << english << MeterPlay{true}
        << MeterResult::Success << true;
    // The cut falls 20 bytes into the third entry: 82 header bytes, two entries of 51, then 20,
    // which makes byte 204.
    QTest::newRow("cable pulled in the third entry")
        << english << MeterPlay{false, -1, 0, 82 + 51 * 2 + 20} << MeterResult::EntryTimeout << true;
    // The header's first discard times out; the character comes later and
    // goes to the next discard, so the entries are one off. A capture has no
    // time in it and replays this as a success.
    QTest::newRow("a discard that timed out")
        << deutsch << MeterPlay{false, 81, 4500} << MeterResult::LineTestFailed << false;
    // The silence before byte 200 keeps the download unfinished when Cancel comes. A capture holds
    // no trace of the key press, so its replay ends otherwise.
    QTest::newRow("cancelled during the datalog")
        << english << MeterPlay{false, 200, 3000, -1, 1500} << MeterResult::Cancelled << false;
}

void TestLinkTrace::replayMatchesTheLiveDownload()
{
    QFETCH(QByteArray, capture);
    QFETCH(MeterPlay, play);
    QFETCH(MeterResult, result);
    QFETCH(bool, captureReplaysAlike);

    LiveDownload live(capture, play);
    QCOMPARE(live.result, result);

    const std::optional<QList<TraceEvent>> trace = ParseTrace(live.traceFile.data());
    QVERIFY(trace);
    TraceReplay replay(*trace);
    RecordingSink sink;
    QCOMPARE(RunDatalogExchange(replay.Link(), sink), result);
    QCOMPARE(replay.Divergence(), QString()); // the same way to the same end
    QCOMPARE(Summary(sink), Summary(live.sink));

    // The capture holds exactly what the link read.
    QByteArray read;
    // Arrived events are left out: they show the same bytes a first time, and also those purged
    // unread, which the capture does not hold.
    for (const TraceEvent& event : *trace)
        if (event.kind == TraceKind::Read)
            read += event.bytes;
    QCOMPARE(live.captured, read);
    ReplaySource captureReplay(live.captured);
    RecordingSink captureSink;
    // Compares two truth values, so a row marked false demands a different result from the capture
    // and does not merely allow one.
    QCOMPARE(RunDatalogExchange(captureReplay, captureSink) == result, captureReplaysAlike);
}

// A link that does otherwise than the trace says is caught where it first does.
void TestLinkTrace::replayNotesWhereItLeavesTheTrace()
{
    LiveDownload live(Capture("english-mgdl-12h.cap"), {});
    QByteArray text = live.traceFile.data();
    // Altering the recorded command makes the trace expect DMQ where the exchange still writes
    // DMP. Had the text not been found, the replay would match and the check below would fail.
    text.replace("wrote \"DMP\"", "wrote \"DMQ\"");
    TraceReplay replay(*ParseTrace(text));
    RecordingSink sink;
    RunDatalogExchange(replay.Link(), sink);
    QVERIFY2(replay.Divergence().contains("but the link did") && replay.Divergence().contains("DMP"),
             qPrintable(replay.Divergence()));

    // With only the first five events kept, the exchange asks for more than the trace holds. The
    // sink is reused because its contents are not checked here.
    TraceReplay cut(ParseTrace(live.traceFile.data())->mid(0, 5));
    RunDatalogExchange(cut.Link(), sink);
    QVERIFY2(cut.Divergence().contains("after the trace's end"), qPrintable(cut.Divergence()));
}

// Creates only a QCoreApplication, which is enough because no widget is used, so the test runs
// without a display.
QTEST_GUILESS_MAIN(TestLinkTrace)
#include "test_link_trace.moc"
