/*
 * Checks the way of a readings document to and from disk: opening, downloading, saving, and
 * refusing damaged or oversized input. Most tests go through a DocumentManager whose file chooser,
 * save question and message prompter are scripted, so a test sets the answers first and then reads
 * what was asked. Others call the loading functions directly, with the same bytes given as an
 * array, a stream and a file. Nearly all input derives from one good data file, two-readings.kvr,
 * which is cut, extended or given a false number.
 */
#include <QFile>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/DownloadRunner.h"
#include "document/KvrDocFixture.h"
#include "document/KvrFormat.h"
#include "document/ReadingsTemplate.h"
#include "framework/DocumentFile.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/RecentFileList.h"
#include "settings/ProfileKeys.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedSaveQuestion.h"

// Lets the outcome kind be a column type in the data tables.
Q_DECLARE_METATYPE(FileOutcome::Kind)

namespace {
// A download that fills the document the way the meter's would, or fails.
class ScriptedDownload : public DownloadRunner
{
public:
    int RunDownload(CKvrDoc& doc) override
    {
        // A failing download returns before it touches the document.
        if (result <= 0)
            return result;
        doc.SetDownloadType(0);
        // Room has to be made before records are added, as AddReading refuses a record that has no
        // room.
        doc.AllocateRecords(2);
        // The first argument is a number stored with the reading. Readings keep the order of these
        // calls, so this one, number 3, is at index 0 and number 2 is at index 1.
        doc.AddReading(3, 20000315, 1130, 145, 2);
        doc.AddInsulinRecord(3, 20000315, 1100, 40, 1);
        doc.AddReading(2, 20000314, 2215, 600, 9);
        doc.SetSerialNumber("S12345678");
        doc.SetMeterLanguage(0);
        doc.SetDateOrder(1);
        doc.SetClockFormat(1);
        doc.SetStorageUnit(1);
        doc.SetDisplayUnit(1);
        doc.SetMeterDate(20000315);
        doc.SetMeterTime(1135);
        doc.SetHighCount(1);
        // Comes last because it builds the title from the serial number, meter date and time set
        // above. The computer's time is a day later than the meter's, so a test can tell the two
        // dates apart.
        doc.CompleteDownload(QDateTime(QDate(2000, 3, 16), QTime(9, 5)));
        return result;
    }
    int result = 1;
};

// Overwrites four bytes, lowest byte first, in a copy of the data, so the caller's array stays
// good. 31 is written as 1F 00 00 00. The offset must leave four bytes within the array.
QByteArray WithNumber(QByteArray bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(value >> (8 * i));
    return bytes;
}

// A pipe: its bytes, then, when endless, blanks without end.
class StreamDevice : public QIODevice
{
public:
    StreamDevice(const QByteArray& bytes, bool endless) : m_bytes(bytes), m_endless(endless)
    {
        // Unbuffered, because QIODevice would otherwise read ahead into its own buffer, and
        // handedOut would count more bytes than the reader asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot seek or tell its full size in advance, so the reader has to find
    // the end from the data itself.
    bool isSequential() const override { return true; }
    qint64 handedOut = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 left = m_bytes.size() - handedOut;
        // An endless stream fills every request completely, so a reader that waits for the end of
        // the data would never finish.
        const qint64 size = m_endless ? maxSize : std::min(maxSize, left);
        for (qint64 i = 0; i < size; ++i, ++handedOut)
            data[i] = handedOut < m_bytes.size() ? m_bytes[handedOut] : ' ';
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    bool m_endless;
};

// The address space the process holds now.
rlim_t AddressSpaceInUse()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The first field of statm is the total program size in pages: 5,000 pages of 4,096 bytes are
    // 20,480,000 bytes. If the file cannot be opened, the result is 0.
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}
} // namespace

class TestKvrFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openTakesTheTitleFromTheFileName();
    void brokenFilesOpenNothing_data();
    void brokenFilesOpenNothing();
    void bytesLoadAsTheFileDoes_data();
    void bytesLoadAsTheFileDoes();
    void onlyWhatTheCountsAskForIsRead_data();
    void onlyWhatTheCountsAskForIsRead();
    void hugeSparseFileOpensInLittleMemory();
    void downloadedDocumentIsSavedUnderItsTitle();
    void failedDownloadLeavesNoDocument();
    void failedSaveKeepsTheOldFile();
    void setUpRunsOnEveryDocumentBeforeItIsFilled();

private:
    QString Copy(const QString& name, const QByteArray& bytes);

    // The manager is built on the prompter, chooser, question and recent list, and the template on
    // the download, so these must outlive it. Members are destroyed in reverse order, so the
    // manager, declared after them, goes first.
    std::unique_ptr<KvrDocFixture> fx;
    ScriptedFileChooser chooser;
    ScriptedSaveQuestion question;
    std::unique_ptr<RecentFileList> recent;
    ScriptedDownload download;
    std::unique_ptr<DocumentManager> manager;
    // Points to the template added to the manager, so it is valid only from init to the cleanup
    // that destroys that manager.
    DocumentTemplate* readings = nullptr;
};

void TestKvrFiles::init()
{
    fx = std::make_unique<KvrDocFixture>();
    chooser = {};
    question = {};
    // Resets the result to 1 in place. The template holds the address of this object, so a test
    // can still change the result after the template is made.
    download = {};
    recent = std::make_unique<RecentFileList>();
    manager = std::make_unique<DocumentManager>(fx->prompter, chooser, question, *recent);
    readings = &manager->AddTemplate(MakeReadingsTemplate(fx->settings, fx->prompter, &download));
}

void TestKvrFiles::cleanup()
{
    // Has to happen before the next init, which replaces the fixture and the recent list the old
    // manager still refers to.
    manager.reset();
}

// Gives an empty path when the file cannot be opened or is not written in full. The file is closed
// on return, so callers may open, extend or load it at once.
QString TestKvrFiles::Copy(const QString& name, const QByteArray& bytes)
{
    const QString path = fx->dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestKvrFiles::openTakesTheTitleFromTheFileName()
{
    const QString path = Copy("Ann.kvr", KvrDocFixture::DataFile("two-readings.kvr"));
    auto* doc = dynamic_cast<CKvrDoc*>(manager->OpenDocumentFile(path));
    QVERIFY(doc);
    // The title is the file name with its extension, without the directory. The serial number in
    // the file plays no part, unlike after a download.
    QCOMPARE(doc->GetTitle(), QString("Ann.kvr"));
    QVERIFY(!doc->IsModified());
    QCOMPARE(doc->GetReadingCount(), 2u);
    QCOMPARE(doc->GetSerialNumber(), QString("S12345678"));
    QCOMPARE(recent->Entries(), QStringList{path});
    QVERIFY(fx->prompter.messages.isEmpty());
}

void TestKvrFiles::brokenFilesOpenNothing_data()
{
    const QByteArray good = KvrDocFixture::DataFile("two-readings.kvr");
    const QString readError = "Unable to read %1.  The file is damaged or is not a document of this program.";
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The header takes 32 bytes, so 50 bytes hold all of it and break off 18 bytes later.
    QTest::newRow("cut inside the texts") << good.left(50) << readError;
    QTest::newRow("cut inside a record") << good.left(good.size() - 3) << readError;
    // The count claims far more records than the file has bytes for. This must end as a read error
    // like any other damage, not as an attempt to make room for them all.
    QTest::newRow("ReadingCount 4,000,000,000") << WithNumber(good, 8, 4000000000u) << readError;
    QTest::newRow("format number 31")
        << WithNumber(good, 0, 31) << "%1 was written in a format that this version of Kelvora cannot read.";
}

void TestKvrFiles::brokenFilesOpenNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = Copy("broken.kvr", bytes);
    QCOMPARE(manager->OpenDocumentFile(path), nullptr);
    // The %1 in each expected text becomes the full path, and the list has one entry, so the user
    // gets exactly one message per failure.
    QCOMPARE(fx->prompter.Texts(), QStringList{text.arg(path)});
    QVERIFY(manager->Documents().empty());
}

