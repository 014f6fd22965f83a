#include <QtTest>

#include <QPushButton>
#include <QStatusBar>

#include "AppFixture.h"
#include "framework/DocumentManager.h"
#include "meter/DatalogAnswer.h"
#include "meter/VirtualMeterProcess.h"
#include "meter/widgets/LinkWindow.h"
#include "meter/widgets/ProgramDownload.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"

class TestNewDownload : public QObject
{
    Q_OBJECT
private slots:
    void newDownloadFromTheVirtualMeterOpensAReadingsWindow();
    void closingWhileTheLinkIsOpenIsRefusedQuietly();
    void eachDownloadIsKeptInTheHistoryAndTheStatusBarSaysWhat();
};

namespace {
LinkWindow* ShownLinkWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<LinkWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}
} // namespace

// The program's road: "New (Meter Download)" with the real download over a
// pseudo-terminal served by the virtual meter, answered as a user would.
void TestNewDownload::newDownloadFromTheVirtualMeterOpensAReadingsWindow()
{
    VirtualMeterProcess meter;
    QVERIFY2(meter.Start({}), qPrintable(meter.Error()));

    AppFixture f;
    QVERIFY(f.profile.WriteInt(ProfileKey::Port.Section, ProfileKey::Port.Key, 2));
    QVERIFY(f.profile.WriteText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(2), meter.Device()));
    QVERIFY(f.Start({}, false));
    AppFixture::CloseSplash();
    ProgramDownload download(f.app->MainFrame(), f.profile, f.prompter);
    f.app->SetDownloadRunner(&download);

    // Choose "Datalog" in the download type dialog once it shows.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] { ChooseDatalogIfAsked(); });
    answer.start(20);

    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    answer.stop();

    auto* document = dynamic_cast<CKvrDoc*>(f.Frame().ActiveDocument());
    QVERIFY2(document, qPrintable(f.prompter.Texts().join('|')));
    QVERIFY(document->GetReadingCount() > 0);
    QVERIFY(document->IsModified());
    QVERIFY(document->GetTitle().startsWith('('));
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));
    QVERIFY(f.Frame().isEnabled());
}

// The window manager's close button still reaches a disabled main window.
// While the link waits, closing asks nothing and changes nothing; the
// download ends as it would have.
void TestNewDownload::closingWhileTheLinkIsOpenIsRefusedQuietly()
{
    VirtualMeterProcess meter;
    QVERIFY2(meter.Start({}), qPrintable(meter.Error()));

    AppFixture f;
    QVERIFY(f.profile.WriteInt(ProfileKey::Port.Section, ProfileKey::Port.Key, 2));
    QVERIFY(f.profile.WriteText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(2), meter.Device()));
    QVERIFY(f.Start());
    AppFixture::CloseSplash();
    // A modified document, so that a close would have something to ask.
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    ProgramDownload download(f.app->MainFrame(), f.profile, f.prompter);
    f.app->SetDownloadRunner(&download);

    int attempts = 0;
    bool closed = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (ChooseDatalogIfAsked())
            return;
        if (ShownLinkWindow() && attempts++ == 0)
            closed = f.Frame().close();
    });
    answer.start(20);
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    answer.stop();

    QCOMPARE(attempts > 0, true);
    QVERIFY(!closed);
    QVERIFY(f.saveQuestions.questions.isEmpty());
    QVERIFY(f.Frame().isVisible());
    QVERIFY(f.Frame().isEnabled());
    QCOMPARE(int(f.app->Documents().Documents().size()), 2);
    QVERIFY2(f.prompter.messages.size() == 1, qPrintable(f.prompter.Texts().join('|')));

    // With the link gone, closing is what it always was.
    f.saveQuestions.answers = {SaveChoice::Discard, SaveChoice::Discard};
    QVERIFY(f.Frame().close());
    QCOMPARE(f.saveQuestions.questions.size(), 2);
}

// The download's readings all go into the history as it arrives, and the
// status bar says so; the same readings again are all there already.
void TestNewDownload::eachDownloadIsKeptInTheHistoryAndTheStatusBarSaysWhat()
{
    VirtualMeterProcess meter;
    QVERIFY2(meter.Start({}), qPrintable(meter.Error()));

    AppFixture f;
    QVERIFY(f.profile.WriteInt(ProfileKey::Port.Section, ProfileKey::Port.Key, 2));
    QVERIFY(f.profile.WriteText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(2), meter.Device()));
    QVERIFY(f.Start({}, false));
    AppFixture::CloseSplash();
    f.prompter.messages.clear(); // the disclaimer
    ProgramDownload download(f.app->MainFrame(), f.profile, f.prompter);
    f.app->SetDownloadRunner(&download);
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] { ChooseDatalogIfAsked(); });
    answer.start(20);

    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    auto* first = dynamic_cast<CKvrDoc*>(f.Frame().ActiveDocument());
    QVERIFY2(first, qPrintable(f.prompter.Texts().join('|')));
    const uint32_t count = first->GetReadingCount();
    QVERIFY(count > 0);
    QCOMPARE(f.Frame().statusBar()->currentMessage(),
             QStringLiteral("%1 new readings kept in the history (0 were there already)").arg(count));

    answer.stop();
    // The same readings again: all there already.
    QVERIFY(f.Frame().RunCommand(CommandId::AddToHistory));
    QCOMPARE(f.Frame().statusBar()->currentMessage(),
             QStringLiteral("0 new readings kept in the history (%1 were there already)").arg(count));
    QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.Texts().join('|')));
    QVERIFY(QFile::exists(f.historyPath));
}

QTEST_MAIN(TestNewDownload)
#include "test_new_download.moc"
