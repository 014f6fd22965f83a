/*
 * Feeds capture files through RunDatalogExchange and compares what reaches a RecordingSink with
 * values written out by hand. A ReplaySource takes the place of a live link, so neither a port nor
 * a running meter is involved. Three tests read a whole capture each, three small ones pin down
 * how the replay uses up its bytes, and two table-driven ones alter or cut the English capture and
 * check the result. Every exchange gets a fresh source and sink, because a replay is consumed as
 * it is read.
 */
#include <QFile>
#include <QTest>

#include "RecordingSink.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/protocol/ReplaySource.h"
#include "model/MeterResult.h"

namespace {

// Opened without text translation, so carriage returns and zero bytes reach the replay unchanged.
// A file that cannot be opened aborts the run, since an empty array would look like a meter that
// never answers.
QByteArray Capture(const char* name)
{
    QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/meter/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

} // namespace

// Streams laid out by hand from the protocol's tables, played back through
// the exchange: they catch a misreading that the virtual meter shares.
class TestDatalogFixtures : public QObject
{
    Q_OBJECT

private slots:
    void englishMgdl12Hour()
    {
        ReplaySource source(Capture("english-mgdl-12h.cap"));
        RecordingSink sink;
        // The result is compared first: QCOMPARE leaves the test function on a mismatch, so the
        // sink is inspected only after a successful exchange.
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Success);

        QCOMPARE(sink.serialNumber, QByteArray("S12345678"));
        QCOMPARE(sink.meterLanguage, 0);
        QCOMPARE(sink.dateOrder, 1);
        QCOMPARE(sink.clockFormat, 1);
        QCOMPARE(sink.storageUnit, 1);
        QCOMPARE(sink.displayUnit, 1);
        // Dates are packed as year, month and day, times as hour times 100 plus minute on a
        // 24-hour clock: 1135 is 11:35, and the 5 in the second reading below is 00:05.
        QCOMPARE(sink.meterDate, 20000315);
        QCOMPARE(sink.meterTime, 1135);
        QCOMPARE(sink.extendedEvents, 0);
        // The count covers all kinds of entry: 4 readings, 1 insulin, 1 check-strip and 1 control
        // entry make 7. The high and the suspect result are among the four readings and add
        // nothing.
        QCOMPARE(sink.allocated, 7u);
        const QList<Reading> expected = {
            {3, 20000315, 1130, 85, 1},
            {3, 20000315, 5, 0, 2},       // over range, letters in the value
            {2, 20000314, 1315, 123, 9},  // suspect
            {0, 19991231, 2359, 600, 7},
        };
        QCOMPARE(sink.readings, expected);
        // The decimal dose is one character longer; the entry after it still parses.
        QCOMPARE(sink.insulin, QList<Reading>({{1, 20000313, 1230, 45, 3}}));
        QCOMPARE(sink.highCount, 1u);
        QCOMPARE(sink.suspectCount, 1u);
        QCOMPARE(sink.checkStripCount, 1u);
        QCOMPARE(sink.controlCount, 1u);
        // Nothing but the trailing prompt line is left.
        QCOMPARE(source.RemainingCount(), qsizetype(19));
    }

    void deutschMmol24Hour()
    {
        ReplaySource source(Capture("deutsch-mmol-24h.cap"));
        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Success);

