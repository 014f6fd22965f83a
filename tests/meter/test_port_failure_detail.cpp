/*
 * Checks the explanatory text shown when a port fails to open, and the two lookups that supply its
 * facts. The hint table pairs an error with an access record and a list of devices; one test turns
 * each row into text and looks for fragments that must and must not be in it. The other two tests
 * run the lookups on temporary folders and plain files, so they need no serial hardware. Only the
 * access test depends on who runs it, since it changes a file's group.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "meter/transport/PortFailureDetail.h"

// QTest stores the cells of a data table as QVariant, so both types have to be declared before the
// first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(QSerialPort::SerialPortError)
Q_DECLARE_METATYPE(DeviceAccess)

// The port warning's detail: the device, the system's reason, and a hint
// that fits what the system says about the device.
class TestPortFailureDetail : public QObject
{
    Q_OBJECT

private slots:
    void hint_data();
    void hint();
    void serialDevicesOfTheSystem();
    void deviceAccess();
};

void TestPortFailureDetail::hint_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QSerialPort::SerialPortError>("error");
    QTest::addColumn<DeviceAccess>("access");
    QTest::addColumn<QStringList>("serialDevices");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const DeviceAccess missing;
    const QStringList two{"/dev/serial/by-id/usb-FTDI_FT232R-if00-port0", "/dev/ttyUSB0"};
    QTest::newRow("missing, through COM3: the mapping and the devices there are")
        << "COM3" << QSerialPort::DeviceNotFoundError << missing << two
        << QStringList{"COM3 is the device /dev/ttyUSB7.", "The system said: No such file", "does not exist",
                       "key COM3 in the section [Ports]",
                       "Serial devices on this system: /dev/serial/by-id/usb-FTDI_FT232R-if00-port0, /dev/ttyUSB0."}
        << QStringList{"usermod", "ls -l"};
    // With a null port name the text opens with "The device is", not "COM3 is the device". The
    // absent "COM" is a wide net: it catches a mention of any port name, not just COM3.
    QTest::newRow("missing, named directly, no devices at all")
        << QString() << QSerialPort::DeviceNotFoundError << missing << QStringList()
        << QStringList{"The device is /dev/ttyUSB7.", "does not exist", "This system shows no serial devices."}
        << QStringList{"[Ports]", "COM"};

    // The second value is this account's own access. It is false here and true in "usable" below,
    // and with the same error and group that alone moves the hint from joining the group to
    // another program.
    const DeviceAccess dialout{true, false, "dialout", true};
    QTest::newRow("denied, its group may use it: join that group")
        << "COM1" << QSerialPort::PermissionError << dialout << QStringList()
        << QStringList{"group \"dialout\" may", "sudo usermod -aG dialout $USER"} << QStringList{"ls -l", "exist"};
    // Root's group has no name here (see deviceAccess), and a group that may
    // not read and write is no help either.
    const DeviceAccess rootOnly{true, false, QString(), false};
    const DeviceAccess ttyWriteOnly{true, false, "tty", false};
    // Both records must lead to the same text, so one loop states it once. The absent word "group"
    // means that even the "ls -l" hint may not speak of groups here.
    for (const auto& [name, access] : {std::pair{"denied, root's group", rootOnly},
                                       std::pair{"denied, a group that may only write", ttyWriteOnly}})
        QTest::newRow(name) << "COM1" << QSerialPort::PermissionError << access << QStringList()
                            << QStringList{"Your account may not read and write this device.", "\"ls -l /dev/ttyUSB7\""}
                            << QStringList{"usermod", "root", "group"};
    const DeviceAccess usable{true, true, "dialout", true};
    QTest::newRow("denied though the account may use it: another program")
        << "COM1" << QSerialPort::PermissionError << usable << QStringList()
        << QStringList{"Another program may be using the port."} << QStringList{"usermod", "ls -l"};
    // Same access record as the row above, so the error alone decides that no hint follows. The
    // absent "\n\n" catches a hint set off by an empty line, whatever its words are.
    QTest::newRow("another failure: the device and the reason only")
        << "COM1" << QSerialPort::OpenError << usable << QStringList()
        << QStringList{"COM1 is the device /dev/ttyUSB7.\nThe system said: No such file"}
        << QStringList{"usermod", "ls -l", "Another", "\n\n"};
}

void TestPortFailureDetail::hint()
{
    QFETCH(QString, portName);
    QFETCH(QSerialPort::SerialPortError, error);
    QFETCH(DeviceAccess, access);
    QFETCH(QStringList, serialDevices);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    // The device and the system's message are the same for every row, also for the permission
    // errors. The hint must therefore follow from the error value and the access record, not from
    // the wording of the message.
    const QString detail =
        PortFailureDetail({portName, "/dev/ttyUSB7", error, "No such file or directory", access, serialDevices});
    for (const QString& text : present)
        QVERIFY2(detail.contains(text), qPrintable(text + " not in: " + detail));
    for (const QString& text : absent)
        QVERIFY2(!detail.contains(text), qPrintable(text + " in: " + detail));
}

void TestPortFailureDetail::serialDevicesOfTheSystem()
{
    QTemporaryDir dev;
    // Opening a file for writing does not create its folders, so both levels have to be there
    // before the loop.
    QVERIFY(QDir(dev.path()).mkpath("serial/by-id"));
    // Created out of order, with three names that must stay out of the list: tty0, console and
    // ttyAMA0.
    for (const char* name : {"serial/by-id/usb-Prolific-port0", "ttyS10", "ttyS2", "ttyS0", "ttyUSB1", "ttyUSB0",
                             "ttyACM0", "tty0", "console", "ttyAMA0"}) {
        QFile file(dev.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString d = dev.path() + '/';
    // The by-id link names come first, then ttyUSB, ttyACM and ttyS. Within a kind the number
    // counts, not the spelling: ttyS2 stands before ttyS10, which a plain string sort would turn
    // round.
    QCOMPARE(ListSerialDevices(dev.path()),
             QStringList({d + "serial/by-id/usb-Prolific-port0", d + "ttyUSB0", d + "ttyUSB1", d + "ttyACM0",
                          d + "ttyS0", d + "ttyS2", d + "ttyS10"}));
    // A folder without serial/by-id or any device gives an empty list.
    QTemporaryDir empty;
    QCOMPARE(ListSerialDevices(empty.path()), QStringList());
}

void TestPortFailureDetail::deviceAccess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ttyUSB0");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(ReadDeviceAccess(dir.filePath("missing")).exists, false);

    // The C calls take the path in the file system's encoding. The array is kept in a variable
    // because the pointers from constData() are valid only while it lives.
    const QByteArray local = QFile::encodeName(path);
    QVERIFY(::chmod(local.constData(), 0660) == 0);
    // Runs only where the effective group is root's; uid_t(-1) leaves the owner as it is. Mode
    // 0660 lets the group read and write, yet groupMayUse must be false, because the group is
    // root's.
    if (::getegid() == 0 && ::chown(local.constData(), uid_t(-1), 0) == 0) {
        const DeviceAccess root = ReadDeviceAccess(path);
        QVERIFY(root.exists);
        QCOMPARE(root.group, QString()); // never named, so never advised
        QVERIFY(!root.groupMayUse);
    }
    // A group of its own (the test's own group when it is not root's).
    const gid_t other = ::getegid() != 0 ? ::getegid() : 20;
    // An owner may give a file to a group of their own without privilege. The fixed 20 is used
    // when the test runs with root's group, and where that change is refused the test is skipped,
    // not failed.
    if (::chown(local.constData(), uid_t(-1), other) != 0)
        QSKIP("cannot give the file a group other than root's");
    QVERIFY(ReadDeviceAccess(path).groupMayUse);
    QVERIFY(!ReadDeviceAccess(path).group.isEmpty());
    QVERIFY(::chmod(local.constData(), 0620) == 0); // the group may only write, as for a terminal
    // Writing alone is not enough: 0660 gave true above, 0620 must give false for the same group.
    QVERIFY(!ReadDeviceAccess(path).groupMayUse);
}

QTEST_GUILESS_MAIN(TestPortFailureDetail)
#include "test_port_failure_detail.moc"
