/*
 * Checks the functions that turn groups of profile keys into C++ values and back, using a real
 * file path that a ProfileFixture gives each test. A test writes raw profile text or starts with
 * no file, opens a ProfileStore on the path and compares what the readers return. The writer tests
 * go the other way and then look at the file's text or at the order of the keys tried. The fixture
 * is local to the test function, so each data row starts afresh and no test relies on another.
 */
#include <QtTest>

#include "ProfileFixture.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

using TimeBounds = std::array<int, ProfileKey::TimeRangeBoundCount>;
using BandBounds = std::array<int, ProfileKey::GlucoseBandBoundCount>;
using DownloadLog = std::array<QString, ProfileKey::DownloadLogSize>;

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per row, so
// the two must be renamed together.
class TestProfileKeys : public QObject
{
    Q_OBJECT

private slots:
    void freshProfileGivesEveryDefault();
    void readersUseTheProfilesKeys();
    void damagedPlacementIsARectangle_data();
    void damagedPlacementIsARectangle();
    void portDeviceDefaults_data();
    void portDeviceDefaults();
    void groupWritersRoundTrip();
    void glucoseRangeWriterStopsAtFailingKey_data();
    void glucoseRangeWriterStopsAtFailingKey();
};

void TestProfileKeys::freshProfileGivesEveryDefault()
{
    ProfileFixture profile;
    const ProfileStore store(profile.Path());

    QCOMPARE(ReadPortNumber(store), 2);
    // The delimiter is held as a character code, not as text; a backslash is 92.
    QCOMPARE(ReadDelimiter(store), int('\\'));
    QCOMPARE(ReadTimeRangeBounds(store), (TimeBounds{630, 830, 1100, 1300, 1600, 1859, 1900, 2100}));
    QCOMPARE(ReadGraphGlucoseRanges(store, GlucoseUnit::MgdL), (BandBounds{10, 60, 61, 110, 111, 160, 161, 250}));
    QCOMPARE(ReadGraphGlucoseRanges(store, GlucoseUnit::MmolL), (BandBounds{6, 33, 34, 61, 62, 88, 89, 139}));
    QCOMPARE(ReadWindowPlacement(store), QRect(0, 0, 640, 480));
    QCOMPARE(ReadDownloadLog(store), DownloadLog{});
    // Reading must leave no trace: a store that made an empty file on first use would fail here.
    QVERIFY(!QFile::exists(profile.Path()));
}

