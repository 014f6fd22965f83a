/*
 * Checks ProfileStore against real files: what it reads from hand-written lines, what its writes
 * leave on disk, and how it copes with failed writes, lock files and changes made by others. Tests
 * that need a profile build their own ProfileFixture and open stores on its path, often a second
 * one, so that the answer comes from the file and not from the first store's memory. Helpers read
 * and set file times, swap files and supply a dead process id through POSIX calls. Slots ending in
 * _data fill the rows for the slot of the same name, which runs once per row.
 */
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProfileFixture.h"
#include "settings/ProfileStore.h"
#include "support/FileSizeLimit.h"

namespace {

// Keeps the nanoseconds, so the stamp can be put back exactly with SetModified after an edit.
timespec Modified(const QString& path)
{
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

void SetModified(const QString& path, timespec time)
{
    const timespec times[2] = {time, time};
    // Sets access and modified time alike. The kernel still moves the change time (ctime) to now,
    // so a modified time that was put back leaves a trace there.
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// Until the file's last change is old enough for the store to trust its
// stamp instead of reading it again at each use.
void WaitUntilSettled(const QString& path)
{
    for (;;) {
        struct stat status {};
        stat(QFile::encodeName(path).constData(), &status);
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // One 64-bit count of nanoseconds lets the two stamps and the clock be compared without
        // carrying between seconds and nanoseconds.
        const auto ns = [](timespec t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
        // Takes the later of modified and change time, since either may be the newer one. A file
        // last changed at 10.0 s lets the loop end once the clock has passed 12.1 s.
        if (ns(now) - std::max(ns(status.st_mtim), ns(status.st_ctim)) > 2'100'000'000)
            return;
        QThread::msleep(100);
    }
}

// Writes a new file beside the old one and renames it over the path, so the path then leads to a
// different inode. A QVERIFY that fails here leaves only this helper: the failure is recorded, but
// the calling test runs on.
void Replace(const QString& path, const QByteArray& contents)
{
    QFile file(path + ".new");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    // Closing flushes the buffered bytes, so the file is complete before the rename puts it in
    // place.
    file.close();
    QVERIFY(::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) == 0);
}

// The id of a process that has ended.
qint64 EndedProcessId()
{
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test process.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Reaps the child. Until then it would remain as a zombie, and its id would still count as an
    // existing process.
    waitpid(child, nullptr, 0);
    return child;
}

// Ways to change the file while a store has it loaded. They differ in which traces they leave:
// size, modified time, inode or the file's very existence.
enum class Edit { OtherStore, InPlaceSameSize, InPlaceOldTimeBack, RenamedOver, Removed };

} // namespace

// Qt Test runs the private slots in the order declared and finds a _data slot by its name, so the
// two must be renamed together. The class has no fields; nothing carries over from one test to the
// next.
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
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void lockLeftBehindIsTakenOver_data();
    void lockLeftBehindIsTakenOver();
    void pipeIsNotReadAsProfile();
    void editBehindTheStoresBackIsSeen_data();
    void editBehindTheStoresBackIsSeen();
    void unchangedValueIsNotWrittenAgain();
};

void TestProfileStore::defaultFileLiesInTheConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Without the variable the expected path is not known here, so the test is skipped instead of
    // failing.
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
    // Reading alone must not create the file.
    QVERIFY(!QFile::exists(profile.Path()));
}

void TestProfileStore::unreadableProfileGivesDefaults()
{
    // A folder where the file should be cannot be read as a profile.
    ProfileFixture profile;
    // Makes a folder named KVR.INI, so the path exists but cannot be opened as a file.
    QVERIFY(QDir().mkpath(profile.Path()));
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadInt("Target", "MGDL_High", 120), 120);
    QCOMPARE(store.ReadText("Log", "L3", "none"), QStringLiteral("none"));
    QVERIFY(!store.WriteInt("Target", "MGDL_High", 130));
}