void TestKvrFiles::bytesLoadAsTheFileDoes_data()
{
    const QByteArray good = KvrDocFixture::DataFile("two-readings.kvr");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<FileOutcome::Kind>("kind");
    QTest::newRow("whole") << good << FileOutcome::Kind::Ok;
    // Bytes after the last record are ignored, not taken for damage.
    QTest::newRow("with bytes after the records") << good + "more" << FileOutcome::Kind::Ok;
    QTest::newRow("nothing") << QByteArray() << FileOutcome::Kind::ReadFailed;
    QTest::newRow("cut inside a record") << good.left(good.size() - 3) << FileOutcome::Kind::ReadFailed;
    QTest::newRow("ReadingCount 4,000,000,000") << WithNumber(good, 8, 4000000000u) << FileOutcome::Kind::ReadFailed;
    QTest::newRow("format number 31") << WithNumber(good, 0, 31) << FileOutcome::Kind::UnsupportedFormat;
}

void TestKvrFiles::bytesLoadAsTheFileDoes()
{
    // What a pipe or standard input gives loads as the same bytes in a file.
    QFETCH(QByteArray, bytes);
    QFETCH(FileOutcome::Kind, kind);
    auto fromBytes = fx->NewDoc();
    auto fromFile = fx->NewDoc();
    QCOMPARE(LoadDocumentBytes(*fromBytes, bytes).kind, kind);
    QCOMPARE(LoadDocumentFile(*fromFile, Copy("same.kvr", bytes)).kind, kind);
    // Comparing the stored form covers all that is saved, not just a few fields. After a failure
    // there is no content to compare.
    if (kind == FileOutcome::Kind::Ok)
        QCOMPARE(KvrDocFixture::Store(*fromBytes), KvrDocFixture::Store(*fromFile));
}

void TestKvrFiles::onlyWhatTheCountsAskForIsRead_data()
{
    const QByteArray good = KvrDocFixture::DataFile("two-readings.kvr");
    // The header and no names, then a comment of 1 GiB.
    const QByteArray longComment = good.left(32) + QByteArray("\0\0\xFF\xFF\xFF\0\0\0\x40", 9);
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<FileOutcome::Kind>("read");
    QTest::addColumn<FileOutcome::Kind>("load");
    const qint64 none = std::numeric_limits<qint64>::max();
    QTest::newRow("whole") << good << false << none << FileOutcome::Kind::Ok << FileOutcome::Kind::Ok;
    QTest::newRow("endless bytes after the records")
        << good << true << none << FileOutcome::Kind::Ok << FileOutcome::Kind::Ok;
    // The limit is inclusive: exactly good.size() bytes pass and one byte less is too large, even
    // though the stream itself goes on.
    QTest::newRow("as large as the limit")
        << good << true << qint64(good.size()) << FileOutcome::Kind::Ok << FileOutcome::Kind::Ok;
    QTest::newRow("a byte beyond the limit")
        << good << true << qint64(good.size() - 1) << FileOutcome::Kind::TooLarge << FileOutcome::Kind::Ok;
    // With endless data the false count can always be satisfied, so the limit alone ends the
    // reading. The load column is not used in rows where reading fails.
    QTest::newRow("ReadingCount 4,000,000,000 from a stream")
        << WithNumber(good, 8, 4000000000u) << true << (qint64(1) << 30) << FileOutcome::Kind::TooLarge
        << FileOutcome::Kind::Ok;
    QTest::newRow("a comment of 1 GiB") << longComment << true << (qint64(1) << 30) << FileOutcome::Kind::TooLarge
                                        << FileOutcome::Kind::Ok;
    // ReadKvrBytes does not judge a stream that ends early; it returns what came, and loading
    // those bytes reports the failure.
    QTest::newRow("cut inside a record") << good.left(good.size() - 3) << false << none << FileOutcome::Kind::Ok
                                         << FileOutcome::Kind::ReadFailed;
    // Nothing is known about the layout of another format, so the reader must stop instead of
    // following counts it cannot trust, and leave the refusal to loading.
    QTest::newRow("format number 31, then endless bytes")
        << WithNumber(good, 0, 31) << true << none << FileOutcome::Kind::Ok << FileOutcome::Kind::UnsupportedFormat;
}

