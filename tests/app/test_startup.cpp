/*
 * Starts the program through AppFixture, with scripted answers in place of dialogs, and checks the
 * window, the open documents and the messages that result. The disclaimer is the first message of
 * a start, so a count of one means that nothing else was said and two means one failure on top. A
 * slot ending in _data supplies the rows for the slot it is named after, and each row gets a new
 * fixture. Only the process-wide settings outlive a test.
 */
#include <QtTest>

#include <limits>

#include <sys/stat.h>

#include <QMdiArea>
#include <QScreen>

#include "AppFixture.h"
#include "app/DocumentFrame.h"
#include "app/ProgramSetup.h"
#include "framework/DocumentManager.h"
#include "framework/RecentFileList.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"
#include "support/FileSizeLimit.h"

namespace {
// Goes through the top-level widgets of the whole process, so a splash or a dialog left showing
// counts as well as the main window.
bool AnyWindowVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

const QStringList NoDocumentMenus{"&File", "&View", "&Options", "&Help"};

// The expected rectangles are worked out from this area, so they follow the screen the test runs
// on.
QRect AvailableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The placement keys as a hand or a fault left them.
void WritePlacementKeys(ProfileStore& profile, int x, int y, int width, int height)
{
    // A failing QVERIFY returns from this helper alone: the test is marked failed, but the caller
    // goes on.
    QVERIFY(WriteSetting(profile, ProfileKey::HorizPos, x));
    QVERIFY(WriteSetting(profile, ProfileKey::VertPos, y));
    QVERIFY(WriteSetting(profile, ProfileKey::Width, width));
    QVERIFY(WriteSetting(profile, ProfileKey::Height, height));
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void refusedDisclaimerEndsBeforeAnyWindow_data();
    void refusedDisclaimerEndsBeforeAnyWindow();
    void plainStartShowsEmptyMainWindow();
    void placementComesFromTheProfile();
    void damagedPlacementFitsTheScreen_data();
    void damagedPlacementFitsTheScreen();
    void programSetUp();
    void openTakesOnlyRegularFiles_data();
    void openTakesOnlyRegularFiles();
    void commandLineFile_data();
    void commandLineFile();
    void unopenableFileEndsAfterOneMessage_data();
    void unopenableFileEndsAfterOneMessage();
};

void TestStartup::refusedDisclaimerEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("No") << QList<bool>{false};
    // With an empty list the prompter has no answer to give, and that must count as a refusal.
    QTest::newRow("box closed without an answer") << QList<bool>{};
}

void TestStartup::refusedDisclaimerEndsBeforeAnyWindow()
{
    QFETCH(QList<bool>, answers);
    AppFixture f;
    f.prompter.answers = answers;
    // This runner counts its runs, so the zero checked at the end shows that a refused start
    // downloads nothing.
    f.app->SetDownloadRunner(&f.download);

    // The file named here opens in other tests once the disclaimer is accepted, so the empty
    // document list below is due to the refusal.
    QVERIFY(!f.app->InitInstance({TestFile("two-readings.kvr")}));

    QCOMPARE(f.prompter.messages.size(), 1);
    const ScriptedPrompter::Message& question = f.prompter.messages.first();
    QVERIFY(question.question);
    QCOMPARE(question.text, Text(TextId::Disclaimer));
    QCOMPARE(question.icon, PromptIcon::Error);
    QVERIFY(!f.app->MainFrame());
    QVERIFY(!AnyWindowVisible());
    QVERIFY(f.app->Documents().Documents().empty());
    QCOMPARE(f.download.runs, 0);
}

void TestStartup::plainStartShowsEmptyMainWindow()
{
    AppFixture f;
    QVERIFY(f.Start());

    CMainFrame& frame = f.Frame();
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Kelvora"));
    QCOMPARE(frame.CurrentMenuResource(), int(MenuResource::NoDocument));
    QCOMPARE(TopLevelMenuTitles(frame), NoDocumentMenus);
    // An empty profile: the top left corner, 480 high and at least 640 wide:
    // as wide as a readings window's columns need.
    QCOMPARE(frame.frameGeometry().topLeft(), QPoint(0, 0));
    // height() and width() leave out the window manager's frame, while the corner above is taken
    // with it.
    QCOMPARE(frame.height(), 480);
    QVERIFY(frame.width() >= 640);
    QVERIFY(f.app->Documents().Documents().empty());
    QCOMPARE(f.download.runs, 0);
    QCOMPARE(f.prompter.messages.size(), 1); // the disclaimer alone
}

