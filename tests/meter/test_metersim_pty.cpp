/*
 * Starts the virtual meter as a child process, reads the device path it prints, opens that path
 * through the link and downloads the datalog into a recording sink. The arguments given to the
 * child decide most of what the sink must hold, so the two change together. The child must be
 * running and have printed its path before the link opens, and it is expected to exit once the
 * link closes.
 */
#include <QProcess>
#include <QTest>

#include "LinkFakes.h"
#include "RecordingSink.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterLink.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/transport/ChosenPortOpener.h"
#include "meter/transport/MilliClock.h"
#include "model/MeterResult.h"
#include "settings/ProfileStore.h"
#include "support/ScriptedPrompter.h"

// The virtual meter as a program: a real pseudo-terminal, opened the way the
// program opens a meter's port, and one whole download through it.
class TestMetersimPty : public QObject
{
    Q_OBJECT

private slots:
    void downloadOverPseudoTerminal()
    {
        // Declared first and so destroyed last, after the link and the objects it is built from.
        QProcess meter;
        meter.start(QStringLiteral(KVR_BINARY_DIR "/tools/metersim/kelvora-metersim"),
                    {"--datalog", QStringLiteral(KVR_TEST_DATA_DIR "/meter/smoke.datalog"), "--unit", "mmol",
                     "--language", "DEUTS", "--clock-format", "24", "--date-order", "dmy", "--serial", "PTY000001",
                     "--clock", "2000-03-15 11:35:00", "--prompt-interval", "100", "--pace"});
        QVERIFY2(meter.waitForStarted(), qPrintable(meter.errorString()));
        // Output can arrive in pieces, so this waits for a whole line. It gives up after five
        // seconds without output or when the child ends; the path is then empty and fails the
        // check below.
        while (!meter.canReadLine() && meter.waitForReadyRead(5000)) {
        }
        const QString device = QString::fromLocal8Bit(meter.readLine()).trimmed();
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));

        // The program's own link over the program's own serial port.
        ProfileStore store; // the test's own, empty profile: the device is named directly
        ScriptedPrompter prompter;
        ChosenPortOpener opener(store, prompter, PortChoice{0, device});
        RecordingOwner owner;
        SystemMilliClock clock;
        EventLoopPump pump;
        MeterLink link(LinkServices{opener, owner, clock, pump});
        // On failure the message shows what the prompter was given.
        QVERIFY2(link.Open(), qPrintable(prompter.Texts().join('\n')));

        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(link, sink), MeterResult::Success);
        QCOMPARE(sink.serialNumber, QByteArray("PTY000001"));
        // DEUTS is language 7, the index the day names use for German.
        QCOMPARE(sink.meterLanguage, 7);
        QCOMPARE(sink.storageUnit, 0);
        QCOMPARE(sink.dateOrder, 0);
        QCOMPARE(sink.clockFormat, 0);
        QCOMPARE(sink.meterDate, 20000315);
        QCOMPARE(sink.meterTime, 1135);
        // Newest first, and the order counts in the comparison. Times have the form of the meter's
        // clock, so 800 is 08:00.
        const QList<Reading> expected = {
            {3, 20000315, 1130, 47, 1},
            {3, 20000315, 800, 0, 2},
            {1, 20000313, 2210, 68, 9},
        };
        QCOMPARE(sink.readings, expected);
        // Insulin goes to a list of its own, though its date falls between those of the readings
        // above.
        QCOMPARE(sink.insulin, QList<Reading>({{2, 20000314, 630, 45, 1}}));
        QCOMPARE(sink.highCount, 1u);
        QCOMPARE(sink.suspectCount, 1u);
        QCOMPARE(sink.checkStripCount, 1u);

        // Hanging up ends the virtual meter.
        link.Close();
        // The exit status and code mean something only once the process has finished.
        QVERIFY(meter.waitForFinished(5000));
        QCOMPARE(meter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(meter.exitCode(), 0);
    }
};

// Supplies the core application that a Qt event loop needs, without a GUI.
QTEST_GUILESS_MAIN(TestMetersimPty)
#include "test_metersim_pty.moc"