void TestProfileStore::readsIntAsStored_data()
{
    // The slot passes 7 as the default, so an expected 7 means that the store refused the text or
    // did not find the key.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QByteArray("UnitDF=2") << 2;
    // The store does not judge ranges: 5 comes back as 5, and its meaning is left to the caller.
    QTest::newRow("out of range kept") << QByteArray("UnitDF=5") << 5;
    QTest::newRow("negative") << QByteArray("UnitDF=-3") << -3;
    QTest::newRow("blanks around") << QByteArray("UnitDF =  1  ") << 1;
    QTest::newRow("junk") << QByteArray("UnitDF=abc") << 7;
    // The whole text must be a number; leading digits do not count, so this gives 7 and not 2.
    QTest::newRow("digits then junk") << QByteArray("UnitDF=2x") << 7;
    QTest::newRow("empty") << QByteArray("UnitDF=") << 7;
    QTest::newRow("list") << QByteArray("UnitDF=1, 2") << 7;
    QTest::newRow("smallest") << QByteArray("UnitDF=-2147483648") << int(-2147483648LL);
    // This is 2 to the power of 32. Cut down to 32 bits it would read as 0, so getting 7 shows
    // that the overflow is noticed.
    QTest::newRow("beyond 32 bits") << QByteArray("UnitDF=4294967296") << 7;
    // One above the largest int; wrapped round, it would come out as -2147483648.
    QTest::newRow("just beyond") << QByteArray("UnitDF=2147483648") << 7;
    QTest::newRow("beyond 64 bits") << QByteArray("UnitDF=99999999999999999999") << 7;
    QTest::newRow("other key only") << QByteArray("TimeDF=1") << 7;
    // Names in a Windows profile do not depend on case.
    QTest::newRow("key case differs") << QByteArray("unitdf=1") << 1;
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
    // A key with nothing after the sign is present: it gives empty text, not the slot's default
    // "missing".
    QTest::newRow("empty") << QByteArray("L0=") << QString();
    // The text runs to the end of the line, commas and all.
    QTest::newRow("comma and blank") << QByteArray("L0=Smith, John") << QStringLiteral("Smith, John");
    QTest::newRow("two commas") << QByteArray("L0=a, b, c") << QStringLiteral("a, b, c");
    QTest::newRow("comma alone") << QByteArray("L0=a,b") << QStringLiteral("a,b");
    QTest::newRow("trailing comma") << QByteArray("L0=a,") << QStringLiteral("a,");
    // Quotes around the whole text are taken off; the comma inside them stays.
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
    // The Kelvora folder does not exist yet, so the first write has to make it.
    const QString path = profile.dir.filePath("Kelvora/KVR.INI");
    ProfileStore store(path);
    QVERIFY(store.WriteInt("Target", "MGDL_Low", 90));
    QVERIFY(store.WriteText("Log", "L0", "20260115"));

    // On disk at once, without the store being closed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray contents = file.readAll();
    // Matching the header and the key as one run of bytes also fixes the layout: the key directly
    // under its section, with no blanks around the sign.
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
        // The inner block ends this store before the next one opens, so the second read can rely
        // only on the file.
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
    // The path is kept in a variable because UnwritablePath() makes the blocker again whenever it
    // is missing; a second call after the removal would block the path once more.
    const QString path = profile.UnwritablePath();
    ProfileStore store(path);
    QVERIFY(!store.WriteInt("Target", "MGDL_Low", 90));

    // With the regular file gone, a folder can take the name "blocker", and the same store can now
    // make its way to the file.
    QVERIFY(QFile::remove(profile.dir.filePath("blocker")));
    QVERIFY(store.WriteInt("Target", "MGDL_High", 130));
    ProfileStore second(path);
    QCOMPARE(second.ReadInt("Target", "MGDL_High", 120), 130);
}

void TestProfileStore::unparsableHandEditDoesNotFailWrites()
{
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    // The section header lacks its closing bracket. The test asks only that the new key is written
    // and reported as such, not what becomes of MGDL_Low.
    profile.Write("[Target\nMGDL_Low=95\n");
    QVERIFY(store.WriteInt("Target", "MGDL_High", 130));
    QVERIFY2(profile.Contents().contains("MGDL_High=130"), profile.Contents().constData());
}

void TestProfileStore::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("another writer holds the lock") << false;
}

