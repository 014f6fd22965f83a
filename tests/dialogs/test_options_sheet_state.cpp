/*
 * Drives the state behind the options sheet without widgets: loading pages, changing what they
 * show, storing, and telling the user what could not be saved. A page takes its values from the
 * settings or the profile when it is first shown, holds the user's changes, and gives them back in
 * StoreShownPages, which passes over pages that were not shown. ShowPage therefore comes before a
 * test touches a page. The fixture is declared before the sheet because the sheet works on the
 * fixture's settings and prompter, and it lets a test compare writes, messages and refreshes
 * afterwards.
 */
#include <QtTest>

#include "dialogs/DialogsFixture.h"
#include "dialogs/OptionsSheetState.h"
#include "history/HistoryDocument.h"
#include "settings/ProfileKeys.h"

using Sheet = OptionsSheetState;
using G = DocLoadPageState;

namespace {
// Loads each page, the history page included, so that a later store covers them all.
void ShowAll(Sheet& sheet)
{
    for (int page = 0; page < Sheet::PageCount; ++page)
        sheet.ShowPage(Sheet::Page(page));
}

// What a store writes when all pages were shown and nothing was changed. The port devices and the
// history keys are missing because those are written just when they differ from what was loaded.
// Tests take slices of the list, so the port has to stay first and the four target keys right
// after it.
const QStringList EveryWrite = {
    "Settings/Port",    "Target/MGDL_Low",  "Target/MGDL_High",    "Target/MMOLL_Low",
    "Target/MMOLL_High", "Printing/Data",   "DocLoad/DateDF",      "DocLoad/TimeDF",
    "DocLoad/UnitDF",   "DocLoad/TargetFormat", "DocLoad/GraphDisplay", "DocLoad/StackedXAxis"};
} // namespace

class TestOptionsSheetState : public QObject
{
    Q_OBJECT

private slots:
    void emptyProfileShowsDefaults();
    void pagesLoadWhenFirstShown();
    void handEditedValuesKept();
    void handEditedTargetsShownInRange_data();
    void handEditedTargetsShownInRange();
    void reversedBand_data();
    void reversedBand();
    void applyRule_data();
    void applyRule();
    void storesShownPagesInOrder_data();
    void storesShownPagesInOrder();
    void failedWrite_data();
    void failedWrite();
    void unwritableProfileSaysOnceWhatWasNotSaved_data();
    void unwritableProfileSaysOnceWhatWasNotSaved();
    void portDevices_data();
    void portDevices();
    void historyPage_data();
    void historyPage();
    void historyPageUnsavedIsSaidOnce();
};

void TestOptionsSheetState::emptyProfileShowsDefaults()
{
    DialogsFixture f;
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    ShowAll(sheet);
    // The page counts ports from 0 and the profile from 1, so stored port 2 shows as index 1.
    QCOMPARE(sheet.Port().ShownIndex(), 1); // COM 2
    // With no device in the profile, COM n falls back to /dev/ttyS(n-1): COM 1 to /dev/ttyS0, COM
    // 4 to /dev/ttyS3.
    for (int i = 0; i < SerialPortCount; ++i)
        QCOMPARE(sheet.Port().ShownDevice(i), QStringLiteral("/dev/ttyS%1").arg(i));
    QCOMPARE(sheet.Target().ShownMgdl(), (TargetRange{80, 120}));
    // Tenths of mmol/L, so 44 to 66 is 4.4 to 6.6.
    QCOMPARE(sheet.Target().ShownMmol(), (TargetRange{44, 66}));
    QCOMPARE(sheet.Print().Shown(), 0);
    for (int group = 0; group < G::GroupCount; ++group)
        QCOMPARE(sheet.DocLoad().Shown(G::Group(group)), 0);
    // Filling the pages must not count as a change, or Apply would be enabled as soon as the sheet
    // opens.
    QVERIFY(!sheet.IsApplyEnabled());
    QVERIFY(f.store.writes.isEmpty());
}

