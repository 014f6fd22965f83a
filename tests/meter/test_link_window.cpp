#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "framework/Text.h"
#include "meter/LinkFakes.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterLink.h"
#include "meter/widgets/LinkAnimationWidget.h"
#include "meter/widgets/LinkWindow.h"
#include "meter/widgets/WidgetLinkOwner.h"

class TestLinkWindow : public QObject
{
    Q_OBJECT

private slots:
    void cancelWorksWhileTheMainWindowIsDisabled_data();
    void cancelWorksWhileTheMainWindowIsDisabled();
    void modelessAndCentredOverTheMainWindow();
    void linkDrivesTheWindow();
    void windowGoesWithItsMonitor();
    void ownerDestroyedFirst();
    void quitRequestEndsTheWaitAndThenTheApplication();
};

void TestLinkWindow::cancelWorksWhileTheMainWindowIsDisabled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window closed") << "close";
    QTest::newRow("Enter (Cancel is the default)") << "enter";
}

void TestLinkWindow::cancelWorksWhileTheMainWindowIsDisabled()
{
    QFETCH(QString, how);
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.show();
    WidgetLinkOwner owner(&mainWindow);
    owner.SetEnabled(false); // as the download does before opening the link
    int cancels = 0;
    std::unique_ptr<LinkMonitor> monitor = owner.CreateMonitor([&] { ++cancels; });
    QVERIFY(monitor);
    auto* window = mainWindow.findChild<LinkWindow*>();
    QVERIFY(window);
    QVERIFY(!mainWindow.isEnabled());
    QVERIFY(window->isVisible());
    QVERIFY(window->CancelButton()->isEnabled());

    if (how == "button")
        QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(window, Qt::Key_Escape);
    else if (how == "enter")
        QTest::keyClick(window, Qt::Key_Return);
    else
        window->close();
    QCOMPARE(cancels, 1);
    QVERIFY(window->isVisible()); // it stays until the operation ends
    monitor.reset();
    QVERIFY(!mainWindow.findChild<LinkWindow*>());
}

void TestLinkWindow::modelessAndCentredOverTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 900, 700);
    mainWindow.show();
    WidgetLinkOwner owner(&mainWindow);
    std::unique_ptr<LinkMonitor> monitor = owner.CreateMonitor([] {});
    auto* window = mainWindow.findChild<LinkWindow*>();
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvora"));
    QVERIFY(window->CancelButton()->isDefault());
    const QPoint offset = window->frameGeometry().center() - mainWindow.frameGeometry().center();
    QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    // Everything lies inside the window.
    for (QWidget* child : window->findChildren<QWidget*>())
        QVERIFY(window->rect().contains(child->geometry()));
}

// The link over a scripted line, shown in the real window: the linking look,
// then the downloading look with a bar that is full at the last entry.
void TestLinkWindow::linkDrivesTheWindow()
{
    FakeClock clock;
    FakePump pump(clock);
    LineScript line(clock);
    line.Arrive(600, "INSERT STRIP\r\n");
    ScriptedOpener opener(line);
    QWidget mainWindow;
    mainWindow.show();
    WidgetLinkOwner owner(&mainWindow);
    MeterLink link({opener, owner, clock, pump});
    QVERIFY(link.Open());
    auto* window = mainWindow.findChild<LinkWindow*>();
    QVERIFY(window);
    QCOMPARE(window->Animation()->Current(), LinkAnimation::Linking);

    QVERIFY(link.WaitForPrompt());
    QCOMPARE(window->Status()->text(), QStringLiteral("Linking with meter..."));
    QCOMPARE(window->Progress()->maximum(), 149);
    QCOMPARE(window->Progress()->value(), 5); // one tick of 500 ms

    link.ShowDownloading(3);
    QCOMPARE(window->Status()->text(), QStringLiteral("Downloading data..."));
    QCOMPARE(window->Animation()->Current(), LinkAnimation::Downloading);
    QCOMPARE(window->Progress()->value(), 0);
    for (int i = 0; i < 3; ++i)
        link.StepProgress();
    QCOMPARE(window->Progress()->value(), window->Progress()->maximum());

    link.Close();
    QVERIFY(!mainWindow.findChild<LinkWindow*>());
}

void TestLinkWindow::windowGoesWithItsMonitor()
{
    WidgetLinkOwner owner(nullptr); // no main window: the window stands alone
    int cancels = 0;
    std::unique_ptr<LinkMonitor> monitor = owner.CreateMonitor([&] { ++cancels; });
    QPointer<LinkWindow> window;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* link = qobject_cast<LinkWindow*>(w))
            window = link;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    monitor.reset();
    QVERIFY(!window);
    QCOMPARE(cancels, 1); // a window that goes away stops the operation
}

void TestLinkWindow::ownerDestroyedFirst()
{
    auto* mainWindow = new QWidget;
    WidgetLinkOwner owner(mainWindow);
    int cancels = 0;
    std::unique_ptr<LinkMonitor> monitor = owner.CreateMonitor([&] { ++cancels; });
    delete mainWindow; // takes the link window with it
    QCOMPARE(cancels, 1);
    monitor->SetStatusText("still safe");
    monitor->StepProgress();
    monitor.reset();
}

// A request to quit while the link waits: the wait fails at once, and once
// the link is gone the application's loop ends as asked.
void TestLinkWindow::quitRequestEndsTheWaitAndThenTheApplication()
{
    SystemMilliClock clock;
    EventLoopPump pump;
    FakeClock lineClock;
    LineScript line(lineClock); // a meter that is off
    ScriptedOpener opener(line);
    WidgetLinkOwner owner(nullptr);

    bool waited = true;
    bool running = true;
    QTimer::singleShot(0, [&] {
        MeterLink link({opener, owner, clock, pump});
        QVERIFY(link.Open());
        QTimer::singleShot(100, qApp, &QCoreApplication::quit);
        waited = link.WaitForPrompt();
        running = link.IsRunning();
        link.Close();
    });
    // Only reached if the request to quit was lost.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(30000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!waited);
    QVERIFY(!running); // a quit, not a time-out
    QVERIFY(!line.open);

    // Outside a link a request to quit goes through untouched.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestLinkWindow)
#include "test_link_window.moc"
