/*
 * Checks that the recent file list survives from one run of the program to the next in an INI
 * profile. One test writes through a list and reads the result with fresh objects, for names
 * holding characters that INI syntax uses; the other reads a file written by hand.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/ProfileRecentFiles.h"
#include "framework/RecentFileList.h"
#include "settings/ProfileStore.h"

class TestProfileRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void pathsComeBackInTheNextRun_data();
    void pathsComeBackInTheNextRun();
    void handWrittenListIsRead();
};

void TestProfileRecentFiles::pathsComeBackInTheNextRun_data()
{
    // Characters that INI files give a meaning to.
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "readings.kvr";
    QTest::newRow("comma") << "Smith,John.kvr";
    QTest::newRow("comma and blank") << "Smith, John.kvr";
    QTest::newRow("two commas") << "a,b,c.kvr";
    QTest::newRow("leading comma") << ",early.kvr";
    QTest::newRow("quotes") << "the \"March\" download.kvr";
    QTest::newRow("semicolon and equals") << "a;b=c.kvr";
    QTest::newRow("percent and hash") << "100% #2.kvr";
    QTest::newRow("non-ASCII") << QString::fromUtf8("M\xc3\xbcller \xe2\x82\xac.kvr");
}

void TestProfileRecentFiles::pathsComeBackInTheNextRun()
{
    QFETCH(QString, name);
    // Only the directory is real. The paths are stored as text, and the files they name are never
    // created.
    const QTemporaryDir dir;
    const QString profilePath = dir.filePath("KVR.INI");
    const QString path = dir.filePath(name);
    const QString older = dir.filePath("older.kvr");
    {
        // The block ends the first run: its objects are gone before the second profile opens, so
        // the entries can only come from the file.
        ProfileStore profile(profilePath);
        ProfileRecentFiles store(profile);
        RecentFileList list(&store);
        // Added first, so it ends up second: the newest path leads the list.
        list.Add(older);
        list.Add(path);
        QCOMPARE(list.Entries(), (QStringList{path, older}));
    }
    ProfileStore profile(profilePath);
    ProfileRecentFiles store(profile);
    // The list loads its entries on construction, as nothing is added here.
    const RecentFileList nextRun(&store);
    QCOMPARE(nextRun.Entries(), (QStringList{path, older}));
}

void TestProfileRecentFiles::handWrittenListIsRead()
{
    const QTemporaryDir dir;
    const QString profilePath = dir.filePath("KVR.INI");
    QFile file(profilePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The numbering has an empty entry 2 and no entry 4, and reading goes on past both to 5. Entry
    // 3 loses its quotes but keeps its comma, and entry 6 lies beyond what is read.
    file.write("[Recent File List]\nFile1=/data/newest.kvr\nFile2=\nFile3=\"/data/a,b.kvr\"\n"
               "File5=/data/oldest.kvr\nFile6=/data/beyond.kvr\n");
    file.close();

    ProfileStore profile(profilePath);
    ProfileRecentFiles store(profile);
    QCOMPARE(store.LoadRecentFiles(), (QStringList{"/data/newest.kvr", "/data/a,b.kvr", "/data/oldest.kvr"}));
}

QTEST_GUILESS_MAIN(TestProfileRecentFiles)
#include "test_profile_recent_files.moc"