void TestProfileKeys::readersUseTheProfilesKeys()
{
    ProfileFixture profile;
    // Each number differs from the default in the same place, so a reader that asks for a wrong
    // key falls back and is caught. The two glucose units get separate runs, 1 to 8 and 11 to 18,
    // which exposes mixed-up units or swapped boundaries.
    profile.Write("[Settings]\nPort=4\nDelimiter=59\n"
                  "[LogBookRanges]\nRange0=600\nRange1=700\nRange2=1000\nRange3=1200\n"
                  "Range4=1700\nRange5=1800\nRange6=2000\nRange7=2200\n"
                  "[GraphBGRanges]\n"
                  "MGDL_Low0=1\nMGDL_High0=2\nMGDL_Low1=3\nMGDL_High1=4\n"
                  "MGDL_Low2=5\nMGDL_High2=6\nMGDL_Low3=7\nMGDL_High3=8\n"
                  "MMOLL_Low0=11\nMMOLL_High0=12\nMMOLL_Low1=13\nMMOLL_High1=14\n"
                  "MMOLL_Low2=15\nMMOLL_High2=16\nMMOLL_Low3=17\nMMOLL_High3=18\n"
                  "[Init]\nHorizPos=10\nVertPos=20\nWidth=800\nHeight=600\n"
                  "[Log]\nL0=20260105\nL1=20260104\nL9=20251201\n"
                  "[Ports]\nCOM2=/dev/ttyUSB0\n");
    const ProfileStore store(profile.Path());

    QCOMPARE(ReadPortNumber(store), 4);
    QCOMPARE(ReadDelimiter(store), 59);
    QCOMPARE(ReadTimeRangeBounds(store), (TimeBounds{600, 700, 1000, 1200, 1700, 1800, 2000, 2200}));
    QCOMPARE(ReadGraphGlucoseRanges(store, GlucoseUnit::MgdL), (BandBounds{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(ReadGraphGlucoseRanges(store, GlucoseUnit::MmolL), (BandBounds{11, 12, 13, 14, 15, 16, 17, 18}));
    QCOMPARE(ReadWindowPlacement(store), QRect(10, 20, 800, 600));
    // L2 to L8 are absent and must come back as empty entries in their own places, so that L9
    // stays at index 9 instead of closing up behind L1.
    QCOMPARE(ReadDownloadLog(store), (DownloadLog{"20260105", "20260104", "", "", "", "", "", "", "", "20251201"}));
    QCOMPARE(ReadPortDevice(store, 2), QStringLiteral("/dev/ttyUSB0"));
    // COM2 is stored but COM1 is not, so the fallback has to be worked out for each port, not for
    // the group as a whole.
    QCOMPARE(ReadPortDevice(store, 1), ProfileKey::DefaultPortDevice(1));
}

// The rule behind the rows: the position is kept as stored, a width or height of zero or less
// gives way to its default, and the size is then cut so that position plus size does not exceed
// the largest int.
void TestProfileKeys::damagedPlacementIsARectangle_data()
{
    QTest::addColumn<QByteArray>("init");
    QTest::addColumn<QRect>("placement");

    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    QTest::newRow("as stored") << QByteArray("HorizPos=-8\nVertPos=30\nWidth=40000\nHeight=40000")
                               << QRect(-8, 30, 40000, 40000);
    // 30 + 2147483647 would overflow, so the width is cut to 2147483617; with a top of 1 the
    // height becomes 2147483646.
    QTest::newRow("past the largest coordinate")
        << QByteArray("HorizPos=30\nVertPos=1\nWidth=2147483647\nHeight=2147483647") << QRect(30, 1, most - 30, most - 1);
    QTest::newRow("no size") << QByteArray("Width=0\nHeight=-2147483648") << QRect(0, 0, 640, 480);
    // The default size is cut as well. Nothing is left beyond the largest int, so the width is 0,
    // and 2147483647 - 2147483600 leaves 47 of the 480 in height.
    QTest::newRow("default size at the edge") << QByteArray("HorizPos=2147483647\nVertPos=2147483600")
                                              << QRect(most, 2147483600, 0, 47);
    // A huge width alone is no reason to cut: -2147483648 + 2147483647 is -1, which is in range.
    QTest::newRow("far to the left") << QByteArray("HorizPos=-2147483648\nWidth=2147483647")
                                     << QRect(least, 0, most, 480);
}

void TestProfileKeys::damagedPlacementIsARectangle()
{
    QFETCH(QByteArray, init);
    QFETCH(QRect, placement);
    ProfileFixture profile;
    profile.Write("[Init]\n" + init + "\n");
    const QRect read = ReadWindowPlacement(ProfileStore(profile.Path()));
    // Comparing corner and size apart shows in a failure which of the two went wrong.
    QCOMPARE(read.topLeft(), placement.topLeft());
    QCOMPARE(read.size(), placement.size());
}

void TestProfileKeys::portDeviceDefaults_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
#ifdef Q_OS_WIN
    QTest::newRow("COM1") << 1 << "COM1";
    QTest::newRow("COM4") << 4 << "COM4";
#else
    // These device names count from zero while port numbers count from one, so port 4 gives ttyS3.
    QTest::newRow("COM1") << 1 << "/dev/ttyS0";
    QTest::newRow("COM2") << 2 << "/dev/ttyS1";
    QTest::newRow("COM3") << 3 << "/dev/ttyS2";
    QTest::newRow("COM4") << 4 << "/dev/ttyS3";
#endif
}

void TestProfileKeys::portDeviceDefaults()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    ProfileFixture profile;
    const ProfileStore store(profile.Path());
    QCOMPARE(ReadPortDevice(store, port), device);
}

void TestProfileKeys::groupWritersRoundTrip()
{
    ProfileFixture profile;
    const TimeBounds times{500, 559, 1000, 1030, 1500, 1545, 2200, 2359};
    // The first band lies above the others, and the next array starts with two zeros. Both must
    // survive: the writer neither sorts nor checks, and a stored 0 is a value, not a missing key.
    const BandBounds mgdl{200, 300, 10, 60, 70, 80, 90, 100};
    const BandBounds mmol{0, 0, 1, 2, 3, 4, 300, 333};
    const DownloadLog log{"20260110", "20260101"};
    {
        // The inner block destroys this store before the file is examined, so nothing can be
        // answered from its memory later.
        ProfileStore store(profile.Path());
        QVERIFY(WriteTimeRangeBounds(store, times));
        QVERIFY(WriteGraphGlucoseRanges(store, GlucoseUnit::MgdL, mgdl));
        QVERIFY(WriteGraphGlucoseRanges(store, GlucoseUnit::MmolL, mmol));
        QVERIFY(WriteWindowPlacement(store, QRect(-8, 30, 1024, 700)));
        QVERIFY(WriteDownloadLog(store, log));
    }
    const QByteArray contents = profile.Contents();
    // A round trip alone would still pass if reader and writer shared the same wrong key name, so
    // some names are checked in the raw text.
    QVERIFY2(contents.contains("MGDL_Low0=200\n") && contents.contains("MMOLL_High3=333\n")
                 && contents.contains("Range7=2359\n") && contents.contains("HorizPos=-8\n"),
             contents.constData());

    const ProfileStore reopened(profile.Path());
    QCOMPARE(ReadTimeRangeBounds(reopened), times);
    QCOMPARE(ReadGraphGlucoseRanges(reopened, GlucoseUnit::MgdL), mgdl);
    QCOMPARE(ReadGraphGlucoseRanges(reopened, GlucoseUnit::MmolL), mmol);
    QCOMPARE(ReadWindowPlacement(reopened), QRect(-8, 30, 1024, 700));
    // Only two entries were set. The others are null strings, which compare equal to the empty
    // strings read back.
    QCOMPARE(ReadDownloadLog(reopened), log);
}

void TestProfileKeys::glucoseRangeWriterStopsAtFailingKey_data()
{
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<int>("attempts");

    QTest::newRow("first") << "MGDL_Low0" << 1;
    // Attempts include the one that fails: MGDL_High1 is fourth in writing order, so three writes
    // succeed before it.
    QTest::newRow("a high boundary") << "MGDL_High1" << 4;
    QTest::newRow("last") << "MGDL_High3" << 8;
}

void TestProfileKeys::glucoseRangeWriterStopsAtFailingKey()
{
    QFETCH(QString, failingKey);
    QFETCH(int, attempts);
    ProfileFixture profile;
    FaultyProfileStore store(profile.Path(), failingKey);

    QVERIFY(!WriteGraphGlucoseRanges(store, GlucoseUnit::MgdL, {1, 2, 3, 4, 5, 6, 7, 8}));
    // A writer that went on after the failure and merely returned false at the end would show 8
    // attempts here.
    QCOMPARE(store.writes.size(), attempts);
    QCOMPARE(store.writes.last(), "GraphBGRanges/" + failingKey);
    // Low before high within a band, bands in order.
    const QStringList order{"MGDL_Low0", "MGDL_High0", "MGDL_Low1", "MGDL_High1",
                            "MGDL_Low2", "MGDL_High2", "MGDL_Low3", "MGDL_High3"};
    for (int i = 0; i < attempts; ++i)
        QCOMPARE(store.writes[i], "GraphBGRanges/" + order[i]);
}

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProfileKeys)
#include "test_profile_keys.moc"