void TestProfileStore::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, diskFull);
    ProfileFixture profile;
    // With the five long entries added below, the file is 457 bytes, so half of it is 228. Under
    // that limit a full new copy cannot be written, and the write has to break off partway.
    QByteArray before("[Target]\nMGDL_Low=90\nMGDL_High=140\n\n[Init]\nHorizPos=10\nVertPos=20\n"
                      "Width=800\nHeight=600\n\n[Recent File List]\n");
    for (int i = 1; i <= 5; ++i)
        before += "File" + QByteArray::number(i) + "=/home/ann/readings/" + QByteArray(40, 'a' + char(i)) + ".kvr\n";
    profile.Write(before);
    ProfileStore store(profile.Path());
    // Loads the values before the fault, so the later read can show whether a failed write changed
    // what the store reports.
    QCOMPARE(store.ReadInt("Init", "Width", 640), 800);

    {
        // Optional, so that the limit applies in one row only. Limit and lock both end with the
        // block, before the folder is listed and the write is tried again.
        std::optional<FileSizeLimit> limit;
        // Building the QLockFile takes no lock yet; tryLock below does that, and the destructor
        // releases it.
        QLockFile otherWriter(profile.Path() + ".lock");
        if (diskFull)
            limit.emplace(before.size() / 2);
        else
            QVERIFY(otherWriter.tryLock());
        QVERIFY(!store.WriteInt("Init", "Width", 1024));
        QVERIFY(!store.WriteText("Target", "MGDL_Low", "85"));
    }
    // The old file must survive byte for byte, and the store must go on giving 800, not the 1024
    // it failed to save.
    QCOMPARE(profile.Contents(), before);
    QCOMPARE(store.ReadInt("Init", "Width", 640), 800);
    // Hidden entries are listed too, so a leftover temporary file or lock would show up here.
    QCOMPARE(QDir(profile.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"KVR.INI"});
    // Once there is room again, the write goes through.
    QVERIFY(store.WriteInt("Init", "Width", 1024));
    QCOMPARE(store.ReadInt("Init", "Width", 640), 1024);
}

void TestProfileStore::lockLeftBehindIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<bool>("heldOpen"); // a live writer holds a flock on it
    QTest::addColumn<bool>("takenOver");
    // Each of these lock files was last changed some seconds ago, yet less
    // than the half minute after which any lock counts as abandoned.
    QTest::newRow("empty: its writer was killed before it named itself") << QByteArray() << false << true;
    QTest::newRow("no owner in it") << QByteArray("\n\n") << false << true;
    // Process id, application name and host name, a line each. The host must be this one, since a
    // process id says nothing about a process on another machine.
    QTest::newRow("its owner has ended") << QByteArray::number(EndedProcessId()) + "\nkelvora\n" +
                                                QSysInfo::machineHostName().toUtf8() + "\n"
                                         << false << true;
    // The contents are the same as in the first row; only the flock tells a living writer from a
    // dead one.
    QTest::newRow("empty, and its writer lives") << QByteArray() << true << false;
}

void TestProfileStore::lockLeftBehindIsTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(bool, heldOpen);
    QFETCH(bool, takenOver);
    ProfileFixture profile;
    profile.Write("[Settings]\nPort=2\n");
    const QString lockPath = profile.Path() + ".lock";
    {
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lock);
    }
    // Set after the block above has closed the file, because the flush at closing would move the
    // modified time to now again.
    SetModified(lockPath, timespec{time(nullptr) - 10, 0});
    const int held = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY);
    QVERIFY(held >= 0);
    // A flock belongs to the opened file, not to the process, so it also stands against a second
    // opening from this same process. It lasts until the descriptor is closed at the end.
    if (heldOpen)
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    ProfileStore store(profile.Path());
    // Saved and reported as saved when the lock is taken over; otherwise refused, with the old
    // port 2 still read.
    QCOMPARE(store.WriteInt("Settings", "Port", 3), takenOver);
    QCOMPARE(store.ReadInt("Settings", "Port", 1), takenOver ? 3 : 2);
    // Taken over, the lock is gone with the write; held, it stays its writer's.
    QCOMPARE(QFile::exists(lockPath), !takenOver);
    ::close(held);
}

void TestProfileStore::pipeIsNotReadAsProfile()
{
    // Opening a pipe would wait for a writer that never comes.
    ProfileFixture profile;
    QCOMPARE(mkfifo(QFile::encodeName(profile.Path()).constData(), 0600), 0);
    ProfileStore store(profile.Path());
    QCOMPARE(store.ReadInt("Settings", "Port", 2), 2);
    QVERIFY(!store.WriteInt("Settings", "Port", 3));
    // The failed write has not put a regular file in the pipe's place.
    QVERIFY(QFileInfo(profile.Path()).isFile() == false);
}