void TestKvrFiles::onlyWhatTheCountsAskForIsRead()
{
    // A pipe (kvr's standard input) and a file are read alike: up to the end
    // of the last record and no further; the trailing bytes are no part of it.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, endless);
    QFETCH(qint64, limit);
    QFETCH(FileOutcome::Kind, read);
    QFETCH(FileOutcome::Kind, load);
    StreamDevice stream(bytes, endless);
    QByteArray taken;
    QCOMPARE(ReadKvrBytes(stream, taken, limit).kind, read);
    QVERIFY(taken.size() <= limit);
    if (read != FileOutcome::Kind::Ok)
        return;
    // Nothing was taken from the pipe beyond what was returned, so whatever follows the document
    // is still there for another reader.
    QCOMPARE(stream.handedOut, taken.size());
    auto doc = fx->NewDoc();
    QCOMPARE(LoadDocumentBytes(*doc, taken).kind, load);
    if (load == FileOutcome::Kind::Ok)
        QCOMPARE(KvrDocFixture::Store(*doc), KvrDocFixture::DataFile("two-readings.kvr"));

    // The same bytes as a file, with more after them, open the same way.
    const QString path = Copy("same.kvr", endless ? bytes + QByteArray(100000, ' ') : bytes);
    auto fromFile = fx->NewDoc();
    QCOMPARE(LoadDocumentFile(*fromFile, path).kind, load);
}

// A file of 2 GB that says it holds two readings opens in a few hundred kB.
void TestKvrFiles::hugeSparseFileOpensInLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than any limit a test could set");
#endif
    const QString path = Copy("huge.kvr", KvrDocFixture::DataFile("two-readings.kvr"));
    QVERIFY(!path.isEmpty());
    // Extending the file by truncate leaves a hole that normally takes no disk space. The size is
    // 2100 * 1,048,576 = 2,202,009,600 bytes, more than a 32-bit int can hold, hence the cast
    // before the shift.
    QVERIFY(::truncate(QFile::encodeName(path).constData(), off_t(2100) << 20) == 0);

    // The limit is set in a child process, since it would otherwise stay in force for the tests
    // that follow. The child reports through its exit code, because QTest macros there would write
    // into the parent's test log.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Room for the program as it is and 256 MB more: far less than the file.
        rlimit limit{};
        // Fetches the hard limit as well, so that only the soft limit is changed below.
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = AddressSpaceInUse() + (rlim_t(256) << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(3);
        auto doc = fx->NewDoc();
        const FileOutcome outcome = LoadDocumentFile(*doc, path);
        // _exit skips destructors and exit handlers, so the child does not tear down the fixture
        // and its directory, which the parent still uses.
        _exit(outcome.kind == FileOutcome::Kind::OutOfMemory ? 1 : outcome.Ok() && doc->GetReadingCount() == 2 ? 0 : 2);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code; this makes such a crash a failure of its own.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // 1: out of memory, 2: not loaded
}

