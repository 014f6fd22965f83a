#include <QtTest>

#include <QTemporaryDir>

#include "meter/LinkFakes.h"
#include "meter/transport/CapturingPort.h"

// What the end-to-end capture does not show: bytes dropped unread stay out of
// the file, each read is on disk at once, and a port that fails to open
// stays failed.
class TestCapturingPort : public QObject
{
    Q_OBJECT

private slots:
    void keepsWhatWasReadInOrderAtOnce();
    void failedOpenGivesNoPort();
};

namespace {
QByteArray OnDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

void TestCapturingPort::keepsWhatWasReadInOrderAtOnce()
{
    QTemporaryDir dir;
    QFile capture(dir.filePath("link.cap"));
    QVERIFY(capture.open(QIODevice::WriteOnly));
    FakeClock clock;
    LineScript script(clock);
    ScriptedOpener inner(script);
    CapturingPortOpener opener(inner, capture);
    std::unique_ptr<MeterPort> port = opener.OpenPort();
    QVERIFY(port);

    script.queue = QByteArray("stale\0P 3\r\n", 11);
    port->SetReadSize(3);
    QCOMPARE(port->Read(), QByteArray("sta"));
    port->EmptyReceiveQueue(); // "le\0P 3\r\n" dropped unread
    QCOMPARE(script.receivePurges, 1);
    QCOMPARE(port->Read(), QByteArray()); // nothing read: nothing written
    QCOMPARE(OnDisk(capture.fileName()), QByteArray("sta"));

    port->Write("DMP");
    QCOMPARE(script.written, QList<QByteArray>{"DMP"});
    script.queue = QByteArray("P\0 12,\r\n", 8);
    QCOMPARE(port->WaitingCount(), 8);
    port->SetReadSize(100);
    QCOMPARE(port->Read(), QByteArray("P\0 12,\r\n", 8));
    QCOMPARE(OnDisk(capture.fileName()), QByteArray("staP\0 12,\r\n", 11));
}

void TestCapturingPort::failedOpenGivesNoPort()
{
    QTemporaryDir dir;
    QFile capture(dir.filePath("link.cap"));
    QVERIFY(capture.open(QIODevice::WriteOnly));
    FakeClock clock;
    LineScript script(clock);
    ScriptedOpener inner(script);
    inner.fail = true;
    CapturingPortOpener opener(inner, capture);
    QVERIFY(!opener.OpenPort());
    QCOMPARE(inner.opens, 1);
}

QTEST_GUILESS_MAIN(TestCapturingPort)
#include "test_capturing_port.moc"