void TestProfileStore::editBehindTheStoresBackIsSeen_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("settled");

    // Five edits, each on a fresh and on a settled file, make ten rows.
    for (const bool settled : {false, true}) {
        const char* when = settled ? "long after the last change" : "in the same second";
        QTest::addRow("another store, %s", when) << Edit::OtherStore << settled;
        QTest::addRow("in place, same size, %s", when) << Edit::InPlaceSameSize << settled;
        QTest::addRow("in place, modified time put back, %s", when) << Edit::InPlaceOldTimeBack << settled;
        QTest::addRow("renamed over, %s", when) << Edit::RenamedOver << settled;
        QTest::addRow("removed, %s", when) << Edit::Removed << settled;
    }
}

void TestProfileStore::editBehindTheStoresBackIsSeen()
{
    QFETCH(Edit, edit);
    QFETCH(bool, settled);
    ProfileFixture profile;
    profile.Write("[Settings]\nPort=2\n[Ports]\nCOM2=/dev/ttyUSB0\n");
    // Costs over two seconds per settled row. The wait comes before the store opens, so that its
    // first read already finds an old stamp.
    if (settled)
        WaitUntilSettled(profile.Path());
    const ProfileStore store(profile.Path());
    // These reads make the store load the file, so there is something that can go stale when the
    // edit follows.
    QCOMPARE(store.ReadInt("Settings", "Port", 1), 2);
    QCOMPARE(store.ReadText("Ports", "COM2"), "/dev/ttyUSB0");

    // Same length as the first contents: only 2 becomes 4 and USB0 becomes USB1, so the size gives
    // the edit away in no row that writes this.
    const QByteArray edited("[Settings]\nPort=4\n[Ports]\nCOM2=/dev/ttyUSB1\n");
    const timespec modified = Modified(profile.Path());
    switch (edit) {
    case Edit::OtherStore: {
        ProfileStore other(profile.Path());
        QVERIFY(other.WriteInt("Settings", "Port", 4));
        QVERIFY(other.WriteText("Ports", "COM2", "/dev/ttyUSB1"));
        break;
    }
    case Edit::InPlaceSameSize:
        profile.Write(edited);
        break;
    // Size, inode and modified time are all as before; what still differs is the change time.
    case Edit::InPlaceOldTimeBack:
        profile.Write(edited);
        SetModified(profile.Path(), modified);
        break;
    // Size and modified time match the old file again, but the inode is a new one.
    case Edit::RenamedOver:
        Replace(profile.Path(), edited);
        SetModified(profile.Path(), modified);
        break;
    case Edit::Removed:
        QVERIFY(QFile::remove(profile.Path()));
        break;
    }
    const bool removed = edit == Edit::Removed;
    // After a removal the store must fall back to the defaults given here, not to the values it
    // read before.
    QCOMPARE(store.ReadInt("Settings", "Port", 1), removed ? 1 : 4);
    QCOMPARE(store.ReadText("Ports", "COM2", "none"), removed ? "none" : "/dev/ttyUSB1");
}

void TestProfileStore::unchangedValueIsNotWrittenAgain()
{
    // The main window writes its placement at every close.
    ProfileFixture profile;
    profile.Write("[Init]\nHorizPos=10\nVertPos=20\n");
    // A year back, so that a rewrite shows up in whole seconds without any waiting.
    const timespec lastYear{time(nullptr) - 365 * 24 * 3600, 0};
    SetModified(profile.Path(), lastYear);
    ProfileStore store(profile.Path());
    // The file already holds 10: the call reports success and leaves the modified time alone,
    // while 25 in place of 20 below does reach the file.
    QVERIFY(store.WriteInt("Init", "HorizPos", 10));
    QCOMPARE(Modified(profile.Path()).tv_sec, lastYear.tv_sec);
    QVERIFY(store.WriteInt("Init", "VertPos", 25));
    QVERIFY(Modified(profile.Path()).tv_sec > lastYear.tv_sec);
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "test_profile_store.moc"