void TestKvrFiles::downloadedDocumentIsSavedUnderItsTitle()
{
    auto* doc = dynamic_cast<CKvrDoc*>(manager->NewDocument(*readings));
    QVERIFY(doc);
    QCOMPARE(doc->GetTitle(), QString("(S12345678)[03-15-2000][AM_11+35]"));
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetInsulinCount(), 1);
    QCOMPARE(ReadDownloadLog(fx->store)[0], QString("20000315"));

    // Closing asks; Yes offers the title as the file name.
    question.answers = {SaveChoice::Save};
    const QString path = fx->dir.filePath("(S12345678)[03-15-2000][AM_11+35].kvr");
    chooser.answers = {path};
    QVERIFY(manager->Close(*doc));
    QCOMPARE(question.questions, QStringList{"Save changes to (S12345678)[03-15-2000][AM_11+35]?"});
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests[0].suggestedName, QString("(S12345678)[03-15-2000][AM_11+35].kvr"));
    QCOMPARE(chooser.requests[0].filters.first(), (FileFilter{"KVR Document (*.kvr)", {"*.kvr"}}));

    // What was saved opens again, without the insulin records.
    auto* loaded = dynamic_cast<CKvrDoc*>(manager->OpenDocumentFile(path));
    QVERIFY(loaded);
    QCOMPARE(loaded->GetReadingCount(), 2u);
    // Index 1 holds the second reading added, with its number 2, which shows that saving keeps
    // order and numbers.
    QCOMPARE(loaded->GetReading(1), (Reading{2, 20000314, 2215, 600, 9}));
    QCOMPARE(loaded->GetComputerDate(), 20000316);
    QCOMPARE(loaded->GetComputerTime(), 905);
    // The download sets no targets and the test changes no settings, so 80-120 is what the
    // untouched settings gave CompleteDownload.
    QCOMPARE(loaded->GetTargetMgdl(), (TargetRange{80, 120}));
    QCOMPARE(loaded->GetInsulinCount(), 0);
    QVERIFY(fx->prompter.messages.isEmpty());
}

void TestKvrFiles::failedDownloadLeavesNoDocument()
{
    // Takes effect although the template already exists, because the template was given a pointer
    // to the download.
    download.result = -70;
    QCOMPARE(manager->NewDocument(*readings), nullptr);
    QCOMPARE(fx->prompter.Texts(), QStringList{"Timeout error while retrieving readings."});
    QVERIFY(manager->Documents().empty());
}

void TestKvrFiles::failedSaveKeepsTheOldFile()
{
    const QByteArray old = KvrDocFixture::DataFile("two-readings.kvr");
    const QString path = Copy("Ann.kvr", old);
    auto* doc = dynamic_cast<CKvrDoc*>(manager->OpenDocumentFile(path));
    QVERIFY(doc);
    doc->SetComments(QString(1000, 'c'));
    // Marks the document as changed, so the check after the save can show that a failure does not
    // clear the mark.
    doc->SetModifiedFlag();
    bool saved = true;
    {
        // The limit lives only in this block, so the checks and the reading of the file come after
        // it has gone.
        const FileSizeLimit limit(512); // the new file needs 1134 bytes
        saved = manager->Save(*doc);
    }
    QVERIFY(!saved);
    QCOMPARE(fx->prompter.Texts(),
             QStringList{QString("Unable to save %1.  The previous file, if any, is unchanged.").arg(path)});
    // The document must stay modified and keep its 1,000-character comment, so that the user can
    // try to save again without losing work.
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetComments().size(), 1000);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void TestKvrFiles::setUpRunsOnEveryDocumentBeforeItIsFilled()
{
    // The set-up sees each document once, still empty, so what it installs
    // is there before the download or the file fills it.
    QList<CKvrDoc*> setUp;
    QList<uint32_t> readingsAtSetUp;
    // Declared after the two lists, which the set-up function fills by reference, so the manager
    // is destroyed before them.
    DocumentManager withSetUp(fx->prompter, chooser, question, *recent);
    const DocumentTemplate& kind = withSetUp.AddTemplate(
        MakeReadingsTemplate(fx->settings, fx->prompter, &download, [&](CKvrDoc& document) {
            setUp.append(&document);
            readingsAtSetUp.append(document.GetReadingCount());
        }));

    Document* downloaded = withSetUp.NewDocument(kind);
    Document* opened = withSetUp.OpenDocumentFile(Copy("Ann.kvr", KvrDocFixture::DataFile("two-readings.kvr")));
    QVERIFY(downloaded && opened);
    // Equal lists prove that the set-up ran once per document, on the very objects the manager
    // returned, in the order they were made. Both documents end up with two readings, so the zeros
    // below show that it ran before filling.
    QCOMPARE(setUp, (QList<CKvrDoc*>{dynamic_cast<CKvrDoc*>(downloaded), dynamic_cast<CKvrDoc*>(opened)}));
    QCOMPARE(readingsAtSetUp, (QList<uint32_t>{0, 0}));
}

QTEST_GUILESS_MAIN(TestKvrFiles)
#include "test_kvr_files.moc"