void TestOptionsSheetState::pagesLoadWhenFirstShown()
{
    DialogsFixture f;
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    sheet.ShowPage(Sheet::PrintPage);
    // The user's own choice, not stored yet. Reloading the page when it is shown again would
    // replace it with the 1 set below.
    sheet.Print().SetShown(2);
    // A value changed elsewhere after the sheet opened shows on a page
    // shown for the first time, not on a page already shown.
    f.settings.SetPrintChoice(1);
    f.settings.SetUnitSetting(2);
    sheet.ShowPage(Sheet::PrintPage);
    sheet.ShowPage(Sheet::DocLoadPage);
    QCOMPARE(sheet.Print().Shown(), 2);
    // This page had not been shown when the setting changed to 2, so its first loading picks up
    // the new value.
    QCOMPARE(sheet.DocLoad().Shown(G::UnitFormat), 2);
}

void TestOptionsSheetState::handEditedValuesKept()
{
    // Values no button stands for show no button and are stored back as they were.
    DialogsFixture f({}, "[Settings]\nPort=7\n[Printing]\nData=-1\n[DocLoad]\nUnitDF=5\n");
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    ShowAll(sheet);
    // 7 becomes index 6, past the four ports there are. It is neither limited nor replaced by the
    // default, so storing adds 1 and writes 7 again.
    QCOMPARE(sheet.Port().ShownIndex(), 6);
    QCOMPARE(sheet.Print().Shown(), -1);
    QCOMPARE(sheet.DocLoad().Shown(G::UnitFormat), 5);
    // A value without a button is still the loaded value, so it is not a change.
    QVERIFY(!sheet.IsApplyEnabled());
    sheet.StoreShownPages();
    QCOMPARE(ReadPortNumber(f.store), 7);
    QCOMPARE(ReadSetting(f.store, ProfileKey::PrintChoice), -1);
    QCOMPARE(ReadSetting(f.store, ProfileKey::UnitSetting), 5);
}

void TestOptionsSheetState::handEditedTargetsShownInRange_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<TargetRange>("mgdl");
    QTest::addColumn<TargetRange>("mmol");
    // Each boundary is limited on its own. The high ones are not in this profile and keep their
    // defaults, 120 and 66.
    QTest::newRow("below the range") << QByteArray("[Target]\nMGDL_Low=-1\nMMOLL_Low=-5\n") << TargetRange{0, 120}
                                     << TargetRange{0, 66};
    // The smallest int there is must also end at 0, so the limit has to be applied to the signed
    // number as read, before any narrower type could wrap it. Low and high meet at 0, which is a
    // valid band.
    QTest::newRow("far below the range")
        << QByteArray("[Target]\nMGDL_Low=-2147483648\nMGDL_High=-600\nMMOLL_High=-333\nMMOLL_Low=-334\n")
        << TargetRange{0, 0} << TargetRange{0, 0};
    // Both mmol/L boundaries come down to 333 and form an equal pair. The low one was far greater
    // than the high one in the profile, but the comparison of the two sees the limited values.
    QTest::newRow("above the range") << QByteArray("[Target]\nMGDL_High=601\nMMOLL_Low=2147483647\nMMOLL_High=334\n")
                                     << TargetRange{80, 600} << TargetRange{333, 333};
    // The limits themselves are allowed: 0, 600 and 333 come through as they are, and MMOLL_Low,
    // not given here, shows its default 44.
    QTest::newRow("the ends of the range") << QByteArray("[Target]\nMGDL_Low=0\nMGDL_High=600\nMMOLL_High=333\n")
                                           << TargetRange{0, 600} << TargetRange{44, 333};
}

