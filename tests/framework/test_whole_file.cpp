/*
 * Checks WriteWholeFile by writing into temporary folders and to awkward paths, then reading back
 * what is on disk with ReadAll. A write must either put the full new content in place or fail,
 * leave the old content and fill the reason text. FileSizeLimit forces the failure in mid-write by
 * lowering the process's own file size limit while it is in scope.
 */
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "framework/WholeFile.h"

namespace {
// A file that can't be opened reads as empty, so a missing file fails the comparisons below, which
// expect some content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A disk that fills after `bytes` bytes of any one file: writes past the
// limit fail with EFBIG, as they would with ENOSPC, also for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Lowering the soft limit and leaving the hard one alone lets the destructor raise it
        // again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};
} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void writesNewAndReplacesOld()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.kvr");
        QString reason;
        QVERIFY(WriteWholeFile(path, "first", reason));
        QCOMPARE(ReadAll(path), QByteArray("first"));
        QVERIFY(WriteWholeFile(path, "second, longer", reason));
        QCOMPARE(ReadAll(path), QByteArray("second, longer"));
        // A single entry shows that no temporary file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.kvr"});
    }

    // Small enough to sit in a write buffer: the failure only shows when the
    // buffer is flushed at commit, which must not rename the cut file in.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("inside a buffer") << 3000;
        QTest::newRow("beyond a buffer") << 100000;
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        const QByteArray old(1000, 'o');
        QString reason;
        QVERIFY(WriteWholeFile(path, old, reason));
        {
            // 2048 lies between the old 1000 bytes and both new sizes. The block restores the
            // limit before the checks, also when QVERIFY returns early.
            FileSizeLimit limit(2048);
            QVERIFY(!WriteWholeFile(path, QByteArray(size, 'n'), reason));
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.txt"});
    }

    void devicesAndImpossiblePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("written");
        QTest::newRow("/dev/null takes everything") << "/dev/null" << true;
        QTest::newRow("/dev/full refuses the bytes") << "/dev/full" << false;
        QTest::newRow("a folder under a regular file") << "/etc/hostname/x.txt" << false;
    }
    void devicesAndImpossiblePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, written);
        QString reason;
        QCOMPARE(WriteWholeFile(path, QByteArray(5000, 'x'), reason), written);
        QCOMPARE(reason.isEmpty(), written);
    }

    void aFolderIsNotOverwritten()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QString reason;
        QVERIFY(!WriteWholeFile(dir.filePath("sub"), "x", reason));
        QVERIFY(QFileInfo(dir.filePath("sub")).isDir());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
