// The habits of the desktop: menu items named without their shortcut and
// carrying it as a shortcut, Ctrl+Q to quit, the help window closed with
// Esc or Ctrl+W, an empty window that says how to start, dialog titles
// without an ellipsis.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "AppFixture.h"
#include "app/EmptyWorkspaceHint.h"
#include "app/MenuBuilder.h"
#include "resources/CommandIds.h"

namespace {
// Every item of every menu bar, submenus included.
void Walk(QMenu* menu, const std::function<void(QAction*)>& visit)
{
    // An action that opens a submenu is visited itself, before the items below it.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        visit(action);
        if (action->menu())
            Walk(action->menu(), visit);
    }
}

// Searches the bar as it is now, so a document must be open before items of the readings menus can
// be found. The walk does not stop at a match: the last one wins, and null means that none carries
// the command.
QAction* Item(CMainFrame& frame, TextId menuText, CommandId command)
{
    QAction* found = nullptr;
    Walk(TopLevelMenu(frame, menuText), [&](QAction* action) {
        if (ActionCommand(action) == command)
            found = action;
    });
    return found;
}

QWidget* HelpWindowOf(CMainFrame& frame)
{
    // Found by class name, so the window's header is not needed. The parent check leaves out a
    // help window that belongs to another main window.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("HelpWindow") && widget->parentWidget() == &frame)
            return widget;
    return nullptr;
}
} // namespace

class TestDesktopHabits : public QObject
{
    Q_OBJECT

private slots:
    void menuItemsAreNamedWithoutTheirShortcut();
    void ctrlQQuits();
    void helpWindowClosesLikeOthers_data();
    void helpWindowClosesLikeOthers();
    void emptyWindowSaysHowToStart();
    void dialogTitlesHaveNoEllipsis_data();
    void dialogTitlesHaveNoEllipsis();
    void settingsDialogIsTitledSettings();
};