void TestOptionsSheetState::handEditedTargetsShownInRange()
{
    // A hand-made value shows as the nearest value the field holds, and OK
    // stores what was shown.
    QFETCH(QByteArray, profile);
    QFETCH(TargetRange, mgdl);
    QFETCH(TargetRange, mmol);
    DialogsFixture f({}, profile);
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    sheet.ShowPage(Sheet::TargetPage);
    QCOMPARE(sheet.Target().ShownMgdl(), mgdl);
    QCOMPARE(sheet.Target().ShownMmol(), mmol);
    // Nothing was changed by hand, yet the store replaces the profile's values with the limited
    // ones.
    sheet.StoreShownPages();
    QCOMPARE(ReadSetting(f.store, ProfileKey::MgdlTargetLow), int(mgdl.Low));
    QCOMPARE(ReadSetting(f.store, ProfileKey::MgdlTargetHigh), int(mgdl.High));
    QCOMPARE(ReadSetting(f.store, ProfileKey::MmolTargetLow), int(mmol.Low));
    QCOMPARE(ReadSetting(f.store, ProfileKey::MmolTargetHigh), int(mmol.High));
    // No band is reversed once its ends are limited, so there is nothing to warn about.
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestOptionsSheetState::reversedBand_data()
{
    QTest::addColumn<TargetRange>("mgdl");
    QTest::addColumn<TargetRange>("mmol");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<TargetRange>("storedMgdl");
    QTest::addColumn<TargetRange>("storedMmol");

    const QString mgdlRefused = "Low boundary is greater than high boundary - mg/dL target was not changed!  "
                                "Check low and high boundary settings.";
    const QString mmolRefused = "Low boundary is greater than high boundary - mmol/L target was not changed!  "
                                "Check low and high boundary settings.";
    // The two units are judged apart: mg/dL keeps 80 to 120, while the valid 50 to 70 for mmol/L
    // is stored by the same call.
    QTest::newRow("mg/dL 130 over 120") << TargetRange{130, 120} << TargetRange{50, 70} << QStringList{mgdlRefused}
                                        << TargetRange{80, 120} << TargetRange{50, 70};
    QTest::newRow("mmol/L 7.0 over 6.6") << TargetRange{90, 140} << TargetRange{70, 66} << QStringList{mmolRefused}
                                         << TargetRange{90, 140} << TargetRange{44, 66};
    // Each refused unit has its own message, mg/dL first, and neither band changes.
    QTest::newRow("both reversed") << TargetRange{121, 120} << TargetRange{67, 66}
                                   << QStringList{mgdlRefused, mmolRefused} << TargetRange{80, 120}
                                   << TargetRange{44, 66};
    // Refusal needs a low strictly above the high, so 100 to 100 passes, and so does 0 to 0.
    QTest::newRow("equal boundaries accepted") << TargetRange{100, 100} << TargetRange{0, 0} << QStringList{}
                                               << TargetRange{100, 100} << TargetRange{0, 0};
    QTest::newRow("ends of the ranges") << TargetRange{0, 600} << TargetRange{0, 333} << QStringList{}
                                        << TargetRange{0, 600} << TargetRange{0, 333};
}

void TestOptionsSheetState::reversedBand()
{
    QFETCH(TargetRange, mgdl);
    QFETCH(TargetRange, mmol);
    QFETCH(QStringList, messages);
    QFETCH(TargetRange, storedMgdl);
    QFETCH(TargetRange, storedMmol);

    // The fixture stands outside the block below, so the store and the settings outlive the first
    // sheet and a second one can be opened on them.
    DialogsFixture f;
    {
        Sheet sheet(f.settings, f.prompter, f.Refresh());
        sheet.ShowPage(Sheet::TargetPage);
        sheet.Target().SetShownMgdl(mgdl);
        sheet.Target().SetShownMmol(mmol);
        // Reports a press on a target spin, which marks the page as changed whatever the numbers
        // are; see the spin row in applyRule_data.
        sheet.Target().SpinPressed();
        sheet.StoreShownPages();
    }
    QCOMPARE(f.prompter.Texts(), messages);
    for (const ScriptedPrompter::Message& m : f.prompter.messages)
        QCOMPARE(m.icon, PromptIcon::Warning);
    // One refresh for the whole store, even when both bands were refused, not one for each unit.
    QCOMPARE(f.refreshes, 1);
    // Reopening shows what is stored, and the profile agrees.
    Sheet reopened(f.settings, f.prompter, f.Refresh());
    reopened.ShowPage(Sheet::TargetPage);
    QCOMPARE(reopened.Target().ShownMgdl(), storedMgdl);
    QCOMPARE(reopened.Target().ShownMmol(), storedMmol);
    // The sheet could show a correct band from the settings while the profile held a refused
    // number, so the keys are read directly as well. For 130 over 120 the stored low has to be 80.
    QCOMPARE(ReadSetting(f.store, ProfileKey::MgdlTargetLow), int(storedMgdl.Low));
    QCOMPARE(ReadSetting(f.store, ProfileKey::MmolTargetHigh), int(storedMmol.High));
}

void TestOptionsSheetState::applyRule_data()
{
    // Steps: "portN" chooses COM N+1, "printN", "unitN" (Unit Display Format),
    // "spin" presses a target spin leaving its value, "store" is Apply.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("applyEnabled");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("COM 3") << QStringList{"port2"} << true;
    // Apply compares the shown value with the loaded one instead of remembering that something was
    // touched, so returning to COM 2 disables it again.
    QTest::newRow("COM 3 then COM 2") << QStringList{"port2", "port1"} << false;
    QTest::newRow("the stored port again") << QStringList{"port1"} << false;
    QTest::newRow("selected items") << QStringList{"print1"} << true;
    QTest::newRow("selected then all items") << QStringList{"print1", "print0"} << false;
    QTest::newRow("mmol/L then back") << QStringList{"unit2", "unit0"} << false;
    // The unit is back at its loaded value, but the port is not; one changed page is enough to
    // enable Apply.
    QTest::newRow("back on one page, changed on another") << QStringList{"unit2", "port2", "unit0"} << true;
    // The exception to comparing values: a press counts as a change even when the number could not
    // move.
    QTest::newRow("a spin pressed at the end of its range") << QStringList{"spin"} << true;
    // Storing ends the change on each page, the one made by a spin press included.
    QTest::newRow("changes applied") << QStringList{"port2", "spin", "print2", "unit1", "store"} << false;
    // After Apply the comparison starts from what was applied. Index 2 is now the unchanged one,
    // so going back to index 1, where the sheet opened, is a change.
    QTest::newRow("changed after Apply") << QStringList{"port2", "store", "port1"} << true;
}

void TestOptionsSheetState::applyRule()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, applyEnabled);

    DialogsFixture f;
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    // Steps may touch any page, and a page has to be loaded before a change to it can be compared
    // with anything.
    ShowAll(sheet);
    for (const QString& step : steps) {
        // Step values are one digit long, so the last character is enough: "port2" gives 2. For
        // "spin" and "store" the conversion fails and gives 0, which is not used.
        const int value = step.right(1).toInt();
        if (step.startsWith("port"))
            sheet.Port().SetShownIndex(value);
        else if (step.startsWith("print"))
            sheet.Print().SetShown(value);
        else if (step.startsWith("unit"))
            sheet.DocLoad().SetShown(G::UnitFormat, value);
        else if (step == "spin")
            sheet.Target().SpinPressed();
        else if (step == "store")
            sheet.StoreShownPages();
    }
    QCOMPARE(sheet.IsApplyEnabled(), applyEnabled);
}

