#include <QtTest>

#include "ProfileFixture.h"
#include "settings/ProfileStore.h"

class TestProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void defaultFileLiesInTheConfigFolder();
    void missingProfileGivesDefaults();
    void unreadableProfileGivesDefaults();
    void readsIntAsStored_data();
    void readsIntAsStored();
    void readsTextAsTyped_data();
    void readsTextAsTyped();
    void writesReachTheFile();
    void textWithCommaSurvivesRoundTrip();
    void writeUnderRegularFileFails();
    void writeSucceedsAgainOnceThePathCanBeMade();
    void unparsableHandEditDoesNotFailWrites();
};

void TestProfileStore::defaultFileLiesInTheConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        QSKIP("XDG_CONFIG_HOME is set by CTest");
    QCOMPARE(ProfileStore::DefaultFilePath(), configHome + QStringLiteral("/Kelvora/KVR.INI"));
    QCOMPARE(ProfileStore().FilePath(), ProfileStore::DefaultFilePath());
}

void TestProfileStore::missingProfileGivesDefaults()
{
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadInt("Target", "MGDL_Low", 80), 80);
    QCOMPARE(store.ReadText("Log", "L0"), QString());
    QCOMPARE(store.ReadText("Ports", "COM1", "/dev/ttyS0"), QStringLiteral("/dev/ttyS0"));
    QVERIFY(!QFile::exists(profile.Path()));
}

void TestProfileStore::unreadableProfileGivesDefaults()
{
    // A folder where the file should be cannot be read as a profile.
    ProfileFixture profile;
    QVERIFY(QDir().mkpath(profile.Path()));
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadInt("Target", "MGDL_High", 120), 120);
    QCOMPARE(store.ReadText("Log", "L3", "none"), QStringLiteral("none"));
    QVERIFY(!store.WriteInt("Target", "MGDL_High", 130));
}

void TestProfileStore::readsIntAsStored_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QByteArray("UnitDF=2") << 2;
    QTest::newRow("out of range kept") << QByteArray("UnitDF=5") << 5;
    QTest::newRow("negative") << QByteArray("UnitDF=-3") << -3;
    QTest::newRow("blanks around") << QByteArray("UnitDF =  1  ") << 1;
    QTest::newRow("junk") << QByteArray("UnitDF=abc") << 7;
    QTest::newRow("digits then junk") << QByteArray("UnitDF=2x") << 7;
    QTest::newRow("empty") << QByteArray("UnitDF=") << 7;
    QTest::newRow("list") << QByteArray("UnitDF=1, 2") << 7;
    QTest::newRow("smallest") << QByteArray("UnitDF=-2147483648") << int(-2147483648LL);
    QTest::newRow("beyond 32 bits") << QByteArray("UnitDF=4294967296") << 7;
    QTest::newRow("just beyond") << QByteArray("UnitDF=2147483648") << 7;
    QTest::newRow("beyond 64 bits") << QByteArray("UnitDF=99999999999999999999") << 7;
    QTest::newRow("other key only") << QByteArray("TimeDF=1") << 7;
    QTest::newRow("key case differs") << QByteArray("unitdf=1") << 7;
}

void TestProfileStore::readsIntAsStored()
{
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    ProfileFixture profile;
    profile.Write("[DocLoad]\n" + line + "\n");
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadInt("DocLoad", "UnitDF", 7), expected);
}

void TestProfileStore::readsTextAsTyped_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("L0=20260115") << QStringLiteral("20260115");
    QTest::newRow("empty") << QByteArray("L0=") << QString();
    // Unquoted commas make a list in the file's syntax; the text comes back
    // whole, in the form the program itself writes lists.
    QTest::newRow("comma and blank") << QByteArray("L0=Smith, John") << QStringLiteral("Smith, John");
    QTest::newRow("two commas") << QByteArray("L0=a, b, c") << QStringLiteral("a, b, c");
    QTest::newRow("comma alone") << QByteArray("L0=a,b") << QStringLiteral("a, b");
    QTest::newRow("trailing comma") << QByteArray("L0=a,") << QStringLiteral("a, ");
    QTest::newRow("quoted comma") << QByteArray("L0=\"a,b\"") << QStringLiteral("a,b");
}

void TestProfileStore::readsTextAsTyped()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    ProfileFixture profile;
    profile.Write("[Log]\n" + line + "\n");
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadText("Log", "L0", "missing"), expected);
}

void TestProfileStore::writesReachTheFile()
{
    ProfileFixture profile;
    const QString path = profile.dir.filePath("Kelvora/KVR.INI");
    ProfileStore store(path);
    QVERIFY(store.WriteInt("Target", "MGDL_Low", 90));
    QVERIFY(store.WriteText("Log", "L0", "20260115"));

    // On disk at once, without the store being closed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    QVERIFY2(contents.contains("[Target]\nMGDL_Low=90\n"), contents.constData());
    QVERIFY2(contents.contains("[Log]\nL0=20260115\n"), contents.constData());

    QCOMPARE(store.ReadInt("Target", "MGDL_Low", 80), 90);
    ProfileStore second(path);
    QCOMPARE(second.ReadInt("Target", "MGDL_Low", 80), 90);
    QCOMPARE(second.ReadText("Log", "L0"), QStringLiteral("20260115"));
}

void TestProfileStore::textWithCommaSurvivesRoundTrip()
{
    ProfileFixture profile;
    const QString text = QStringLiteral("Smith,John, Jr.");
    {
        ProfileStore store(profile.Path());
        QVERIFY(store.WriteText("Log", "L0", text));
        QCOMPARE(store.ReadText("Log", "L0"), text);
    }
    ProfileStore reopened(profile.Path());
    QCOMPARE(reopened.ReadText("Log", "L0"), text);
}

void TestProfileStore::writeUnderRegularFileFails()
{
    ProfileFixture profile;
    ProfileStore store(profile.UnwritablePath());
    QVERIFY(!store.WriteInt("Target", "MGDL_Low", 90));
    QVERIFY(!store.WriteText("Log", "L0", "20260115"));
    QVERIFY(!QFile::exists(profile.UnwritablePath()));
}

void TestProfileStore::writeSucceedsAgainOnceThePathCanBeMade()
{
    // One failed write must not make every later one report failure.
    ProfileFixture profile;
    const QString path = profile.UnwritablePath();
    ProfileStore store(path);
    QVERIFY(!store.WriteInt("Target", "MGDL_Low", 90));

    QVERIFY(QFile::remove(profile.dir.filePath("blocker")));
    QVERIFY(store.WriteInt("Target", "MGDL_High", 130));
    ProfileStore second(path);
    QCOMPARE(second.ReadInt("Target", "MGDL_High", 120), 130);
}

void TestProfileStore::unparsableHandEditDoesNotFailWrites()
{
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    profile.Write("[Target\nMGDL_Low=95\n");
    QVERIFY(store.WriteInt("Target", "MGDL_High", 130));
    QVERIFY2(profile.Contents().contains("MGDL_High=130"), profile.Contents().constData());
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "test_profile_store.moc"
