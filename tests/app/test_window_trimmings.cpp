/*
 * Checks the parts around the main window by calling them directly, except for the help and
 * version output, which needs the built program run as a child process. Functions ending in _data
 * fill a table, and the test of the same name runs once per row, fetching the columns by name. The
 * keyboard and mail tests build their surroundings in a temporary folder, using a small file
 * writer and a document of known bytes. Tests share no objects, but one of them changes the
 * process's TMPDIR and umask and puts them back before it looks at the results.
 */
#include <QtTest>

#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "app/HelpWindow.h"
#include "app/KeyLocks.h"
#include "app/MailTool.h"
#include "app/SplashWindow.h"
#include "app/SystemFacts.h"
#include "framework/Archive.h"
#include "framework/Document.h"

namespace {
// A document whose file is a few known bytes.
class BytesDoc : public Document
{
public:
    // Stores 30 as a 32-bit number, which the archive writes low byte first as 1E 00 00 00. The
    // mail test compares the attachment with exactly these four bytes.
    void Serialize(Archive& archive) override
    {
        uint32_t number = 30;
        archive.Number(number);
    }
};

// Replaces whatever the file held. A short write counts as failure because the written count must
// equal the size, and the file is closed on return, so callers can use it at once.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// QTest keeps row values as QVariant, so a type of the program's own must be declared before it
// can be a column. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(StartupCommand::Information)

class TestWindowTrimmings : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void informationOnStandardOutput_data();
    void informationOnStandardOutput();
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void keyLocksFromTheKeyboardLeds();
    void mailToolGetsTheDocumentAsArguments();
    void mailToolMissing();
    void mailCopiesArePrivateAndGoWithTheProgram();
    void helpGuideHasEverySection();
    void splashClosesAtTheFirstKey();
};

void TestWindowTrimmings::commandLine_data()
{
    using Answer = StartupCommand::Information;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("plain start") << QStringList{} << QString() << true << Answer::None;
    QTest::newRow("a file") << QStringList{"/home/a/b.kvr"} << "/home/a/b.kvr" << true << Answer::None;
    QTest::newRow("first file only") << QStringList{"a.kvr", "b.kvg"} << "a.kvr" << true << Answer::None;
    // A print flag drops the file name as well as the splash: "-p a.kvr" gives an empty
    // FileToOpen. The next row shows that the flag works the same from behind the file.
    QTest::newRow("print flag") << QStringList{"-p", "a.kvr"} << QString() << false << Answer::None;
    QTest::newRow("flag after the file") << QStringList{"a.kvr", "--print"} << QString() << false << Answer::None;
    // After "--" nothing is read as an option, so a name starting with a dash can still be opened.
    QTest::newRow("a name like a flag after --") << QStringList{"--", "-odd.kvr"} << "-odd.kvr" << true
                                                 << Answer::None;
    QTest::newRow("--help") << QStringList{"--help"} << QString() << true << Answer::Usage;
    QTest::newRow("--version with a file") << QStringList{"a.kvr", "--version"} << "a.kvr" << true
                                           << Answer::Version;
    // When both questions are asked, the earlier one is answered, so "--version --help" gives
    // Version.
    QTest::newRow("the first of the two") << QStringList{"--version", "--help"} << QString() << true
                                          << Answer::Version;
    QTest::newRow("a file named --help") << QStringList{"--", "--help"} << "--help" << true << Answer::None;
}

void TestWindowTrimmings::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, splash);
    QFETCH(StartupCommand::Information, answer);
    // The list holds the arguments without the program's name; its first element can already be
    // the file.
    const StartupCommand command = ParseCommandLine(arguments);
    QCOMPARE(command.FileToOpen, file);
    QCOMPARE(command.SplashAllowed(), splash);
    QCOMPARE(command.Answer, answer);
}

void TestWindowTrimmings::informationOnStandardOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output"); // empty: a pipe
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--help") << "--help" << QString() << 0 << "Usage: kelvora [FILE]";
    QTest::newRow("--version") << "--version" << QString() << 0 << "kelvora (Kelvora) 4.6";
    // A full disk: the text did not arrive, and the exit code says so.
    QTest::newRow("--help > /dev/full") << "--help" << "/dev/full" << 2 << QString();
    // On Linux /dev/full can be opened, but writes to it fail for lack of space. Buffered text may
    // fail only when flushed, so exit code 2 depends on the program noticing that too. No first
    // line is expected, as nothing can be read back.
    QTest::newRow("--version > /dev/full") << "--version" << "/dev/full" << 2 << QString();
}