        QCOMPARE(sink.serialNumber, QByteArray("A00000042"));
        QCOMPARE(sink.meterLanguage, 7);
        QCOMPARE(sink.dateOrder, 0);
        QCOMPARE(sink.clockFormat, 0);
        QCOMPARE(sink.storageUnit, 0);
        QCOMPARE(sink.displayUnit, 0);
        QCOMPARE(sink.meterDate, 20000315);  // after one stray character
        QCOMPARE(sink.meterTime, 2359);
        const QList<Reading> expected = {
            {3, 20000315, 2359, 54, 1},
            {3, 20000315, 800, 0, 4},   // over range: one character short
            {2, 20000314, 5, 123, 6},   // its marker was carried over
            {3, 19800101, 0, 33, 9},
        };
        QCOMPARE(sink.readings, expected);
        QCOMPARE(sink.insulin, QList<Reading>({{2, 20000314, 730, 12, 2}}));
        QCOMPARE(sink.highCount, 1u);  // the over-range control result is not a reading
        QCOMPARE(sink.suspectCount, 1u);
        QCOMPARE(sink.checkStripCount, 0u);
        QCOMPARE(sink.controlCount, 1u);
        QCOMPARE(source.RemainingCount(), qsizetype(19));
    }

    void italianoExtendedEvents()
    {
        ReplaySource source(Capture("italiano-extended-mgdl.cap"));
        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Success);

        QCOMPARE(sink.meterLanguage, 3);
        QCOMPARE(sink.dateOrder, 1);
        QCOMPARE(sink.clockFormat, 1);
        QCOMPARE(sink.meterDate, 20050102);
        QCOMPARE(sink.meterTime, 2105);
        // With this flag set the last field of a reading goes past 9, here to 10, 14 and 15; in
        // the two captures above it stays at 9 or below.
        QCOMPARE(sink.extendedEvents, 1);
        const QList<Reading> expected = {
            {0, 20050102, 2100, 99, 15},
            {0, 20050102, 800, 101, 10},
            {6, 20050101, 2210, 140, 5},
            {5, 20041231, 600, 70, 14},
        };
        QCOMPARE(sink.readings, expected);
        QCOMPARE(sink.checkStripCount, 1u);
        QCOMPARE(source.RemainingCount(), qsizetype(19));
    }

    // The replay rule: how the prompt waits, the commands and the receives
    // consume a capture.
    void replayRule()
    {
        // The length is passed because the data holds zero bytes; without it the array would end
        // at the first one, right after INSERT STRIP.
        ReplaySource source(QByteArray("NOISE\rINSERT STRIP\0" "REPLY\r\nINSERT STRIP\r\n\nABC\0DEFGHIJ", 52));
        QVERIFY(source.WaitForPrompt());       // a zero byte ends a line too
        QVERIFY(source.SendCommand("DMF"));
        QCOMPARE(source.ReceiveExactly(5), std::optional<QByteArray>("REPLY"));
        QVERIFY(source.WaitForPrompt());       // takes the line ends after the prompt line
        // After DMP the bytes up to and including the zero byte are passed over before the reply.
        // After DMF the reply starts at once, although a zero byte lies further on there too.
        QVERIFY(source.SendCommand("DMP"));
        QCOMPARE(source.ReceiveExactly(4), std::optional<QByteArray>("DEFG"));  // "ABC\0" dropped
        // Only HIJ is left, so asking for four fails and must take nothing, which the count of 3
        // confirms.
        QCOMPARE(source.ReceiveExactly(4), std::nullopt);
        QCOMPARE(source.RemainingCount(), qsizetype(3));
        QVERIFY(!source.WaitForPrompt());
        QVERIFY(source.IsRunning());
    }

    void shortReceiveLeavesWhatArrived()
    {
        ReplaySource source(QByteArray("ABC"));
        QCOMPARE(source.ReceiveExactly(4), std::nullopt);
        QCOMPARE(source.ReceiveExactly(3), std::optional<QByteArray>("ABC"));
    }

    void promptWithoutLineEndIsNoPrompt()
    {
        ReplaySource source(QByteArray("INSERT STRIP"));
        QVERIFY(!source.WaitForPrompt());
    }

    // The entry count as the header writes it: leading blanks or zeros; a
    // count below one, a sign included, announces nothing to allocate.
    void entryCount_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("leading blank") << QByteArray("  7") << int(MeterResult::Success);
        QTest::newRow("zero") << QByteArray("000") << int(MeterResult::NoEntries);
        QTest::newRow("negative") << QByteArray("-07") << int(MeterResult::NoEntries);
        QTest::newRow("no digits") << QByteArray("ABC") << int(MeterResult::NoEntries);
    }
    void entryCount()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, expected);
        QByteArray capture = Capture("english-mgdl-12h.cap");
        // Each row is three characters wide, like the 007 it replaces, so everything behind the
        // count keeps its place. A row of another width would shift the rest of the header.
        capture.replace("P 007", "P " + count);
        ReplaySource source(capture);
        RecordingSink sink;
        QCOMPARE(int(RunDatalogExchange(source, sink)), expected);
        QCOMPARE(sink.allocations, expected == int(MeterResult::Success) ? 1 : 0);
    }

    void truncatedCaptures_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("expected");
        const QByteArray capture = Capture("english-mgdl-12h.cap");
        const int headerEnd = int(capture.indexOf("P 007")) + 82;
        QTest::newRow("nothing") << 0 << int(MeterResult::InitialLinkFailed);
        QTest::newRow("half the clock reply") << 30 << int(MeterResult::InitialLinkFailed);
        QTest::newRow("no second prompt") << int(capture.indexOf("METER 1.0")) << int(MeterResult::MainLinkFailed);
        QTest::newRow("half the header") << headerEnd - 40 << int(MeterResult::HeaderUnreadable);
        // An entry takes 51 characters here: two whole ones are 102, and 20 more reach into the
        // third, so the cut falls 122 characters after the header.
        QTest::newRow("cut inside the third entry") << headerEnd + 51 * 2 + 20 << int(MeterResult::EntryTimeout);
    }
    void truncatedCaptures()
    {
        QFETCH(int, keep);
        QFETCH(int, expected);
        ReplaySource source(Capture("english-mgdl-12h.cap").left(keep));
        RecordingSink sink;
        QCOMPARE(int(RunDatalogExchange(source, sink)), expected);
    }
};

QTEST_APPLESS_MAIN(TestDatalogFixtures)
#include "test_datalog_fixtures.moc"
