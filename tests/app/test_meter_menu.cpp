/*
 * Gathers the meter commands from the menu table itself and checks that the main window enables
 * them, first with no document and then with a readings window opened by a download. In each state
 * one of them is also run through to the prompter. The profile must name the virtual meter's
 * device before the start; the download and the meter commands come after it, as they take the
 * main frame.
 */
#include <QtTest>

#include <QPushButton>

#include "AppFixture.h"
#include "app/MeterCommandTarget.h"
#include "framework/Text.h"
#include "meter/DatalogAnswer.h"
#include "meter/VirtualMeterProcess.h"
#include "meter/widgets/ProgramDownload.h"
#include "meter/widgets/ProgramMeterCommands.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"

namespace {
// Every command of the Options menu's two meter submenus and the clearing.
void MeterCommandIds(const std::vector<MenuEntry>& entries, bool inside, QList<CommandId>& ids)
{
    for (const MenuEntry& entry : entries) {
        // Once true, the flag is handed down to nested submenus, while the next sibling starts
        // again from the caller's `inside`. Clearing is matched by its id, wherever it stands.
        const bool meter = inside || entry.Text == TextId::MenuMeterMode || entry.Text == TextId::MenuMeterClock;
        if (entry.Kind == MenuEntryKind::Submenu)
            MeterCommandIds(entry.Items, meter, ids);
        else if (entry.Kind == MenuEntryKind::Command && (meter || entry.Command == CommandId::ClearMeterDatalog))
            ids.append(entry.Command);
    }
}
} // namespace

class TestMeterMenu : public QObject
{
    Q_OBJECT
private slots:
    void meterCommandsRunWhateverWindowIsActive();
};

// The program's wiring of the meter commands, as main() does it: enabled and
// run by the main window with no document and with a readings window active.
void TestMeterMenu::meterCommandsRunWhateverWindowIsActive()
{
    VirtualMeterProcess meter;
    QVERIFY2(meter.Start({"--keep-serving"}), qPrintable(meter.Error()));
    AppFixture f;
    QVERIFY(f.profile.WriteInt(ProfileKey::Port.Section, ProfileKey::Port.Key, 2));
    QVERIFY(f.profile.WriteText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(2), meter.Device()));
    QVERIFY(f.Start({}, false));
    AppFixture::CloseSplash();
    ProgramDownload download(f.app->MainFrame(), f.profile, f.prompter);
    f.app->SetDownloadRunner(&download);
    ProgramMeterCommands meterCommands(f.app->MainFrame(), download, f.prompter);
    MeterCommandTarget target(meterCommands.Commands());
    f.Frame().AddApplicationTarget(&target);

    QList<CommandId> ids;
    MeterCommandIds(MenuBar(MenuResource::NoDocument), false, ids);
    // Comes to 56. The exact count matters because the loops over ids would pass without checking
    // anything if the list were empty.
    QCOMPARE(ids.size(), 17 + 3 + 3 + 3 + 3 + 3 + 20 + 3 + 1);
    for (CommandId id : ids)
        QVERIFY2(f.Frame().IsCommandEnabled(id), qPrintable(QString::number(static_cast<int>(id))));

    // Drops the start's disclaimer, so that index 1 below is this command's own second message.
    f.prompter.messages.clear();
    f.prompter.answers = {true};
    QVERIFY(f.Frame().RunCommand(CommandId::UnitsDisplay));
    QCOMPARE(f.prompter.Texts().value(1), Text(TextId::UnitMgdl));
    QCOMPARE(f.prompter.messages.value(1).title, Text(TextId::CaptionGlucoseUnits));

    // The download type dialog holds RunCommand up, so its answer comes from a timer running in
    // the dialog's event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] { ChooseDatalogIfAsked(); });
    answer.start(20);
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    answer.stop();
    // Shows that a readings window is active, without which the second loop would only repeat the
    // first.
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));
    for (CommandId id : ids)
        QVERIFY2(f.Frame().IsCommandEnabled(id), qPrintable(QString::number(static_cast<int>(id))));

    f.prompter.messages.clear();
    f.prompter.answers = {true};
    QVERIFY(f.Frame().RunCommand(CommandId::BeeperOff));
    QCOMPARE(f.prompter.Texts().value(1), Text(TextId::BeepOff));
    QVERIFY(f.Frame().isEnabled());

    // Closing routes commands once more: before the meter commands go.
    f.saveQuestions.answers = QList<SaveChoice>(4, SaveChoice::Discard);
    f.Frame().close();
}

QTEST_MAIN(TestMeterMenu)
#include "test_meter_menu.moc"