// The program itself, without a display: it answers and ends, opening no
// window.
void TestWindowTrimmings::informationOnStandardOutput()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform such as "offscreen" set for the test run would let the program start its window
    // system without a display, and the test would no longer show that none is needed.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    if (!output.isEmpty())
        program.setStandardOutputFile(output);
    program.start(QStringLiteral(KVR_BINARY_DIR "/src/app/kelvora"), {option});
    // False both when the program could not be started and when it is still running after 60
    // seconds. The exit status is checked before the code, because the code means nothing after a
    // crash.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (!firstLine.isEmpty())
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()).section(u'\n', 0, 0), firstLine);
}

void TestWindowTrimmings::aboutBoxTexts_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("expected");
    // A drive root is shown in capitals without its slash, "c:/" as "C:", while a mount point is
    // shown unchanged.
    QTest::newRow("drive letter") << true << "c:/" << "2048 KB Free on C:";
    QTest::newRow("mount point") << true << "/home" << "2048 KB Free on /home";
    QTest::newRow("unknown") << false << QString() << "Unavailable";
}

void TestWindowTrimmings::aboutBoxTexts()
{
    QFETCH(bool, known);
    QFETCH(QString, root);
    QFETCH(QString, expected);
    // An empty optional stands for a figure the system did not give. The same flag drives the disk
    // and the memory text, so both must fall back to "Unavailable".
    const std::optional<DiskSpace> space = known ? std::optional<DiskSpace>(DiskSpace{2048, root}) : std::nullopt;
    QCOMPARE(DiskSpaceText(space), expected);
    QCOMPARE(MemoryText(known ? std::optional<uint64_t>(4096) : std::nullopt),
             known ? QStringLiteral("4096 KB") : QStringLiteral("Unavailable"));
}

void TestWindowTrimmings::keyLocksFromTheKeyboardLeds()
{
    QTemporaryDir leds;
    // Imitates the layout of Linux's LED folder: one directory per light, holding a "brightness"
    // file whose number ends in a line feed.
    const auto led = [&](const QString& name, const char* value) {
        QVERIFY(QDir(leds.path()).mkpath(name));
        QVERIFY(WriteFile(leds.filePath(name + "/brightness"), value));
    };
    led("input3::capslock", "1\n");
    led("input3::numlock", "0\n");
    // Num lock is off on input3 and on here, and the result must be on: one lit light on any
    // keyboard is enough.
    led("input9::numlock", "1\n"); // a second keyboard
    led("input3::scrolllock", "0\n");
    // Lit, but not a lock light, so it must not turn any lock on; Scroll still has to read as off.
    led("phy0-led", "1\n");

    const KeyLocks locks = ReadKeyLocks(leds.path());
    QVERIFY(locks.Caps);
    QVERIFY(locks.Num);
    QVERIFY(!locks.Scroll);

    // A folder that does not exist reads as all locks off.
    const KeyLocks none = ReadKeyLocks(leds.filePath("missing"));
    QVERIFY(!none.Caps && !none.Num && !none.Scroll);
}