void TestOptionsSheetState::storesShownPagesInOrder_data()
{
    QTest::addColumn<QList<int>>("shownPages");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<int>("refreshes");
    // Pages never shown write nothing. The refresh belongs to the Target page, so it does not
    // happen here either.
    QTest::newRow("only the first page (Target never opened)")
        << QList<int>{Sheet::PortPage} << QStringList{"Settings/Port"} << 0;
    QTest::newRow("Printing") << QList<int>{Sheet::PortPage, Sheet::PrintPage}
                              << QStringList{"Settings/Port", "Printing/Data"} << 0;
    // The slice is the port followed by the four target boundaries, low before high and mg/dL
    // before mmol/L.
    QTest::newRow("Target") << QList<int>{Sheet::PortPage, Sheet::TargetPage} << EveryWrite.mid(0, 5) << 1;
    // Writes follow the fixed order of the pages, not the order in which they were opened.
    QTest::newRow("every page, opened backwards")
        << QList<int>{Sheet::PortPage, Sheet::DocLoadPage, Sheet::PrintPage, Sheet::TargetPage} << EveryWrite << 1;
}

void TestOptionsSheetState::storesShownPagesInOrder()
{
    QFETCH(QList<int>, shownPages);
    QFETCH(QStringList, writes);
    QFETCH(int, refreshes);

    DialogsFixture f;
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    // Pages are shown in the row's order, which may differ from the order of the writes expected
    // below.
    for (int page : shownPages)
        sheet.ShowPage(Sheet::Page(page));
    // Unchanged values are stored too.
    sheet.StoreShownPages();
    QCOMPARE(f.store.writes, writes);
    QCOMPARE(f.refreshes, refreshes);
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestOptionsSheetState::failedWrite_data()
{
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<QString>("message");
    // The port number and a port's device share one message, as the next row shows. In the same
    // way both ends of a target share the message of their unit.
    QTest::newRow("Port") << "Port" << "Unable to save serial port.";
    QTest::newRow("COM1 device") << "COM1" << "Unable to save serial port.";
    QTest::newRow("MGDL_Low") << "MGDL_Low" << "Unable to save mg/dL target.";
    QTest::newRow("MGDL_High") << "MGDL_High" << "Unable to save mg/dL target.";
    QTest::newRow("MMOLL_Low") << "MMOLL_Low" << "Unable to save mmol/L target.";
    QTest::newRow("MMOLL_High") << "MMOLL_High" << "Unable to save mmol/L target.";
    QTest::newRow("Data") << "Data" << "Unable to save print option.";
    QTest::newRow("DateDF") << "DateDF" << "Unable to save date format.";
    QTest::newRow("TimeDF") << "TimeDF" << "Unable to save time format.";
    QTest::newRow("UnitDF") << "UnitDF" << "Unable to save unit format.";
    QTest::newRow("TargetFormat") << "TargetFormat" << "Unable to save document target format.";
    QTest::newRow("GraphDisplay") << "GraphDisplay" << "Unable to save graph display.";
    QTest::newRow("StackedXAxis") << "StackedXAxis" << "Unable to save stacked bar (x-axis) display format.";
}

void TestOptionsSheetState::failedWrite()
{
    QFETCH(QString, failingKey);
    QFETCH(QString, message);

    // The key is given without its section, and just that one write fails.
    DialogsFixture f(failingKey);
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    ShowAll(sheet);
    // From here on each setting gets a value other than the one loaded. That is needed for a
    // message: a failed write of an unchanged setting is not reported, as
    // unwritableProfileSaysOnceWhatWasNotSaved shows.
    sheet.Port().SetShownIndex(3);
    // A device is written just when it changed, so without this line the COM1 row would have no
    // write that could fail.
    sheet.Port().SetShownDevice(0, "/dev/ttyUSB0");
    sheet.Target().SetShownMgdl({70, 150});
    sheet.Target().SetShownMmol({39, 83});
    sheet.Print().SetShown(2);
    // One loop covers all the groups, as each has a choice 1 and shows 0 with an empty profile.
    for (int group = 0; group < G::GroupCount; ++group)
        sheet.DocLoad().SetShown(G::Group(group), 1);
    sheet.StoreShownPages();

    // One message, for the failed key's group, as a warning.
    QCOMPARE(f.prompter.Texts(), QStringList{message});
    QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    // The other pages still stored, and the new values are in effect.
    QVERIFY(f.store.writes.endsWith("DocLoad/StackedXAxis"));
    // The settings take the new band even in the rows where its own key could not be written.
    QCOMPARE(f.settings.GetMgdlTarget(), (TargetRange{70, 150}));
    QCOMPARE(f.settings.GetMmolTarget(), (TargetRange{39, 83}));
    QCOMPARE(f.settings.GetPrintChoice(), 2);
    QCOMPARE(f.settings.GetUnitSetting(), 1);
    QCOMPARE(f.settings.GetStackedBarGroupsSetting(), 1);
    QCOMPARE(f.refreshes, 1);
    // Apply is disabled although a key failed: the shown values count as applied, and storing
    // again without a new change is not offered.
    QVERIFY(!sheet.IsApplyEnabled());
}

void TestOptionsSheetState::unwritableProfileSaysOnceWhatWasNotSaved_data()
{
    // Steps as in applyRule: "portN", "printN", "unitN", and "every" changes
    // every setting of every page.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message"); // empty: none
    const QString inEffect = "They stay in effect until the program is closed.";
    // All writes fail here, but the user changed nothing and so loses nothing; a message would
    // only puzzle them.
    QTest::newRow("nothing changed") << QStringList{} << QString();
    // A single failed setting gets the same words as in failedWrite; the list form starts at two.
    QTest::newRow("one setting: its own message") << QStringList{"print1"} << "Unable to save print option.";
    // Nothing is said about staying in effect, because the port is read from the profile and is
    // not held by the settings.
    QTest::newRow("the port alone") << QStringList{"port3"} << "Unable to save serial port.";
    // The settings are listed in the order they are written, followed by one sentence that holds
    // for all of them.
    QTest::newRow("two settings") << QStringList{"print2", "unit1"}
                                  << "Unable to save these settings:\n\nprint option\nunit format\n\n" + inEffect;
    // With the port in the list the closing sentence has to split: the port falls back to its
    // saved value, while the others keep the new one for this run.
    QTest::newRow("every setting")
        << QStringList{"every"}
        << "Unable to save these settings:\n\nserial port\nmg/dL target\nmmol/L target\nprint option\n"
           "date format\ntime format\nunit format\ndocument target format\ngraph display\n"
           "stacked bar (x-axis) display format\n\n"
           "The serial port stays as it was saved; the others stay in effect until the program is closed.";
}

void TestOptionsSheetState::unwritableProfileSaysOnceWhatWasNotSaved()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    // "*" makes each write fail. The unit format starts at 2 so that choosing 1 is a change, and
    // so that the row without steps compares a value other than the default 0.
    DialogsFixture f("*", "[DocLoad]\nUnitDF=2\n");
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    ShowAll(sheet);
    for (const QString& step : steps) {
        const int value = step.right(1).toInt();
        if (step.startsWith("port")) {
            sheet.Port().SetShownIndex(value);
        } else if (step.startsWith("print")) {
            sheet.Print().SetShown(value);
        } else if (step.startsWith("unit")) {
            sheet.DocLoad().SetShown(G::UnitFormat, value);
        } else {
            // Reached by "every", the one step without a known prefix. It changes something on
            // each page that has a name in the long message.
            sheet.Port().SetShownIndex(3);
            sheet.Target().SetShownMgdl({70, 150});
            sheet.Target().SetShownMmol({39, 83});
            sheet.Print().SetShown(2);
            for (int group = 0; group < G::GroupCount; ++group)
                sheet.DocLoad().SetShown(G::Group(group), 1);
        }
    }
    sheet.StoreShownPages();
    // However many writes failed, there is one message or none.
    QCOMPARE(f.prompter.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    // The choices of the cached settings are in effect all the same.
    QCOMPARE(f.settings.GetPrintChoice(), sheet.Print().Shown());
    QCOMPARE(f.settings.GetUnitSetting(), sheet.DocLoad().Shown(G::UnitFormat));
    QCOMPARE(f.settings.GetMgdlTarget(), sheet.Target().ShownMgdl());
    // The refresh does not depend on a successful write, since the targets in effect may have
    // changed anyway.
    QCOMPARE(f.refreshes, 1);
    // Still COM 2, the default, even in the rows that chose index 3: the failed write is the only
    // way the port could have changed.
    QCOMPARE(ReadPortNumber(f.store), 2);
}

void TestOptionsSheetState::portDevices_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("device");

    // The port number is written each time, then the device if it differs from the loaded one.
    // Index 0 belongs to the key COM1.
    QTest::newRow("a USB adapter for COM 1")
        << QByteArray() << 0 << "/dev/ttyUSB0" << QStringList{"Settings/Port", "Ports/COM1"} << "/dev/ttyUSB0";
    // Blanks are cut before storing, so the profile and the page both hold the bare path.
    QTest::newRow("blanks around it") << QByteArray() << 3 << "  /dev/ttyACM0 "
                                      << QStringList{"Settings/Port", "Ports/COM4"} << "/dev/ttyACM0";
    // Typing the fallback device for COM 2 is no change, so no Ports key is created for it.
    QTest::newRow("unchanged device is not written")
        << QByteArray() << 1 << "/dev/ttyS1" << QStringList{"Settings/Port"} << "/dev/ttyS1";
    // Clearing the field has to be written, or the old entry would come back at the next opening.
    // Reading the key afterwards gives the fallback for COM 2.
    QTest::newRow("emptied: back to the usual device")
        << QByteArray("[Ports]\nCOM2=/dev/ttyUSB3\n") << 1 << "" << QStringList{"Settings/Port", "Ports/COM2"}
        << "/dev/ttyS1";
}