void TestDesktopHabits::menuItemsAreNamedWithoutTheirShortcut()
{
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    f.Frame().RunCommand(CommandId::FileNew); // the readings menus
    int items = 0;
    for (QAction* top : f.Frame().menuBar()->actions()) {
        Walk(top->menu(), [&](QAction* action) {
            ++items;
            // A failure here returns from the lambda only: the walk goes on to the next item, but
            // the test is already marked as failed.
            QVERIFY2(!action->text().contains(u'\t'), qPrintable(action->text()));
        });
    }
    // Guards against an empty success: with no items the check in the walk would never run.
    QVERIFY(items > 40);

    QAction* newDownload = Item(f.Frame(), TextId::MenuFile, CommandId::FileNew);
    QVERIFY(newDownload);
    QCOMPARE(newDownload->text(), QString("&New (Meter Download)"));
    QCOMPARE(newDownload->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(Item(f.Frame(), TextId::MenuEdit, CommandId::EditSelectAll)->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(Item(f.Frame(), TextId::MenuFile, CommandId::AppExit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Close has no key in the menu table, so its shortcut must be the empty sequence.
    QCOMPARE(Item(f.Frame(), TextId::MenuFile, CommandId::FileClose)->shortcut(), QKeySequence());

    // What assistive technology reads: the name and the key apart.
    QMenu* file = TopLevelMenu(f.Frame(), TextId::MenuFile);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    QVERIFY(menu);
    // The first child is the menu's first item, the same download command as above. Its accessible
    // name is expected without the "&" that marks the underlined letter.
    QAccessibleInterface* first = menu->child(0);
    QVERIFY(first);
    QCOMPARE(first->text(QAccessible::Name), QString("New (Meter Download)"));
    QCOMPARE(first->text(QAccessible::Accelerator), QKeySequence(Qt::CTRL | Qt::Key_N).toString());

    // The window's keys still reach their commands, no shortcut twice.
    const int before = f.download.runs;
    f.Frame().show();
    // Key events are sent only once the window is really on screen, as shortcuts depend on the
    // window's state.
    QVERIFY(QTest::qWaitForWindowExposed(&f.Frame()));
    QTest::keyClick(&f.Frame(), Qt::Key_N, Qt::ControlModifier);
    // Compared with the earlier count because FileNew has already run once by then. If two actions
    // claimed Ctrl+N, Qt would treat the key as ambiguous and trigger neither, leaving the count
    // unchanged.
    QCOMPARE(f.download.runs, before + 1);
}

void TestDesktopHabits::ctrlQQuits()
{
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    f.Frame().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Frame()));
    QTest::keyClick(&f.Frame(), Qt::Key_Q, Qt::ControlModifier);
    // No document was opened, so no save question stands between the key and the closed window.
    QVERIFY(!f.Frame().isVisible());
}

void TestDesktopHabits::helpWindowClosesLikeOthers_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestDesktopHabits::helpWindowClosesLikeOthers()
{
    QFETCH(QKeySequence, keys);
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    f.Frame().show();
    QVERIFY(f.Frame().RunCommand(CommandId::HelpTopics));
    QWidget* help = HelpWindowOf(f.Frame());
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->activateWindow();
    // Shortcuts go by the active window, so the help window has to be active before the keys are
    // sent.
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keySequence(help, keys);
    QVERIFY(!help->isVisible());
    // The key must end at the help window and not close the main window behind it.
    QVERIFY(f.Frame().isVisible());
}

void TestDesktopHabits::emptyWindowSaysHowToStart()
{
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    f.Frame().show();
    auto* hint = f.Frame().findChild<EmptyWorkspaceHint*>();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QVERIFY(hint->findChild<QLabel*>()->text() == "Press Ctrl+N to download your meter, or Ctrl+O to open a file");
    QPushButton* download = nullptr;
    QPushButton* open = nullptr;
    // The buttons are told apart by the command number in a property, not by their caption. A
    // button without the property yields 0 and matches neither command.
    for (QPushButton* button : hint->findChildren<QPushButton*>()) {
        if (button->property("kvrCommand").toInt() == int(CommandId::FileNew))
            download = button;
        if (button->property("kvrCommand").toInt() == int(CommandId::FileOpen))
            open = button;
    }
    QVERIFY(download && open);

    // Its buttons are the two commands; the hint goes while a window is open.
    download->click();
    QCOMPARE(f.download.runs, 1);
    QVERIFY(f.Frame().ActiveDocument());
    // The hint is hidden, not destroyed, so the same pointer serves again once the document is
    // closed.
    QVERIFY(!hint->isVisible());
    // The downloaded document was never saved, so answers are ready for a question that closing it
    // may bring.
    f.saveQuestions.answers = QList<SaveChoice>(4, SaveChoice::Discard);
    QVERIFY(f.Frame().RunCommand(CommandId::FileClose));
    QVERIFY(!f.Frame().ActiveDocument());
    QVERIFY(hint->isVisible());

    // Set before the click, because the click runs the command, file choice included, before it
    // returns.
    f.files.answers.append(TestFile("two-readings.kvr"));
    open->click();
    QVERIFY(f.Frame().ActiveDocument());
    QVERIFY(!hint->isVisible());
}

void TestDesktopHabits::dialogTitlesHaveNoEllipsis_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three dots") << "Settings..."
                                << "Settings";
    // 0x2026 is the single ellipsis character, which must go just as three separate dots do.
    QTest::newRow("one ellipsis character") << QString("Download type") + QChar(0x2026) << "Download type";
    QTest::newRow("none") << "Chart Properties"
                          << "Chart Properties";
    // Only an ending is cut: dots followed by more text belong to the title.
    QTest::newRow("dots in the middle") << "A...B"
                                        << "A...B";
    // Cutting here would leave no title at all, so the dots stay.
    QTest::newRow("only dots") << "..."
                               << "...";
}

void TestDesktopHabits::dialogTitlesHaveNoEllipsis()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    QDialog dialog(&f.Frame());
    dialog.setWindowTitle(title);
    // The dialog is never shown, so the ending has to be gone as soon as the title is set, not
    // when the dialog opens.
    QCOMPARE(dialog.windowTitle(), shown);
    // A window that is no dialog keeps its title.
    QWidget plain;
    plain.setWindowTitle(title);
    QCOMPARE(plain.windowTitle(), title);
}

void TestDesktopHabits::settingsDialogIsTitledSettings()
{
    AppFixture f;
    QVERIFY(f.Start());
    f.CloseSplash();
    QString title;
    // Queued before the command, because RunCommand does not return while the modal dialog is
    // open: the timer fires inside the dialog's own event loop. The title is copied out before the
    // dialog is closed, and compared after the command has returned.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        title = dialog->windowTitle();
        dialog->close();
    });
    QVERIFY(f.Frame().RunCommand(CommandId::ChangeSettings));
    QCOMPARE(title, QString("Settings"));
}

QTEST_MAIN(TestDesktopHabits)
#include "test_desktop_habits.moc"