// The fake mail tool writes each argument on a line of its own; a title
// that a shell would expand must arrive as it is.
void TestWindowTrimmings::mailToolGetsTheDocumentAsArguments()
{
    QTemporaryDir folder;
    const QString record = folder.filePath("arguments.txt");
    const QString tool = folder.filePath("fake-mail");
    // The script writes to a ".part" file and renames it at the end. The record therefore appears
    // only when complete, and waiting for its existence is enough before reading it.
    QVERIFY(WriteFile(tool, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.toUtf8()
                                + ".part\"\nmv \"" + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n"));
    // The file is created without the execute bit, and it needs one before it can be started as a
    // program.
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    MailTool mail(tool);
    QVERIFY(mail.IsAvailable());
    BytesDoc document;
    const QString title = QStringLiteral("(A1)[03-05-2024]/$(touch x)");
    document.SetTitle(title);
    QString reason;
    QVERIFY(mail.Send(document, reason));

    // Send does not wait for the tool to finish, so the test polls for the record.
    QTRY_VERIFY(QFile::exists(record));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(arguments.size(), 4);
    QCOMPARE(arguments[0], QStringLiteral("--subject"));
    QCOMPARE(arguments[1], title);
    QCOMPARE(arguments[2], QStringLiteral("--attach"));
    const QFileInfo attachment(arguments[3]);
    // A slash cannot stand in a file name, so "]/$" in the title becomes "]_$" in the attachment's
    // name, while the subject keeps the slash.
    QCOMPARE(attachment.fileName(), QStringLiteral("(A1)[03-05-2024]_$(touch x)"));
    QFile attached(attachment.filePath());
    QVERIFY(attached.open(QIODevice::ReadOnly));
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end after one byte.
    QCOMPARE(attached.readAll(), QByteArray("\x1e\0\0\0", 4));
    QVERIFY(!QFile::exists(folder.filePath("x")));
    QDir(attachment.path()).removeRecursively();
}

void TestWindowTrimmings::mailToolMissing()
{
    // A bare name, not a path, that no installed program is expected to have. Send must then
    // report failure by its result.
    MailTool mail(QStringLiteral("kelvora-no-such-mail-tool"));
    QVERIFY(!mail.IsAvailable());
    BytesDoc document;
    QString reason;
    QVERIFY(!mail.Send(document, reason));
}

// Each copy handed to the mail program lies in a folder of its own that
// only the user may enter, until the program ends.
void TestWindowTrimmings::mailCopiesArePrivateAndGoWithTheProgram()
{
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    // Qt takes its temporary folder from TMPDIR on Unix, so the copies land where the test can
    // count them.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // With no mask, the mode found later is the one the program asked for. Under a mask of 077
    // even a folder requested as 0777 would come out as 0700 and pass.
    const mode_t oldMask = umask(0);

    // The standard command "true" ignores its arguments and succeeds. The pointer lets the test
    // end the MailTool while the temporary folder still exists.
    auto mail = std::make_unique<MailTool>(QStringLiteral("true"));
    BytesDoc document;
    document.SetTitle(QStringLiteral("x.kvr"));
    QString reason;
    QVERIFY(mail->Send(document, reason));
    QVERIFY(mail->Send(document, reason));
    umask(oldMask);
    qputenv("TMPDIR", oldTemporary);

    const QFileInfoList folders = QDir(temporary.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Both sends used the same title, so two folders mean that the second copy did not overwrite
    // the first.
    QCOMPARE(folders.size(), 2);
    for (const QFileInfo& folder : folders) {
        QVERIFY(folder.fileName().startsWith(QLatin1String("kelvora-mail-")));
        struct stat facts;
        QCOMPARE(stat(QFile::encodeName(folder.filePath()).constData(), &facts), 0);
        // The mask removes the file type and keeps the permission, set-id and sticky bits, so the
        // mode must be exactly 0700.
        QCOMPARE(facts.st_mode & 07777, mode_t(0700));
        QVERIFY(QFile::exists(folder.filePath() + QStringLiteral("/x.kvr")));
    }

    mail.reset();
    QVERIFY(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// Context help points into the guide; every link of the guide leads
// somewhere inside it.
void TestWindowTrimmings::helpGuideHasEverySection()
{
    QFile guide(QStringLiteral(":/help/guide.html"));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    QVERIFY(!html.contains("http:") && !html.contains("https:"));
    for (const char* section : {"start", "readings", "charts"})
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(section)), qPrintable(section));
    // Finds links within the page only: href="#charts" captures "charts", which then needs a
    // matching name="charts".
    const QRegularExpression link(QStringLiteral("href=\"#([a-z]+)\""));
    for (const QRegularExpressionMatch& match : link.globalMatch(html))
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(match.captured(1))), qPrintable(match.captured(1)));

    HelpWindow help;
    help.ShowTopic(QStringLiteral("charts"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.CurrentSource(), QStringLiteral("qrc:/help/guide.html#charts"));
}

void TestWindowTrimmings::splashClosesAtTheFirstKey()
{
    QWidget other;
    other.show();
    // The QPointer turns null when the window is deleted, so the last check proves deletion, not
    // mere hiding. The key goes to a different widget, so the splash must notice input that is not
    // its own.
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    QVERIFY(splash->isVisible());
    QTest::keyClick(&other, Qt::Key_A);
    QTRY_VERIFY(!splash);
}

// Supplies a QApplication, which the help and splash windows need.
QTEST_MAIN(TestWindowTrimmings)
#include "test_window_trimmings.moc"
