/*
 * Opens, reads, writes and loses a serial port over a pseudo-terminal pair: the test plays the
 * meter at one end, and the port opens the other end by its path. A scripted prompter records the
 * warnings, so a failure shows as a null pointer plus one message, and a success as a port and no
 * message. Incoming bytes and a hang-up reach the port through the event loop, which is why the
 * tests poll for them. The last table works one level higher, where a profile, a chosen number or
 * a named device decides which path is opened.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "framework/Text.h"
#include "meter/PtyPair.h"
#include "meter/transport/ChosenPortOpener.h"
#include "meter/transport/SerialPort.h"
#include "settings/ProfileStore.h"
#include "support/ScriptedPrompter.h"

class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void missingDeviceWarns_data();
    void missingDeviceWarns();
    void heldPortWarns();
    void readsNeverWaitAndStopAtTheReadSize();
    void writeAndEmptyQueues();
    void hangUpClosesThePort();
    void openerOpensTheChosenPort_data();
    void openerOpensTheChosenPort();
};

void TestSerialPort::missingDeviceWarns_data()
{
    QTest::addColumn<QString>("portName"); // empty: the device named directly
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("through COM3") << "COM3"
                                  << QStringList{"COM3 is the device /dev/kelvora-no-such-port.", "does not exist",
                                                 "key COM3 in the section [Ports]"}
                                  << QStringList{};
    // No mapping was used, so none is spoken of.
    QTest::newRow("named directly") << QString()
                                    << QStringList{"The device is /dev/kelvora-no-such-port.", "does not exist"}
                                    << QStringList{"[Ports]", "maps", "is the device", "COM"};
}

void TestSerialPort::missingDeviceWarns()
{
    QFETCH(QString, portName);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    ScriptedPrompter prompter;
    // A failed Open returns null and has told the prompter by then. The size check below must come
    // before first(), which needs a message to return.
    QVERIFY(!SerialPort::Open(portName, "/dev/kelvora-no-such-port", prompter));
    QCOMPARE(prompter.messages.size(), 1);
    const ScriptedPrompter::Message& m = prompter.messages.first();
    QCOMPARE(m.icon, PromptIcon::Warning);
    // Spelled out in full, with its two spaces and line break, while heldPortWarns compares with
    // the text table. Together they pin both the wording and the entry used.
    QCOMPARE(m.text, QStringLiteral("WARNING!  Unable to open the Com-Port.\nIs another session active?"));
    for (const QString& text : present)
        QVERIFY2(m.detail.contains(text), qPrintable(text + " not in: " + m.detail));
    for (const QString& text : absent)
        QVERIFY2(!m.detail.contains(text), qPrintable(text + " in: " + m.detail));
}

void TestSerialPort::heldPortWarns()
{
    // Declared before the ports, so it is destroyed after them and the terminal still exists while
    // they close.
    PtyPair pty;
    QVERIFY(pty.IsOpen());
    ScriptedPrompter prompter;
    std::unique_ptr<SerialPort> first = SerialPort::Open("COM2", pty.SlavePath(), prompter);
    QVERIFY(first);
    QVERIFY(prompter.messages.isEmpty());
    // The device exists and may be used; it is refused only because "first" still holds it. Two
    // ports on one device would take each other's bytes.
    QVERIFY(!SerialPort::Open("COM2", pty.SlavePath(), prompter));
    QCOMPARE(prompter.Texts(), QStringList{Text(TextId::ComPortOpenFailed)});
    QVERIFY2(prompter.messages.first().detail.contains(pty.SlavePath()), qPrintable(prompter.messages.first().detail));
    first.reset();
    QVERIFY(SerialPort::Open("COM2", pty.SlavePath(), prompter)); // free again once closed
}

void TestSerialPort::readsNeverWaitAndStopAtTheReadSize()
{
    PtyPair pty;
    ScriptedPrompter prompter;
    std::unique_ptr<SerialPort> port = SerialPort::Open("COM2", pty.SlavePath(), prompter);
    QVERIFY(port);
    QCOMPARE(port->Read(), QByteArray()); // nothing there: empty, at once
    QCOMPARE(port->WaitingCount(), 0);

    QVERIFY(pty.Send("HELLO WORLD"));
    // The bytes arrive while the event loop runs, so the count is polled until all 11 are there. A
    // plain compare could see fewer.
    QTRY_COMPARE(port->WaitingCount(), 11);
    QCOMPARE(port->Read(), QByteArray("H")); // read size 1 after opening
    port->SetReadSize(4);
    QCOMPARE(port->Read(), QByteArray("ELLO"));
    // Of 11 bytes, 1 and then 4 were taken, so 6 are left: the read size limits one read and
    // leaves the rest queued for the next.
    QCOMPARE(port->WaitingCount(), 6);
    // More than the 6 bytes waiting: the read returns what is there and does not wait for the
    // other 94.
    port->SetReadSize(100);
    QCOMPARE(port->Read(), QByteArray(" WORLD"));
    QCOMPARE(port->Read(), QByteArray());

    // Bytes pass unchanged: a raw line, zero characters included.
    const QByteArray raw("A\0\r\n\x7f\xff", 6);
    // The length 6 given to the array keeps what follows the zero character; without it the text
    // would end after "A". The read size is still 100, so one read takes all six bytes.
    QVERIFY(pty.Send(raw));
    QTRY_COMPARE(port->WaitingCount(), raw.size());
    QCOMPARE(port->Read(), raw);
}

void TestSerialPort::writeAndEmptyQueues()
{
    PtyPair pty;
    ScriptedPrompter prompter;
    std::unique_ptr<SerialPort> port = SerialPort::Open("COM2", pty.SlavePath(), prompter);
    QVERIFY(port);
    port->Write("DMF");
    // Nothing is called between writing and receiving: Write alone has to get the bytes on their
    // way.
    QCOMPARE(pty.Receive(3), QByteArray("DMF"));

    QVERIFY(pty.Send("stale reply"));
    // All 11 bytes must have arrived before the queue is emptied. Otherwise late ones could come
    // in afterwards and the count of 0 would fail by chance.
    QTRY_COMPARE(port->WaitingCount(), 11);
    port->EmptyReceiveQueue();
    QCOMPARE(port->WaitingCount(), 0);
    // Larger than the 11 bytes dropped, so any that survived would show up in the read.
    port->SetReadSize(20);
    QCOMPARE(port->Read(), QByteArray());
}

// A meter that goes away makes QSerialPort report an error on every pass of
// the event loop; the port closes at the first, so nothing spins.
void TestSerialPort::hangUpClosesThePort()
{
    PtyPair pty;
    ScriptedPrompter prompter;
    std::unique_ptr<SerialPort> port = SerialPort::Open("COM2", pty.SlavePath(), prompter);
    QVERIFY(port);
    QVERIFY(pty.Send("P12"));
    // Three bytes are left unread on purpose: closing has to drop them, so the count goes from 3
    // to 0 below.
    QTRY_COMPARE(port->WaitingCount(), 3);
    pty.HangUp();
    // The error that closes the port is delivered by the event loop, so the state is polled, not
    // read once.
    QTRY_VERIFY(!port->IsOpen());
    QCOMPARE(port->WaitingCount(), 0);
    QCOMPARE(port->Read(), QByteArray());
    port->Write("DMP"); // silently nothing
    // Neither the loss of the line nor the write to a closed port may bring up a warning.
    QVERIFY(prompter.messages.isEmpty());
}

void TestSerialPort::openerOpensTheChosenPort_data()
{
    QTest::addColumn<QString>("portSetting"); // empty: no key
    QTest::addColumn<QString>("ptyKey");      // the key mapped to the pty
    QTest::addColumn<int>("chosenPort");      // 0: the profile's port
    QTest::addColumn<bool>("namePty");        // the pty named directly
    QTest::addColumn<QString>("failedPort");  // empty: it opens

    // The rows fix an order of precedence: a named device, then a chosen port, then the profile's
    // setting, then COM2.
    QTest::newRow("no port setting: COM2") << QString() << "COM2" << 0 << false << QString();
    QTest::newRow("port 3 mapped") << "3" << "COM3" << 0 << false << QString();
    // The pty hangs on COM2 and COM3 leads nowhere, so the failure proves that the setting was
    // followed and that there is no falling back to a port that would open.
    QTest::newRow("port 3, only COM2 mapped") << "3" << "COM2" << 0 << false << "COM3";
    QTest::newRow("chosen port 3 over the setting 2") << "2" << "COM3" << 3 << false << QString();
    QTest::newRow("chosen port 2, only COM3 mapped") << "3" << "COM3" << 2 << false << "COM2";
    // Through the setting this would end at COM3, which names no device here. That it opens shows
    // that the direct path was used. The next row does the same against a chosen port.
    QTest::newRow("device named over the setting 3") << "3" << "COM2" << 0 << true << QString();
    QTest::newRow("device named over the chosen port 3") << "2" << "COM2" << 3 << true << QString();
}

void TestSerialPort::openerOpensTheChosenPort()
{
    QFETCH(QString, portSetting);
    QFETCH(QString, ptyKey);
    QFETCH(int, chosenPort);
    QFETCH(bool, namePty);
    QFETCH(QString, failedPort);

    PtyPair pty;
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("KVR.INI"));
    // An empty setting has to leave the key out: converted, it would be stored as 0, which is
    // another case than no key at all.
    if (!portSetting.isEmpty())
        QVERIFY(store.WriteInt("Settings", "Port", portSetting.toInt()));
    QVERIFY(store.WriteText("Ports", ptyKey, pty.SlavePath()));
    // The port that is not mapped to the pty names a device that is not there.
    QVERIFY(store.WriteText("Ports", ptyKey == "COM2" ? "COM3" : "COM2", "/dev/kelvora-no-such-port"));

    ScriptedPrompter prompter;
    // Number 0 and an empty path both mean "not chosen" and leave the decision to the next source.
    ChosenPortOpener opener(store, prompter, {chosenPort, namePty ? pty.SlavePath() : QString()});
    std::unique_ptr<MeterPort> port = opener.OpenPort();
    const bool opens = failedPort.isEmpty();
    QCOMPARE(bool(port), opens);
    QCOMPARE(prompter.messages.size(), opens ? 0 : 1);
    // The detail names the COM port that was tried, which tells a failure of the right port from a
    // failure of the other one.
    if (!opens)
        QVERIFY(prompter.messages.first().detail.contains(failedPort));
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "test_serial_port.moc"
