#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTest>

#include "RecordingSink.h"
#include "meter/DatalogExchange.h"
#include "meter/DatalogResult.h"
#include "meter/DatalogSource.h"
#include "meter/PromptWords.h"

namespace {

// The link's primitives over a real serial port, kept to what the smoke test
// needs: the waits of the program's link with its time limits.
class PortSource : public DatalogSource
{
public:
    explicit PortSource(QSerialPort& port) : m_port(port)
    {
        // After a hang-up the port reports errors without end: close it and
        // let the time limits turn the silence into the failure.
        QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
                m_port.close();
        });
    }

    bool EmptyReceiveQueue() override
    {
        m_port.clear(QSerialPort::Input);
        m_queue.clear();
        return true;
    }
    bool WaitForPrompt() override
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        while (timer.elapsed() < 15000) {
            Fill();
            while (!m_queue.isEmpty()) {
                const char c = m_queue.front();
                m_queue.remove(0, 1);
                if (c == '\r' || c == '\n' || c == '\0') {
                    if (ContainsPromptWord(line))
                        return true;
                    line.clear();
                } else {
                    line += c;
                }
            }
        }
        return false;
    }
    bool SendCommand(const QByteArray& text) override
    {
        EmptyReceiveQueue();
        m_port.write(text);
        return m_port.waitForBytesWritten(1000);
    }
    std::optional<QByteArray> ReceiveExactly(qsizetype count) override
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 4000) {
            while (m_queue.size() >= count) {
                const QByteArray piece = m_queue.left(count);
                m_queue.remove(0, count);
                if (!piece.contains('\0'))
                    return piece;
            }
            Fill();
        }
        return std::nullopt;
    }
    void ShowDownloading(int) override {}
    void StepProgress() override {}
    bool IsRunning() const override { return true; }

private:
    void Fill()
    {
        if (m_port.isOpen() && m_port.waitForReadyRead(20))
            m_queue += m_port.readAll();
    }

    QSerialPort& m_port;
    QByteArray m_queue;
};

} // namespace

// The virtual meter as a program: a real pseudo-terminal, opened the way the
// program opens a meter's port, and one whole download through it.
class TestMetersimPty : public QObject
{
    Q_OBJECT

private slots:
    void downloadOverPseudoTerminal()
    {
        QProcess meter;
        meter.start(QStringLiteral(KVR_BINARY_DIR "/tools/metersim/kelvora-metersim"),
                    {"--datalog", QStringLiteral(KVR_TEST_DATA_DIR "/meter/smoke.datalog"), "--unit", "mmol",
                     "--language", "DEUTS", "--clock-format", "24", "--date-order", "dmy", "--serial", "PTY000001",
                     "--clock", "2000-03-15 11:35:00", "--prompt-interval", "100", "--pace"});
        QVERIFY2(meter.waitForStarted(), qPrintable(meter.errorString()));
        while (!meter.canReadLine() && meter.waitForReadyRead(5000)) {
        }
        const QString device = QString::fromLocal8Bit(meter.readLine()).trimmed();
        QVERIFY2(device.startsWith("/dev/"), qPrintable(device));

        QSerialPort port(device);
        port.setBaudRate(QSerialPort::Baud9600);
        port.setDataBits(QSerialPort::Data8);
        port.setParity(QSerialPort::NoParity);
        port.setStopBits(QSerialPort::OneStop);
        port.setFlowControl(QSerialPort::NoFlowControl);
        QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));

        PortSource source(port);
        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(source, sink), int(DatalogResult::Success));
        QCOMPARE(sink.serialNumber, QByteArray("PTY000001"));
        QCOMPARE(sink.meterLanguage, 7);
        QCOMPARE(sink.storageUnit, 0);
        QCOMPARE(sink.dateOrder, 0);
        QCOMPARE(sink.clockFormat, 0);
        QCOMPARE(sink.meterDate, 20000315);
        QCOMPARE(sink.meterTime, 1135);
        const QList<Reading> expected = {
            {3, 20000315, 1130, 47, 1},
            {3, 20000315, 800, 0, 2},
            {1, 20000313, 2210, 68, 9},
        };
        QCOMPARE(sink.readings, expected);
        QCOMPARE(sink.insulin, QList<Reading>({{2, 20000314, 630, 45, 1}}));
        QCOMPARE(sink.highCount, 1u);
        QCOMPARE(sink.suspectCount, 1u);
        QCOMPARE(sink.checkStripCount, 1u);

        // Hanging up ends the virtual meter.
        port.close();
        QVERIFY(meter.waitForFinished(5000));
        QCOMPARE(meter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(meter.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMetersimPty)
#include "test_metersim_pty.moc"