void TestOptionsSheetState::portDevices()
{
    QFETCH(QByteArray, profile);
    QFETCH(int, port);
    QFETCH(QString, typed);
    QFETCH(QStringList, writes);
    QFETCH(QString, device);

    DialogsFixture f({}, profile);
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    sheet.ShowPage(Sheet::PortPage);
    // Sets the device of one port without choosing that port; index 1, COM 2, stays selected
    // throughout.
    sheet.Port().SetShownDevice(port, typed);
    sheet.StoreShownPages();
    QCOMPARE(f.store.writes, writes);
    // ReadPortDevice counts from COM 1 and the page from 0, hence the one added.
    QCOMPARE(ReadPortDevice(f.store, port + 1), device);
    // The page takes over the stored form after a store: for the cleared field it shows
    // /dev/ttyS1, not an empty text.
    QCOMPARE(sheet.Port().ShownDevice(port), device);
    // The port number itself stays 1 to 4.
    QCOMPARE(ReadPortNumber(f.store), 2);
    // The page compares with what it has just stored, so cut blanks or a filled-in fallback do not
    // look like a new change.
    QVERIFY(!sheet.IsApplyEnabled());
}

void TestOptionsSheetState::historyPage_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<bool>("keep");    // what the user leaves shown
    QTest::addColumn<QString>("file"); // as typed
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("stored"); // the file the profile then names
    QTest::addColumn<QString>("inUse");  // empty: the usual place
    // Unlike the other pages, this one writes nothing when nothing was changed.
    QTest::newRow("left alone: nothing written") << QByteArray() << true << "" << false << QStringList{} << ""
                                                 << "";
    // Each key is written for its own change alone; the file key stays out of the list.
    QTest::newRow("keeping switched off")
        << QByteArray() << false << "" << true << QStringList{"History/KeepDownloads"} << ""
        << "";
    // Keeping is on unless the profile says otherwise, so this row has to start from a profile
    // that holds 0.
    QTest::newRow("switched on again") << QByteArray("[History]\nKeepDownloads=0\n") << true << "" << true
                                       << QStringList{"History/KeepDownloads"} << ""
                                       << "";
    // The blanks are cut both in what is stored and in the file reported as in use.
    QTest::newRow("a file of one's own, blanks cut")
        << QByteArray() << true << " /data/ann.sqlite " << true << QStringList{"History/File"} << "/data/ann.sqlite"
        << "/data/ann.sqlite";
    // Two blanks count as an empty field, and empty is what was loaded, so Apply stays disabled.
    QTest::newRow("only blanks typed: unchanged") << QByteArray() << true << "  " << false << QStringList{} << ""
                                                  << "";
    // Clearing the field is a change here, because the profile names a file. The stored name
    // becomes empty, and the usual place is in use again.
    QTest::newRow("emptied: back to the usual place")
        << QByteArray("[History]\nFile=/data/ann.sqlite\n") << true << "" << true << QStringList{"History/File"} << ""
        << "";
}