void TestStartup::placementComesFromTheProfile()
{
    AppFixture f;
    QVERIFY(WriteWindowPlacement(f.profile, QRect(30, 40, 700, 520)));
    QVERIFY(f.Start());
    QCOMPARE(f.Frame().RestoredPlacement(), QRect(30, 40, 700, 520));

    // Shown again after being hidden: placed from the profile again.
    f.Frame().hide();
    // Written while the window is hidden, since show() is what reads it. All four values differ
    // from the first placement, so a window that merely kept its old place would fail.
    QVERIFY(WriteWindowPlacement(f.profile, QRect(50, 60, 600, 400)));
    f.Frame().show();
    QCOMPARE(f.Frame().RestoredPlacement(), QRect(50, 60, 600, 400));
}

void TestStartup::damagedPlacementFitsTheScreen_data()
{
    // As the keys hold them: a QRect of the larger ones would overflow.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("shown");
    const QRect area = AvailableArea();
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("fits") << 10 << 20 << 300 << 200 << QRect(10, 20, 300, 200);
    // Each axis is fitted by itself: here the width is cut to the area and the height stays 480.
    QTest::newRow("width 40000") << 0 << 0 << 40000 << 480 << QRect(0, 0, area.width(), 480);
    QTest::newRow("height 40000") << 0 << 0 << 640 << 40000 << QRect(0, 0, 640, area.height());
    QTest::newRow("both 40000") << 0 << 0 << 40000 << 40000 << area;
    QTest::newRow("largest int size") << 0 << 0 << most << most << area;
    // The size fits, so only the corner moves, back until the window touches the far edges.
    // QRect's right() is left + width - 1, hence the + 1: on an area of 1920 by 1080 from 0, 1919
    // + 1 - 640 gives x 1280, and 1079 + 1 - 480 gives y 600.
    QTest::newRow("largest int corner") << most << most << 640 << 480
                                        << QRect(area.right() + 1 - 640, area.bottom() + 1 - 480, 640, 480);
    QTest::newRow("smallest int corner") << least << least << 640 << 480 << QRect(area.topLeft(), QSize(640, 480));
    // On an area 1920 wide from 0, the window would run from 1820 to 2460; it is moved left to
    // 1280 and keeps its width.
    QTest::newRow("out past the edge") << area.width() - 100 << 0 << 640 << 480
                                       << QRect(area.width() - 640, 0, 640, 480);
}

// A damaged placement is fitted into the screen before the window is made
// that size, and the next close writes back what was shown.
void TestStartup::damagedPlacementFitsTheScreen()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, shown);
    AppFixture f;
    WritePlacementKeys(f.profile, x, y, width, height);
    QVERIFY(f.Start());

    QCOMPARE(f.Frame().RestoredPlacement(), shown);
    QVERIFY(f.Frame().close());
    QCOMPARE(ReadWindowPlacement(f.profile), shown);
}

// What main() sets up before any window.
void TestStartup::programSetUp()
{
    SetUpProgram();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kelvora"));
    // No display name of its own: Qt appends one to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    // Qt answers with the application name when no display name is set, so getting the probe back
    // proves that none was.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    // The probe name belongs to the process and would last into the tests that follow, so the
    // set-up is run again to put the real one back.
    SetUpProgram();

    // Past the file-size limit a save fails with its message; the program
    // lives on with its documents.
    AppFixture f;
    QVERIFY(f.Start({TestFile("two-readings.kvr")}));
    Document* document = f.Frame().ActiveDocument();
    QVERIFY(document);
    const QString path = f.folder.filePath(QStringLiteral("large.kvr"));
    f.files.answers = {path};
    {
        // A write past the system's file-size limit raises SIGXFSZ, whose default action ends the
        // process; reaching the checks below shows that the program outlives it. The block keeps
        // the limit to the save alone.
        const FileSizeLimit limit(8, FileSizeLimit::Signal::AsTheProgramSetIt);
        // True means that the command was run, not that the save succeeded; the failure shows only
        // in the messages.
        QVERIFY(f.Frame().RunCommand(CommandId::FileSaveAs));
    }
    QCOMPARE(f.prompter.messages.size(), 2);
    QCOMPARE(f.prompter.messages.last().text, Text(TextId::DocumentSaveFailed).arg(path));
    // The failed save must not leave a partial file behind.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(int(f.app->Documents().Documents().size()), 1);
}

