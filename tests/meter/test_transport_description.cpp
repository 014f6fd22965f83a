/*
 * Checks which port name and device are reported for a serial line, given the user's choice and
 * the profile, without opening anything. Each table row writes a small profile of its own and
 * compares the description made from it. The last test keeps one choice and one store and changes
 * the profile between two descriptions, to show that nothing is remembered from the first.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "meter/transport/TransportDescription.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

class TestTransportDescription : public QObject
{
    Q_OBJECT

private slots:
    void describesTheChosenLine_data();
    void describesTheChosenLine();
    void followsTheProfileFromLinkToLink();
};

void TestTransportDescription::describesTheChosenLine_data()
{
    QTest::addColumn<int>("portSetting");     // Settings/Port; 0: no key
    QTest::addColumn<QStringList>("mapping"); // [Ports] key, device, ...
    QTest::addColumn<int>("chosenPort");
    QTest::addColumn<QString>("chosenDevice");
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("device");

    // The usual device is asked of ProfileKey, not spelled out, so the row states only that the
    // fallback for port 2 is used.
    QTest::newRow("fresh profile: COM2 on its usual device")
        << 0 << QStringList() << 0 << QString() << "COM2" << ProfileKey::DefaultPortDevice(2);
    // COM2 is mapped as well, to another device, so taking the default port instead of the setting
    // would show up as /dev/ttyS9.
    QTest::newRow("the profile's port through its key")
        << 3 << QStringList{"COM2", "/dev/ttyS9", "COM3", "/dev/ttyUSB0"} << 0 << QString() << "COM3"
        << "/dev/ttyUSB0";
    // COM3 has a key, but port 4 must get its own usual device, not a mapping that belongs to
    // another port.
    QTest::newRow("the profile's port without a key")
        << 4 << QStringList{"COM3", "/dev/ttyUSB0"} << 0 << QString() << "COM4" << ProfileKey::DefaultPortDevice(4);
    // Both ports are mapped, so following the setting 3 instead of the choice 1 would give
    // /dev/ttyUSB0.
    QTest::newRow("a chosen port over the profile's")
        << 3 << QStringList{"COM1", "/dev/ttyACM0", "COM3", "/dev/ttyUSB0"} << 1 << QString() << "COM1"
        << "/dev/ttyACM0";
    // A device named directly is no COM port, so no mapping is spoken of.
    QTest::newRow("a device named over both")
        << 3 << QStringList{"COM1", "/dev/ttyACM0"} << 1 << "/dev/rfcomm0" << QString() << "/dev/rfcomm0";
    // A hand-edited profile: its port is taken as it stands, through its own key.
    QTest::newRow("a port beyond COM4") << 7 << QStringList{"COM7", "/dev/ttyUSB7"} << 0 << QString() << "COM7"
                                        << "/dev/ttyUSB7";
}

void TestTransportDescription::describesTheChosenLine()
{
    QFETCH(int, portSetting);
    QFETCH(QStringList, mapping);
    QFETCH(int, chosenPort);
    QFETCH(QString, chosenDevice);
    QFETCH(QString, portName);
    QFETCH(QString, device);

    QTemporaryDir dir;
    ProfileStore store(dir.filePath("KVR.INI"));
    // Zero leaves the key out instead of storing a 0, so the row really tests a profile without a
    // setting.
    if (portSetting != 0)
        QVERIFY(store.WriteInt("Settings", "Port", portSetting));
    // Takes the list in pairs of key and device. The test on i + 1 keeps both indexes inside the
    // list, and an empty list writes nothing.
    for (qsizetype i = 0; i + 1 < mapping.size(); i += 2)
        QVERIFY(store.WriteText("Ports", mapping[i], mapping[i + 1]));

    const TransportDescription transport = DescribeTransport({chosenPort, chosenDevice}, store);
    QCOMPARE(transport.kind, TransportKind::Serial);
    QCOMPARE(transport.portName, portName);
    QCOMPARE(transport.device, device);
}

// The program asks for its links once, at start-up; the port the options
// name now is the one the next link opens.
void TestTransportDescription::followsTheProfileFromLinkToLink()
{
    QTemporaryDir dir;
    ProfileStore store(dir.filePath("KVR.INI"));
    QVERIFY(store.WriteText("Ports", "COM3", "/dev/ttyUSB0"));
    // Left at its defaults it names neither a port nor a device, so both descriptions below depend
    // on the profile alone.
    const PortChoice choice;
    // The mapping of COM3 is already there, but a mapping does not select a port: without a
    // setting it stays COM2.
    QCOMPARE(DescribeTransport(choice, store).portName, QStringLiteral("COM2"));

    QVERIFY(store.WriteInt("Settings", "Port", 3));
    // Same choice and same store as before, with only the setting changed. An answer kept from the
    // first call would still say COM2.
    const TransportDescription transport = DescribeTransport(choice, store);
    QCOMPARE(transport.portName, QStringLiteral("COM3"));
    QCOMPARE(transport.device, QStringLiteral("/dev/ttyUSB0"));
}

QTEST_GUILESS_MAIN(TestTransportDescription)
#include "test_transport_description.moc"
