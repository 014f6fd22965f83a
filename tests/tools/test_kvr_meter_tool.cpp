#include <QtTest>

#include <termios.h>

#include "KvrRun.h"
#include "meter/PtyPair.h"
#include "model/MeterResult.h"

// kvr meter and kvr clock against the virtual meter on a pseudo-terminal.
class TestKvrMeterTool : public QObject
{
    Q_OBJECT

private slots:
    void refusedLines_data();
    void refusedLines();
    void setThenShow();
    void clearAndClock();
    void replyWithoutTokenFails();
    void meterCharactersCannotReachTheTerminalRaw();
    void portThatDoesNotOpenPointsToTheCommandLine();
};

void TestKvrMeterTool::refusedLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("clear without --yes") << QStringList{"meter", "clear", "--device", "/nonexistent"};
    QTest::newRow("unknown setting") << QStringList{"meter", "show", "volume"};
    QTest::newRow("no such value") << QStringList{"meter", "set", "units", "kelvin"};
    QTest::newRow("code 17") << QStringList{"meter", "set", "code", "17"};
    QTest::newRow("code 0") << QStringList{"meter", "set", "code", "0"};
    QTest::newRow("unknown language") << QStringList{"meter", "set", "language", "Klingon"};
    QTest::newRow("clock without a time") << QStringList{"clock", "set"};
    QTest::newRow("impossible time") << QStringList{"clock", "set", "2005-02-30 10:00:00"};
    QTest::newRow("year the meter cannot keep") << QStringList{"clock", "set", "2080-01-01 00:00:00"};
    QTest::newRow("port out of range") << QStringList{"clock", "show", "--port", "5"};
}

// Refused before any port is opened: the device named does not exist, so a
// line that got as far as the meter would fail differently.
void TestKvrMeterTool::refusedLines()
{
    QFETCH(QStringList, arguments);
    KvrBench bench;
    const KvrResult result = bench.Run(arguments);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 64);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(!result.err.contains("Com-Port"), result.err.constData());
}

void TestKvrMeterTool::setThenShow()
{
    KvrBench bench;
    MeterProcess meter;
    const QString device = meter.Start({"--keep-serving"});
    QVERIFY(!device.isEmpty());
    const auto run = [&](QStringList arguments) {
        const KvrResult result = bench.Run(arguments << "--device" << device);
        return result.exitCode == 0 ? QString::fromLatin1(result.out) : QString::fromLatin1(result.err);
    };
    QCOMPARE(run({"meter", "set", "units", "mmol"}), QStringLiteral("units: mmol/L\n"));
    QCOMPARE(run({"meter", "set", "beeper", "off"}), QStringLiteral("beeper: Beep is off.\n"));
    QCOMPARE(run({"meter", "set", "language", "british"}), QStringLiteral("language: British\n"));
    QCOMPARE(run({"meter", "set", "code", "12"}), QStringLiteral("code: 12\n"));
    QCOMPARE(run({"meter", "show", "all"}), QStringLiteral("code: 12\nbeeper: Beep is off.\ntime-format: A.M./P.M.\n"
                                                          "date-format: M/D/Y\nunits: mmol/L\n"
                                                          "punctuation: Decimal point.\nlanguage: British\n"));
}

void TestKvrMeterTool::clearAndClock()
{
    KvrBench bench;
    MeterProcess meter;
    const QString device = meter.Start({"--keep-serving", "--clock", "2000-03-15 11:35:00"});
    QVERIFY(!device.isEmpty());
    KvrResult result = bench.Run({"meter", "clear", "--yes", "--device", device});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, QByteArray("Meter's memory has been cleared.\n"));
    result = bench.Run({"clock", "set", "2005-03-05 14:05:09", "--device", device});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("METER CLOCK\n\nToday is:\t\tSAT, 03/05/05\nCurrent time is:\t02:05:"),
             result.out.constData());
    result = bench.Run({"clock", "show", "--device", device});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith("METER CLOCK\n\nToday is:\t\tSAT, 03/05/05\n"), result.out.constData());
}

void TestKvrMeterTool::replyWithoutTokenFails()
{
    // A damaged reply: one character short, so the receive runs out of time.
    KvrBench bench;
    MeterProcess meter;
    const QString device = meter.Start({"--fault", "short-reply"});
    QVERIFY(!device.isEmpty());
    const KvrResult result = bench.Run({"meter", "show", "units", "--device", device});
    QCOMPARE(result.exitCode, -int(MeterResult::CommandNoReply));
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains("did not come in full"), result.err.constData());
}

// The strip code is shown as the meter sent it; an escape character there
// would reach the user's terminal as a command to it.
void TestKvrMeterTool::meterCharactersCannotReachTheTerminalRaw()
{
    PtyPair line;
    QVERIFY(line.IsOpen());
    // Held open and raw from the start, as a serial line is: what the meter
    // side writes before kvr opens the port is neither lost nor translated.
    const int held = ::open(qPrintable(line.SlavePath()), O_RDWR | O_NOCTTY);
    QVERIFY(held >= 0);
    termios mode{};
    QVERIFY(tcgetattr(held, &mode) == 0);
    cfmakeraw(&mode);
    QVERIFY(tcsetattr(held, TCSANOW, &mode) == 0);
    KvrBench bench;
    QProcess kvr;
    bench.Start(kvr, {"meter", "show", "code", "--device", line.SlavePath()});
    QVERIFY(kvr.waitForStarted());
    QByteArray heard;
    for (int pass = 0; pass < 40 && !heard.contains("DMSS?"); ++pass) {
        line.Send("INSERT STRIP\r\n");
        heard += line.Receive(5, 250);
    }
    QVERIFY2(heard.contains("DMSS?"), heard.constData());
    line.Send("S CODE = \x1b]");
    const KvrResult result = KvrBench::Finish(kvr);
    QCOMPARE(result.exitCode, 0);
    ::close(held);
    QCOMPARE(result.out, QByteArray("code: ?]\n"));
}

// The way out is on kvr's command line, not in the program's options.
void TestKvrMeterTool::portThatDoesNotOpenPointsToTheCommandLine()
{
    KvrBench bench;
    const QString missing = bench.dir.filePath("no-such-device");
    for (const char* command : {"meter", "clock"}) {
        const KvrResult result = bench.Run({command, "show", "--device", missing});
        QCOMPARE(result.exitCode, 5);
        const QString err = QString::fromLocal8Bit(result.err);
        QVERIFY2(err.startsWith("kvr: error: WARNING!  Unable to open the Com-Port."), result.err.constData());
        QVERIFY2(err.contains("--device PATH") && !err.contains("options"), result.err.constData());
    }
}

QTEST_GUILESS_MAIN(TestKvrMeterTool)
#include "test_kvr_meter_tool.moc"
