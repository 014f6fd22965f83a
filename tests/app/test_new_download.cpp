#include <QtTest>

#include <QPushButton>

#include "AppFixture.h"
#include "meter/DownloadTypeDialog.h"
#include "meter/ProgramDownload.h"
#include "meter/VirtualMeterProcess.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"

class TestNewDownload : public QObject
{
    Q_OBJECT
private slots:
    void newDownloadFromTheVirtualMeterOpensAReadingsWindow();
};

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
    connect(&answer, &QTimer::timeout, this, [] {
        if (auto* dialog = qobject_cast<DownloadTypeDialog*>(QApplication::activeModalWidget()))
            dialog->DatalogButton()->click();
    });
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

QTEST_MAIN(TestNewDownload)
#include "test_new_download.moc"
