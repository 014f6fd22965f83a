// The document windows inside the main window: where new ones open, what
// Cascade and Tile make of them, the main window's title and the main
// window's first size.
#include <QtTest>

#include <QHeaderView>
#include <QMdiArea>
#include <QScreen>

#include "AppFixture.h"
#include "app/ChildFrame.h"
#include "app/DocumentFrame.h"
#include "framework/DocumentManager.h"
#include "graphs/GraphView.h"
#include "resources/CommandIds.h"
#include "settings/ProfileKeys.h"
#include "views/KvrView.h"

namespace {
// Both sizes leave out the window frame, because StartAt hands them to QWidget::resize.
const QSize SmallMainWindow(640, 480);
const QSize LargeMainWindow(1600, 1000);

// The rectangle starts at 0,0 and is in the coordinates that the document windows' own geometry
// uses, so contains() can be applied to the two directly. Scroll bars, when shown, are already
// taken off it.
QRect AreaRect(const CMainFrame& frame)
{
    return frame.MdiArea()->viewport()->rect();
}

// The part of a window that shows its document.
QSize ClientSize(const DocumentFrame& frame)
{
    // widget() is what sits inside the subwindow, so the title bar and borders don't count here,
    // while geometry() includes them.
    return frame.widget()->size();
}

// A client area of exactly the minimum passes. Both directions must hold: a window wide enough but
// one pixel too low is not usable.
bool IsUsable(const QSize& client)
{
    return client.width() >= DocumentFrame::MinimumClientSize.width() &&
           client.height() >= DocumentFrame::MinimumClientSize.height();
}

// The text for a failed check. It gives position and size with the frame and then the client size,
// so a log tells a misplaced window from a squeezed one.
QString Describe(const DocumentFrame& frame)
{
    const QRect r = frame.geometry();
    return QStringLiteral("%1: %2,%3 %4x%5, client %6x%7")
        .arg(frame.windowTitle())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(ClientSize(frame).width())
        .arg(ClientSize(frame).height());
}

struct WindowsFixture : AppFixture {
    // Returns false when the main window doesn't end up at exactly the size asked for, so a test
    // never measures windows against an area of some other size.
    bool StartAt(const QSize& size)
    {
        if (!Start())
            return false;
        CloseSplash();
        Frame().resize(size);
        // The window system may apply a resize later or limit it. This polls until the size is
        // there and gives up after the default timeout of qWaitFor.
        if (!QTest::qWaitFor([&] { return Frame().size() == size; }))
            return false;
        // Lets the layout pass the new size on to the document area before a test reads AreaRect.
        QCoreApplication::processEvents();
        prompter.messages.clear(); // the disclaimer
        // Asked again because the events just handled could have changed the size.
        return Frame().size() == size;
    }

    // Readings and charts by turns: a downloaded document, then a chart of it.
    bool OpenWindow(int number)
    {
        // Even numbers give readings, odd ones a chart, so 0 to 7 make four of each. The chart
        // command works on the active window, so an odd number has to follow its even one
        // directly, while the readings window is still in front.
        if (number % 2 == 0)
            return Frame().RunCommand(CommandId::FileNew);
        return Frame().RunCommand(CommandId::MainChart);
    }

    // A copy of the list as it is now; windows opened later are not in it. The tests count on the
    // order of opening: index i is the window from OpenWindow(i).
    std::vector<DocumentFrame*> Frames() const { return Frame().Windows().Frames(); }
};
} // namespace