void TestOptionsSheetState::historyPage()
{
    QFETCH(QByteArray, profile);
    QFETCH(bool, keep);
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(QStringList, writes);
    QFETCH(QString, stored);
    QFETCH(QString, inUse);
    // A file named by the environment goes before the profile's, so a variable left set would
    // decide FileInUse in place of the row.
    qunsetenv("KELVORA_HISTORY");

    DialogsFixture f({}, profile);
    Sheet sheet(f.settings, f.prompter, f.Refresh());
    sheet.ShowPage(Sheet::HistoryPage);
    sheet.History().SetShownKeep(keep);
    sheet.History().SetShownFile(file);
    QCOMPARE(sheet.IsApplyEnabled(), modified);
    // Asked before the store, so the answer follows the text in the field and not the profile. In
    // the last row it is already the usual place while the profile still names the old file.
    QCOMPARE(sheet.History().FileInUse(), inUse.isEmpty() ? DefaultHistoryPath() : inUse);
    sheet.StoreShownPages();
    QCOMPARE(f.store.writes, writes);
    QCOMPARE(ReadKeepDownloadsInHistory(f.store), keep);
    // The profile's own entry, which stays empty for the usual place; the default path is not
    // written into it.
    QCOMPARE(ReadHistoryFile(f.store), stored);
    // History settings do not affect what is drawn from the targets, so storing this page asks for
    // no refresh.
    QCOMPARE(f.refreshes, 0);
    QVERIFY(!sheet.IsApplyEnabled());
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestOptionsSheetState::historyPageUnsavedIsSaidOnce()
{
    // Both keys fail; one message, and the next opening shows what was stored.
    DialogsFixture f("*");
    {
        Sheet sheet(f.settings, f.prompter, f.Refresh());
        sheet.ShowPage(Sheet::HistoryPage);
        sheet.History().SetShownKeep(false);
        sheet.History().SetShownFile("/data/ann.sqlite");
        sheet.StoreShownPages();
    }
    // The two settings share one message that names them together, so failing both keys does not
    // prompt twice.
    QCOMPARE(f.prompter.Texts(), QStringList{"Unable to save the readings history settings."});
    QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    Sheet reopened(f.settings, f.prompter, f.Refresh());
    reopened.ShowPage(Sheet::HistoryPage);
    // Unlike the print and format choices, these do not stay in effect after a failed write:
    // keeping is on again and the file is empty, as in a profile without the keys.
    QVERIFY(reopened.History().ShownKeep());
    QVERIFY(reopened.History().ShownFile().isEmpty());
}

// Runs with a QCoreApplication and no display connection, so code reached from these tests must
// not create widgets.
QTEST_GUILESS_MAIN(TestOptionsSheetState)
#include "test_options_sheet_state.moc"