void TestStartup::openTakesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    // A pipe would hold the open until a writer came; /dev/zero never ends.
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("endless device") << "/dev/zero" << false;
    QTest::newRow("link to a document") << "symlink" << true;
}

void TestStartup::openTakesOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    AppFixture f;
    QVERIFY(f.Start());
    // A kind other than the two words below is itself the path, as with /dev/zero.
    QString path = kind;
    if (kind == QLatin1String("fifo")) {
        path = f.folder.filePath(QStringLiteral("pipe.kvr"));
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("symlink")) {
        path = f.folder.filePath(QStringLiteral("link.kvr"));
        QVERIFY(QFile::link(TestFile("two-readings.kvr"), path));
    }
    f.files.answers = {path};

    QVERIFY(f.Frame().RunCommand(CommandId::FileOpen));

    QCOMPARE(int(f.app->Documents().Documents().size()), opens ? 1 : 0);
    if (opens) {
        // The disclaimer alone: opening through the link says nothing.
        QCOMPARE(f.prompter.messages.size(), 1);
        return;
    }
    QCOMPARE(f.prompter.messages.size(), 2);
    QCOMPARE(f.prompter.messages.last().text, Text(TextId::DocumentReadFailed).arg(path));
    // A refused path must not be offered again among the recent files.
    QVERIFY(f.app->Documents().RecentFiles().Entries().isEmpty());
}

void TestStartup::commandLineFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("documents");
    QTest::newRow("a readings file") << QStringList{TestFile("two-readings.kvr")} << 1;
    // The -- ends the options, so what follows is taken as a file name.
    QTest::newRow("after --") << QStringList{"--", TestFile("two-readings.kvr")} << 1;
    // Printing from the shell, or any other flag, does nothing.
    QTest::newRow("print flag") << QStringList{"-p", TestFile("two-readings.kvr")} << 0;
}

void TestStartup::commandLineFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, documents);
    AppFixture f;
    QVERIFY(f.Start(arguments));

    QCOMPARE(int(f.app->Documents().Documents().size()), documents);
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.download.runs, 0);
    // The flag also keeps the file after it from being opened, yet the start succeeds, with the
    // empty main window.
    if (documents == 0) {
        QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::NoDocument));
        return;
    }
    QVERIFY(f.Frame().isVisible());
    Document* document = f.Frame().ActiveDocument();
    QVERIFY(document);
    QCOMPARE(document->GetTitle(), QStringLiteral("two-readings.kvr"));
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));
    QCOMPARE(f.Frame().windowTitle(), QStringLiteral("Kelvora - two-readings.kvr"));
    // Opened into the shown window, as the Open command does: the whole area.
    QCOMPARE(f.Frame().ActiveFrame()->size(), f.Frame().MdiArea()->viewport()->size());
}

void TestStartup::unopenableFileEndsAfterOneMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QStringLiteral("missing.kvr") << QByteArray();
    // The length is given because the zero byte would otherwise end the array after one byte.
    QTest::newRow("cut short") << QStringLiteral("short.kvr") << QByteArray("\x1e\x00", 2);
}

void TestStartup::unopenableFileEndsAfterOneMessage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    AppFixture f;
    const QString path = f.folder.filePath(name);
    // Empty content stands for no file at all: the "missing" row creates nothing, and its path
    // leads nowhere.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Leaving the block destroys the QFile, which flushes and closes it before the program
        // reads the path.
        file.write(content);
    }

    QVERIFY(!f.Start({path}));

    QCOMPARE(f.prompter.messages.size(), 2); // the disclaimer, then the one failure
    const ScriptedPrompter::Message& failure = f.prompter.messages.last();
    QVERIFY(!failure.question);
    // Only the name is looked for, so the two rows may differ in the rest of their wording.
    QVERIFY2(failure.text.contains(name), qPrintable(failure.text));
    // Unlike after a refused disclaimer, the main window has been made by now, but it must not
    // have been shown.
    QVERIFY(!f.app->MainFrame()->isVisible());
    QVERIFY(f.app->Documents().Documents().empty());
}

// Makes one QApplication for the whole class; the slots run in it one after another, in the order
// declared.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