// Each test builds a fixture of its own, so no row sees the windows or messages of the one before.
class TestDocumentWindows : public QObject
{
    Q_OBJECT

private slots:
    void newWindowsOpenInsideTheArea_data()
    {
        QTest::addColumn<QSize>("mainWindow");
        QTest::addColumn<bool>("firstMadeSmaller");
        QTest::newRow("small main window") << SmallMainWindow << false;
        QTest::newRow("large main window") << LargeMainWindow << false;
        // Room left beside the first window, where a new one might go.
        QTest::newRow("small, first window made smaller") << SmallMainWindow << true;
        QTest::newRow("large, first window made smaller") << LargeMainWindow << true;
    }
    // The first to the eighth window, readings and charts by turns: each
    // whole inside the area, usable, and not hiding the title of the one
    // before it.
    void newWindowsOpenInsideTheArea()
    {
        QFETCH(QSize, mainWindow);
        QFETCH(bool, firstMadeSmaller);
        WindowsFixture f;
        QVERIFY(f.StartAt(mainWindow));
        // Read once, before the first window opens, so that all eight are held to the same
        // rectangle.
        const QRect area = AreaRect(f.Frame());
        for (int i = 0; i < 8; ++i) {
            QVERIFY(f.OpenWindow(i));
            const DocumentFrame* frame = f.Frame().ActiveFrame();
            QVERIFY(frame);
            // The new window must be both the active one and the last in the list. The comparison
            // with index i - 1 below depends on that order.
            QCOMPARE(frame, f.Frames().back());
            QVERIFY2(area.contains(frame->geometry()), qPrintable(Describe(*frame)));
            QVERIFY2(IsUsable(ClientSize(*frame)), qPrintable(Describe(*frame)));
            // The first window has none before it. Two windows at the same top left corner would
            // put one title over the other; overlap elsewhere is allowed.
            if (i > 0)
                QVERIFY2(frame->pos() != f.Frames()[std::size_t(i) - 1]->pos(), qPrintable(Describe(*frame)));
            // Done after the first window's own checks, so the smaller size is not judged. An area
            // of 600x400 would ask for 300x200, which leaves room to the right and below.
            if (i == 0 && firstMadeSmaller)
                f.Frames().front()->resize(area.size() / 2);
        }
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void arrangedWindowsStayUsable_data()
    {
        // The command travels through the table as an int and is turned back into a CommandId
        // where it is run.
        QTest::addColumn<QSize>("mainWindow");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("cascade 2, small") << SmallMainWindow << int(CommandId::WindowCascade) << 2 << false;
        QTest::newRow("cascade 8, small") << SmallMainWindow << int(CommandId::WindowCascade) << 8 << false;
        QTest::newRow("cascade 8, large") << LargeMainWindow << int(CommandId::WindowCascade) << 8 << false;
        QTest::newRow("cascade from maximised") << SmallMainWindow << int(CommandId::WindowCascade) << 4 << true;
        QTest::newRow("tile 2, small") << SmallMainWindow << int(CommandId::WindowTile) << 2 << false;
        QTest::newRow("tile 8, small") << SmallMainWindow << int(CommandId::WindowTile) << 8 << false;
        QTest::newRow("tile 8, large") << LargeMainWindow << int(CommandId::WindowTile) << 8 << false;
        QTest::newRow("tile from maximised") << SmallMainWindow << int(CommandId::WindowTile) << 4 << true;
    }
    // After Cascade or Tile every window, readings and chart alike, keeps a
    // usable client area, and every chart can still be copied.
    void arrangedWindowsStayUsable()
    {
        QFETCH(QSize, mainWindow);
        QFETCH(int, command);
        QFETCH(int, windows);
        QFETCH(bool, maximised);
        WindowsFixture f;
        QVERIFY(f.StartAt(mainWindow));
        for (int i = 0; i < windows; ++i)
            QVERIFY(f.OpenWindow(i));
        // Remembered before the command, because arranging must change neither the active window
        // nor, as checked further down, its place in front.
        DocumentFrame* active = f.Frame().ActiveFrame();
        if (maximised) {
            // Arranging has to bring this window back to normal size first; the loop below fails
            // if it is still maximised.
            active->showMaximized();
            QVERIFY(active->isMaximized());
        }

        QVERIFY(f.Frame().RunCommand(CommandId(command)));
        // Delivers the layout events the arrangement left behind, so the client sizes read below
        // are final.
        QCoreApplication::processEvents();

        // Read after the command, since arranging can make scroll bars come or go and so change
        // the viewport.
        const QRect area = AreaRect(f.Frame());
        const std::vector<DocumentFrame*> frames = f.Frames();
        QCOMPARE(int(frames.size()), windows);
        QCOMPARE(f.Frame().ActiveFrame(), active);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const DocumentFrame& frame = *frames[i];
            QVERIFY2(!frame.isMaximized(), qPrintable(Describe(frame)));
            QVERIFY2(IsUsable(ClientSize(frame)), qPrintable(Describe(frame)));
            // Cascaded windows may overlap but must lie inside the area. Tiled ones must not
            // overlap, and are not asked to lie inside it.
            if (command == int(CommandId::WindowCascade)) {
                // Each title in sight: inside the area, none on another's place.
                QVERIFY2(area.contains(frame.geometry()), qPrintable(Describe(frame)));
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY2(frame.pos() != frames[j]->pos(), qPrintable(Describe(frame)));
            } else {
                // Looking back at earlier windows takes each pair once, 28 pairs for eight
                // windows. Tiles that touch pass: 100 wide at x 0 ends at 99, and its neighbour
                // starts at 100.
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY2(!frame.geometry().intersects(frames[j]->geometry()), qPrintable(Describe(frame)));
            }
        }
        // The active window stays in front.
        QCOMPARE(f.Frame().MdiArea()->subWindowList(QMdiArea::StackingOrder).back(), active);

        for (DocumentFrame* frame : frames) {
            if (!dynamic_cast<CGraphView*>(frame->GetActiveView()))
                continue;
            // Copy acts on the active window, so each chart is brought forward first. This changes
            // the stacking order and therefore comes after the check of it.
            f.Frame().MdiArea()->setActiveSubWindow(frame);
            QVERIFY(f.Frame().RunCommand(CommandId::EditCopy));
        }
        // value(0) gives an empty message when the list is empty, where plain indexing would not
        // be allowed.
        QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.messages.value(0).text));
    }

    void titleNamesTheActiveDocumentOnce_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<bool>("restore");
        // An index into Frames(), in order of opening.
        QTest::addColumn<int>("expectedWindow"); // -1: none
        QTest::newRow("no window") << 0 << false << false << -1;
        QTest::newRow("normal window") << 1 << false << false << 0;
        QTest::newRow("maximised window") << 1 << true << false << 0;
        QTest::newRow("maximised, then restored") << 1 << true << true << 0;
        QTest::newRow("maximised, then another window opened") << 2 << true << false << 1;
    }
    void titleNamesTheActiveDocumentOnce()
    {
        QFETCH(int, windows);
        QFETCH(bool, maximise);
        QFETCH(bool, restore);
        QFETCH(int, expectedWindow);
        WindowsFixture f;
        QVERIFY(f.StartAt(SmallMainWindow));
        // Only the first window opens here. The others follow after the maximising, so the last
        // row opens window 1 while window 0 is maximised and expects the title of window 1.
        if (windows > 0)
            QVERIFY(f.OpenWindow(0));
        if (maximise) {
            f.Frame().ActiveFrame()->showMaximized();
            QCoreApplication::processEvents();
        }
        for (int i = 1; i < windows; ++i)
            QVERIFY(f.OpenWindow(i));
        if (restore) {
            f.Frame().ActiveFrame()->showNormal();
            QCoreApplication::processEvents();
        }

        // Qt can itself add a maximised subwindow's title to the main window's. Comparing the
        // whole text, not just looking for the name, catches a document named twice.
        const QString expected =
            expectedWindow < 0
                ? QStringLiteral("Kelvora")
                : QStringLiteral("Kelvora - ") + f.Frames()[std::size_t(expectedWindow)]->GetDocument()->GetTitle();
        QCOMPARE(f.Frame().windowTitle(), expected);
    }

    // Without a saved size the main window opens at the size that shows a
    // readings window whole, every column of its list included, within the
    // screen.
    void firstStartShowsEveryColumn()
    {
        // The plain fixture, because StartAt would replace the very size this test is about.
        AppFixture f;
        QVERIFY(f.Start());
        CMainFrame& frame = f.Frame();
        QCOMPARE(frame.frameGeometry().topLeft(), QPoint(0, 0));
        QVERIFY(frame.width() >= 640 && frame.height() >= 480);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(frame.frameGeometry()));

        QVERIFY(f.app->Documents().OpenDocumentFile(TestFile("two-readings.kvr")));
        auto* window = dynamic_cast<CChildFrame*>(frame.ActiveFrame());
        QVERIFY(window);
        QCoreApplication::processEvents();
        QVERIFY2(AreaRect(frame).contains(window->geometry()), qPrintable(Describe(*window)));
        const auto* list = static_cast<const CKvrView*>(window->ReadingsList());
        // The header's length is the sum of its column widths. If it is no more than the
        // viewport's width, no column needs scrolling to.
        QVERIFY2(list->horizontalHeader()->length() <= list->viewport()->width(),
                 qPrintable(QStringLiteral("columns %1, list %2")
                                .arg(list->horizontalHeader()->length())
                                .arg(list->viewport()->width())));
        QVERIFY(window->StatisticsPane()->height() >= window->StatisticsPane()->sizeHint().height());
    }

    void savedSizeIsKept_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::newRow("the old default") << QRect(0, 0, 640, 480);
        // Smaller than the 640x480 that a first start must reach, so this row shows that the
        // minimum is not forced on a saved size.
        QTest::newRow("narrower") << QRect(20, 30, 500, 400);
    }
    void savedSizeIsKept()
    {
        QFETCH(QRect, saved);
        AppFixture f;
        // Written before Start, which has to find it in the profile.
        QVERIFY(WriteWindowPlacement(f.profile, saved));
        QVERIFY(f.Start());
        QCOMPARE(f.Frame().RestoredPlacement(), saved);
    }
};

QTEST_MAIN(TestDocumentWindows)
#include "test_document_windows.moc"
