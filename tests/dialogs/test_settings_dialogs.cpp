/*
 * Drives the settings, document, log, range and history dialogs the way a user does, with key
 * presses, mouse clicks and tab changes, and checks what they show, what they store and what they
 * tell the user. A test builds its own fixture with a profile store and a prompter that records
 * messages, so no state passes from one test to the next through the store. Dialogs are opened
 * with show() rather than exec(), which keeps control in the test while the dialog is up. Tests
 * that check saved values read them back through the store, the settings or the document, or open
 * the dialog a second time. Two data-driven tests at the end run the same layout and accessibility
 * checks over many dialogs, using the helpers in the unnamed namespace.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include "dialogs/DelimiterSpinBox.h"
#include "dialogs/DialogsFixture.h"
#include "dialogs/DocLoadPropertyPage.h"
#include "dialogs/DocPropertiesDlg.h"
#include "dialogs/DownloadLogDlg.h"
#include "dialogs/GraphRangesDlg.h"
#include "dialogs/HistoryPropertyPage.h"
#include "dialogs/OpenHistoryDlg.h"
#include "dialogs/OptionsPropertySheet.h"
#include "dialogs/PortPropPage.h"
#include "dialogs/PrintPropertyPage.h"
#include "dialogs/RadioGroupBox.h"
#include "dialogs/SummaryPeriodDlg.h"
#include "dialogs/TargetBandBox.h"
#include "dialogs/TargetPropertyPage.h"
#include "dialogs/TimeRangesDlg.h"
#include "history/HistoryDocument.h"
#include "meter/widgets/DownloadTypeDialog.h"
#include "meter/widgets/SetClockDialog.h"
#include "settings/ProfileKeys.h"

namespace {
// Path and description of each device offered to the port page. The order matters: tests pick the
// USB entry by its index 1.
const std::vector<SerialDevice> Devices = {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "USB-Serial Controller"}};

// Every text of the dialog is shown whole: no label, button or group box is
// narrower than its text needs, and each lies inside its parent.
void VerifyNothingCut(QWidget& dialog)
{
    // Sizes and positions are settled by the layouts when the dialog is shown, so measuring before
    // this would compare unfinished geometry.
    dialog.show();
    // A failed QVERIFY returns from this helper alone. The test is recorded as failed, but the
    // calling slot carries on with its next statement.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Widgets on a tab page that is not current count as hidden here, so a tabbed dialog has
        // to be checked again for each page.
        if (!child->isVisibleTo(&dialog))
            continue;
        const QString name = child->metaObject()->className();
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            // The text is read as a property because labels and buttons share no class that offers
            // text(), yet both have a property of that name.
            QVERIFY2(child->width() >= child->sizeHint().width(), qPrintable(name + ": " + child->property("text").toString()));
            QVERIFY2(child->height() >= child->minimumSizeHint().height(), qPrintable(name));
        }
        if (auto* box = qobject_cast<QGroupBox*>(child)) {
            QFont bold = box->font(); // as some styles draw it
            bold.setBold(true);
            const int titleWidth = QFontMetrics(bold).horizontalAdvance(box->title());
            QVERIFY2(box->width() > titleWidth, qPrintable(box->title()));
        }
        // geometry() is given in the parent's coordinates, so it is held against the direct
        // parent's rect(), which starts at 0,0, and not against the dialog.
        QVERIFY2(child->parentWidget()->rect().contains(child->geometry()), qPrintable(name));
    }
}

void VerifyCentredOver(QWidget& dialog, QWidget& owner)
{
    // The owner has to be on screen already, as its frame position is compared below.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    // Frame geometry takes in the title bar and borders, so the windows are compared as they
    // appear on the screen.
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    // The sum of both distances may be 4 pixels at most, which leaves room for rounding: an offset
    // of 2,-2 passes and 3,2 fails. On failure the message gives the offset and the dialog's size.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(offset.x()).arg(offset.y()).arg(dialog.width()).arg(dialog.height())));
}

// Types `text` over what a spin shows, as a user who selects the field first.
void TypeInto(QAbstractSpinBox* spin, const QString& text)
{
    // The selection makes the first typed character replace the old value. Without it, typing 5
    // into a field that shows 30 would add a digit to the 30.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

// The time ranges dialog's time `time` as "h : m AM".
QString Shown(const CTimeRangesDlg& dialog, int time)
{
    // Times are numbered two to a range: 2k is the start of range k and 2k + 1 its end. Minutes
    // carry no leading zero, so eleven o'clock reads "11 : 0 AM". A "?" means neither button is
    // checked, which makes a comparison fail visibly.
    return dialog.Hour(time)->text() + " : " + dialog.Minute(time)->text() + " " +
           (dialog.Am(time)->isChecked()   ? "AM"
            : dialog.Pm(time)->isChecked() ? "PM"
                                           : "?");
}

// The controls the keyboard reaches that a screen reader names with
// nothing, or with another's name. A control whose focus goes to another is
// that other. Qt names a combo box on Linux by its text: a reader names it
// by its label, or, where it can be typed into, by the field inside it.
void CollectUnnamedControls(QWidget& dialog, QStringList& faults, QMap<QString, QWidget*>& seen)
{
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        // Pages that are not current are skipped here as well, so the caller runs this once for
        // each tab and passes the same faults and names each time.
        if (!child->isVisibleTo(&dialog) || !(child->focusPolicy() & Qt::TabFocus) || child->focusProxy())
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
        const QString what = QString::fromLatin1(child->metaObject()->className());
        QString name = control->text(QAccessible::Name);
        if (auto* combo = qobject_cast<QComboBox*>(child)) {
            // Each relation pairs an accessible object with the kind of relation. The first one
            // found is the label whose text stands for the combo box.
            const auto labels = control->relations(QAccessible::Label);
            name = combo->isEditable()
                       ? QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name)
                   : labels.isEmpty() ? QString()
                                      : labels.front().first->text(QAccessible::Name);
        }
        // Meeting the same widget again is no fault: controls outside the tab pages, such as OK
        // and Cancel, turn up in the scan of each page. A name counts as shared only when a
        // different widget already holds it.
        if (name.trimmed().isEmpty())
            faults << what + " without a name";
        else if (seen.contains(name) && seen[name] != child)
            faults << QStringLiteral("%1 \"%2\" shared with %3").arg(what, name, seen[name]->metaObject()->className());
        else
            seen[name] = child;
    }
}

// Button ids start at 0 while port names start at 1, so index 1 is "COM 2".
QAbstractButton* PortButton(COptionsPropertySheet& sheet, int index)
{
    return sheet.PortPage()->Ports()->button(index);
}
} // namespace

// Lets QTest carry a PromptIcon in a data column and fetch it back. It has to stand at global
// scope, ahead of the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(PromptIcon)

class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared. A slot ending in _data is not
    // a test itself: it fills the table for the slot of the same name, which then runs once for
    // each row.
    void sheetOpensOnTheDefaults();
    void sheetApplyButton();
    void sheetHandEditedValueChoosesNoButton();
    void sheetRefusedBandOnOk();
    void sheetCancelStoresNothing();
    void sheetOnUnwritableProfileSaysOnce();
    void sheetDeviceChoice();
    void sheetHistoryPage();
    void openHistoryDialogFollowsItsState();
    void docPropertiesShowsAndWrites();
    void docPropertiesRefusesReversedBand();
    void docPropertiesLimits();
    void docPropertiesLongCommentFromAFile();
    void downloadLogLines();
    void timeRangesOpensOnTheDefaults();
    void timeRangesRefusedOverlapStaysOpen();
    void timeRangesTypedTimesAndDelimiter();
    void timeRangesUnwritableProfileSaysSoAndCloses();
    void timeRangesCancelStoresNothing();
    void graphRangesOpensOnTheStore();
    void graphRangesSpinEnds();
    void graphRangesStayOpenOnEachMessage_data();
    void graphRangesStayOpenOnEachMessage();
    void graphRangesOkAndCancel();
    void dialogsAreWholeAndCentred_data();
    void dialogsAreWholeAndCentred();
    void everyControlHasItsOwnName_data();
    void everyControlHasItsOwnName();
};

// With nothing in the profile, the sheet shows the built-in defaults, and neither opening it nor
// turning its pages counts as a change.
void TestSettingsDialogs::sheetOpensOnTheDefaults()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Settings..."));
    QCOMPARE(sheet.Tabs()->currentIndex(), 0);
    const QStringList tabs = {"Serial Port", "Target", "Printing", "Document Display", "History"};
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(sheet.Tabs()->tabText(i), tabs[i]);
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), 1);
    QCOMPARE(PortButton(sheet, 1)->text(), QStringLiteral("COM 2"));
    QCOMPARE(sheet.PortPage()->DeviceChoice(0)->currentText(), QStringLiteral("/dev/ttyS0"));
    // Checked once before any other page is visited and again at the end, so a page that marks
    // itself changed when it is shown would be caught by the second check.
    QVERIFY(!sheet.ApplyButton()->isEnabled());

    // Starts at 1 because page 0 is already current.
    for (int i = 1; i < sheet.Tabs()->count(); ++i)
        sheet.Tabs()->setCurrentIndex(i);
    CTargetPropertyPage* target = sheet.TargetPage();
    QCOMPARE(target->Mgdl()->Low()->text(), QStringLiteral("80.0"));
    QCOMPARE(target->Mgdl()->High()->text(), QStringLiteral("120.0"));
    QCOMPARE(target->Mmol()->Low()->text(), QStringLiteral("4.4"));
    QCOMPARE(target->Mmol()->High()->text(), QStringLiteral("6.6"));
    QCOMPARE(sheet.PrintPage()->Data()->Buttons()->checkedButton()->text(), QStringLiteral("Print all items"));
    // One text for each group, in the order of the DocLoadPageState groups. The first four defer
    // to the document, while the last two have defaults of their own.
    const QStringList firstButtons = {"Use document setting", "Use document setting", "Use document setting",
                                      "Use document setting", "All readings", "Time Ranges"};
    for (int group = 0; group < DocLoadPageState::GroupCount; ++group)
        QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::Group(group))->Buttons()->checkedButton()->text(),
                 firstButtons[group]);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
}

// Apply follows the difference from the stored settings, with one exception for the spin boxes,
// and pressing it stores the values without closing the sheet.
void TestSettingsDialogs::sheetApplyButton()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    sheet.show();
    PortButton(sheet, 2)->click();
    QVERIFY(sheet.ApplyButton()->isEnabled());
    // Going back to the stored port disables Apply again, so the button reflects the chosen value
    // and not the mere fact that something was clicked.
    PortButton(sheet, 1)->click();
    QVERIFY(!sheet.ApplyButton()->isEnabled());

    // A spin press at the end of its range changes nothing, yet asks for Apply.
    sheet.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
    TargetSpinBox* low = sheet.TargetPage()->Mmol()->Low();
    low->setFocus();
    // A value set from code leaves Apply disabled, unlike the key press that follows. That makes
    // the press the one possible cause of the enabled button below.
    low->setValue(0);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QTest::keyClick(low, Qt::Key_Down);
    QCOMPARE(low->text(), QStringLiteral("0.0"));
    QVERIFY(sheet.ApplyButton()->isEnabled());

    // Moves the boundary from 0.0 to 0.1, so there is a real change to store.
    QTest::keyClick(low, Qt::Key_Up);
    QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    // mmol/L boundaries are held in tenths: 0.1 is stored as 1, and the untouched default of 6.6
    // as 66.
    QCOMPARE(f.settings.GetMmolTarget(), (TargetRange{1, 66}));
    // One press of Apply causes one refresh, however many pages the sheet has.
    QCOMPARE(f.refreshes, 1);
    QVERIFY(sheet.isVisible());
}

void TestSettingsDialogs::sheetHandEditedValueChoosesNoButton()
{
    // The second argument is the text of the profile. No button stands for port 7 or time format
    // 9, whereas the date format is left out and so takes its default.
    DialogsFixture f({}, "[Settings]\nPort=7\n[DocLoad]\nTimeDF=9\n");
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    sheet.Tabs()->setCurrentIndex(OptionsSheetState::DocLoadPage);
    // An id of -1 is how QButtonGroup reports that no button is checked. The sheet does not fall
    // back to the default button for a value it cannot show.
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), -1);
    QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::TimeFormat)->Chosen(), -1);
    QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::DateFormat)->Chosen(), 0);
    // A button can still be chosen, and counts as a change.
    PortButton(sheet, 0)->click();
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), 0);
    QVERIFY(sheet.ApplyButton()->isEnabled());
}

// A band whose low end lies above its high end is refused with a message, but the sheet still
// closes as accepted. The document's own dialog behaves differently and stays open.
void TestSettingsDialogs::sheetRefusedBandOnOk()
{
    DialogsFixture f;
    {
        COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
        sheet.show();
        sheet.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
        TargetSpinBox* low = sheet.TargetPage()->Mgdl()->Low();
        low->setFocus();
        // One press adds 1.0 in mg/dL, so 50 presses take the low boundary from 80.0 to 130.0,
        // past the high boundary of 120.0.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(low, Qt::Key_Up);
        QCOMPARE(low->text(), QStringLiteral("130.0"));
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        QVERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
    }
    QCOMPARE(f.prompter.Texts(), QStringList{"Low boundary is greater than high boundary - mg/dL target was not "
                                             "changed!  Check low and high boundary settings."});
    // A second sheet over the same settings shows what was really kept, which is the old band with
    // both of its ends.
    COptionsPropertySheet reopened(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    reopened.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
    QCOMPARE(reopened.TargetPage()->Mgdl()->Low()->text(), QStringLiteral("80.0"));
    QCOMPARE(reopened.TargetPage()->Mgdl()->High()->text(), QStringLiteral("120.0"));
}

void TestSettingsDialogs::sheetCancelStoresNothing()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    sheet.show();
    PortButton(sheet, 3)->click();
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    // The store records each write, so an empty list proves that nothing was written at all, not
    // merely that the values came out the same.
    QVERIFY(f.store.writes.isEmpty());
    QCOMPARE(f.refreshes, 0);
}

// When the profile cannot be written, the failures of all pages are gathered into one message, and
// the new values still apply for the rest of the run.
void TestSettingsDialogs::sheetOnUnwritableProfileSaysOnce()
{
    ProfileFixture profile;
    ProfileStore store(profile.UnwritablePath());
    ScriptedPrompter prompter;
    SettingsCache settings(store, prompter);
    // This test sets up its own cache instead of using DialogsFixture, so it has to load the
    // settings itself before the sheet reads them.
    settings.Load();
    int refreshes = 0;
    COptionsPropertySheet sheet(
        settings, prompter, [&refreshes] { ++refreshes; }, Devices, nullptr);
    sheet.show();
    // Visits each page before OK, to show that a page which was opened but left unchanged adds
    // nothing to the message.
    for (int i = 0; i < sheet.Tabs()->count(); ++i)
        sheet.Tabs()->setCurrentIndex(i);
    sheet.PrintPage()->Data()->Buttons()->button(1)->click();
    sheet.DocLoadPage()->Group(DocLoadPageState::UnitFormat)->Buttons()->button(2)->click();
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    // Names the two changed settings and no others, in a single prompt.
    QCOMPARE(prompter.Texts(), QStringList{"Unable to save these settings:\n\nprint option\nunit format\n\n"
                                           "They stay in effect until the program is closed."});
    // The cache holds the new choices although the write failed, and the refresh below still
    // happens so that the rest of the program takes them up.
    QCOMPARE(settings.GetPrintChoice(), 1);
    QCOMPARE(settings.GetUnitSetting(), 2);
    QCOMPARE(refreshes, 1);
}

void TestSettingsDialogs::sheetDeviceChoice()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    sheet.show();
    // Index 2 is the third port, which is not the port in use.
    QComboBox* combo = sheet.PortPage()->DeviceChoice(2);
    // The list offers the system's devices; the text is the path alone.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("/dev/ttyUSB0"));
    // The model has a second column with the description. The combo box itself shows column 0, so
    // the description never becomes part of the path.
    QCOMPARE(combo->model()->index(1, 1).data().toString(), QStringLiteral("USB-Serial Controller"));
    combo->setCurrentIndex(1);
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(sheet.ApplyButton()->isEnabled());
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    // ReadPortDevice counts ports from 1, so the choice at index 2 is read back as port 3.
    QCOMPARE(ReadPortDevice(f.store, 3), QStringLiteral("/dev/ttyUSB0"));
    // Naming a device for another port does not switch to that port: the default, port 2, stays in
    // use.
    QCOMPARE(ReadPortNumber(f.store), 2);
}

// Shows the document's values, then changes some through the dialog and checks that OK writes them
// back in the form the document uses.
void TestSettingsDialogs::docPropertiesShowsAndWrites()
{
    DialogsFixture f;
    auto doc = f.Document();
    doc->SetFirstName("Ada");
    // The document keeps line breaks as CR LF, while the edit shows them as a single newline. The
    // dialog converts in both directions.
    doc->SetComments("first line\r\nsecond line");
    doc->SetClockFormat(0);
    CountingView view;
    doc->AddView(view);
    {
        CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Document Properties"));
        QCOMPARE(dialog.FirstName()->text(), QStringLiteral("Ada"));
        QCOMPARE(dialog.Comments()->toPlainText(), QStringLiteral("first line\nsecond line"));
        QCOMPARE(dialog.Mgdl()->Low()->text(), QStringLiteral("80.0"));
        QCOMPARE(dialog.Mmol()->High()->text(), QStringLiteral("6.6"));
        QCOMPARE(dialog.DateOrder()->Chosen(), 0);
        // The buttons run opposite to the stored values here: clock format 0 in the document is
        // button 1 in the dialog. The display unit works the same way, as clicking its button 1
        // stores 0 below.
        QCOMPARE(dialog.ClockFormat()->Chosen(), 1);
        QCOMPARE(dialog.DisplayUnit()->Buttons()->checkedButton()->text(), QStringLiteral("mg/dL"));
        dialog.show();
        // Enter in the comments is a new line, not OK.
        dialog.Comments()->setFocus();
        dialog.Comments()->moveCursor(QTextCursor::End);
        QTest::keyClick(dialog.Comments(), Qt::Key_Return);
        QTest::keyClicks(dialog.Comments(), "third");
        QVERIFY(dialog.isVisible());
        dialog.DisplayUnit()->Buttons()->button(1)->click();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // The line break typed in the edit is written as CR LF too, like the one that was there
    // before.
    QCOMPARE(doc->GetComments(), QStringLiteral("first line\r\nsecond line\r\nthird"));
    QCOMPARE(doc->GetDisplayUnit(), 0);
    QCOMPARE(doc->GetClockFormat(), 0);
    QVERIFY(doc->IsModified());
    // Comments and unit both changed, yet the view is told once, so the dialog gathers its changes
    // before it notifies.
    QCOMPARE(view.updates, 1);
    // The view is declared after the document and is destroyed before it, so the document must let
    // go of it first.
    doc->RemoveView(view);
}

// A reversed band holds back the whole dialog: it stays open, and no field reaches the document,
// not even the valid ones.
void TestSettingsDialogs::docPropertiesRefusesReversedBand()
{
    DialogsFixture f;
    auto doc = f.Document();
    CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
    dialog.show();
    dialog.FirstName()->setText("Changed");
    TargetSpinBox* low = dialog.Mmol()->Low();
    low->setFocus();
    // One press adds 0.1 in mmol/L, so 23 presses take 4.4 to 6.7, one step above the high
    // boundary of 6.6.
    for (int i = 0; i < 23; ++i)
        QTest::keyClick(low, Qt::Key_Up);
    QCOMPARE(low->text(), QStringLiteral("6.7"));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.prompter.messages.size(), 1);
    // The first name was changed as well and is still empty in the document, so the bands are
    // checked before anything is written.
    QCOMPARE(doc->GetFirstName(), QString());
    QVERIFY(!doc->IsModified());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!doc->IsModified());
}

// Names stop at 40 characters and comments at 1000, counted as the document stores them.
void TestSettingsDialogs::docPropertiesLimits()
{
    DialogsFixture f;
    auto doc = f.Document();
    CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
    dialog.show();
    dialog.LastName()->setFocus();
    QTest::keyClicks(dialog.LastName(), QString(45, u'x'));
    QCOMPARE(dialog.LastName()->text().size(), 40);

    dialog.Comments()->setFocus();
    // Leaves room for exactly ten more characters, half of what is inserted next.
    QTest::keyClicks(dialog.Comments(), QString(990, u'a'));
    // A paste in the middle keeps only what fits, at its place.
    QTextCursor cursor = dialog.Comments()->textCursor();
    cursor.setPosition(10);
    dialog.Comments()->setTextCursor(cursor);
    dialog.Comments()->insertPlainText(QString(20, u'b'));
    const QString comments = dialog.Comments()->toPlainText();
    // 990 plus the first 10 of the 20 inserted letters make 1000. The b's fill places 10 to 19,
    // and the a that stood at place 10 is now at 20, so no existing text was pushed off the end.
    QCOMPARE(comments.size(), 1000);
    QCOMPARE(comments.mid(10, 10), QString(10, u'b'));
    QCOMPARE(comments.mid(20, 1), QStringLiteral("a"));
    // At the limit a typed character is dropped, and the cursor stays just after the inserted
    // letters.
    QTest::keyClick(dialog.Comments(), Qt::Key_Z);
    QCOMPARE(dialog.Comments()->toPlainText().size(), 1000);
    // Deleting makes room again.
    QTest::keyClick(dialog.Comments(), Qt::Key_Backspace);
    // Backspace removed the b at place 19, so the c takes that very place.
    QTest::keyClick(dialog.Comments(), Qt::Key_C);
    QCOMPARE(dialog.Comments()->toPlainText().mid(19, 1), QStringLiteral("c"));

    // A line break takes two of the thousand, as the document keeps it.
    dialog.Comments()->clear();
    QTest::keyClicks(dialog.Comments(), QString(996, u'a'));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(dialog.Comments(), Qt::Key_Return);
    // 996 letters and two breaks of two characters each make 1000, so the third Return is refused
    // although the edit shows just 998 characters.
    QCOMPARE(dialog.Comments()->toPlainText(), QString(996, u'a') + "\n\n");
}

// The typing limit must not shorten a comment that was loaded from elsewhere, and text that nobody
// edited must come back unchanged.
void TestSettingsDialogs::docPropertiesLongCommentFromAFile()
{
    // Far beyond what can be typed, without a place to break a line, with
    // a no-break space and a lone carriage return that the edit shows as a
    // line break.
    DialogsFixture f;
    auto doc = f.Document();
    const QString stored = QString::fromUtf8("Notes\u00A0A\rB\r\n") + QString(1'000'000, u'x');
    doc->SetComments(stored);
    // OK without an edit has to leave the stored text as it was, just like Cancel. Writing back
    // what the edit shows would turn the lone carriage return into CR LF.
    for (const bool ok : {true, false}) {
        CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
        // Wrapped at word boundaries, it would take many seconds to show.
        QCOMPARE(dialog.Comments()->wordWrapMode(), QTextOption::WrapAnywhere);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // One character fewer than stored: CR LF is shown as one line break, and the lone CR as
        // one too.
        QCOMPARE(dialog.Comments()->toPlainText().size(), stored.size() - 1);
        QTest::mouseClick(ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(doc->GetComments(), stored);
    }
    // A comment far over the limit is accepted without a message, both on opening and on OK.
    QVERIFY(f.prompter.messages.isEmpty());

    // Edited, it is kept whole too, the no-break space included.
    CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
    dialog.show();
    dialog.Comments()->setFocus();
    dialog.Comments()->moveCursor(QTextCursor::Start);
    // Selects the first letter so that the next key replaces it. The length does not grow, which
    // matters as the text is already over the limit.
    QTest::keyClick(dialog.Comments(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(dialog.Comments(), "n");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Once edited, the lone CR is normalised to CR LF. The no-break space must survive, which
    // needs care because QTextDocument::toPlainText() replaces it with an ordinary space.
    QCOMPARE(doc->GetComments(), QString::fromUtf8("notes\u00A0A\r\nB\r\n") + QString(1'000'000, u'x'));

    // A comment of words still wraps at them.
    doc->SetComments("Before breakfast, after the walk.");
    CDocPropertiesDlg words(*doc, f.prompter, nullptr);
    // The wrap mode is chosen from the comment itself: this one has spaces to break at, so the
    // normal mode is used.
    QCOMPARE(words.Comments()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Entries are stored as year, month and day run together and shown month first, so 19990104 reads
// 01-04-1999. An empty entry and a missing one both give an empty line.
void TestSettingsDialogs::downloadLogLines()
{
    DialogsFixture f({}, "[Log]\nL0=19990104\nL1=19981231\nL2=\n");
    CDownloadLogDlg dialog(f.store, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Download Log..."));
    QCOMPARE(dialog.Line(0)->text(), QStringLiteral("01-04-1999"));
    QCOMPARE(dialog.Line(1)->text(), QStringLiteral("12-31-1998"));
    for (int i = 2; i < ProfileKey::DownloadLogSize; ++i)
        QCOMPARE(dialog.Line(i)->text(), QString());
    QVERIFY(dialog.Line(0)->isReadOnly());
    // 1) to 5) on the left, 6) to 10) on the right, each line on its row.
    dialog.show();
    // Positions mean something only after the dialog is shown. Index 5 is the sixth line, the top
    // of the right-hand column.
    QVERIFY(dialog.Line(5)->x() > dialog.Line(4)->x());
    QCOMPARE(dialog.Line(5)->y(), dialog.Line(0)->y());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The log is there to be read: closing it with OK writes nothing.
    QVERIFY(f.store.writes.isEmpty());
}

void TestSettingsDialogs::timeRangesOpensOnTheDefaults()
{
    DialogsFixture f;
    CTimeRangesDlg dialog(f.store, f.prompter, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Log Book/Time Ranges"));
    const QStringList names = {"Breakfast", "Lunch", "Dinner", "Bedtime"};
    const QStringList shown = {"6 : 30 AM", "8 : 30 AM", "11 : 0 AM", "1 : 0 PM",
                               "4 : 0 PM",  "6 : 59 PM", "7 : 0 PM",  "9 : 0 PM"};
    for (int k = 0; k < TimeRangeCount; ++k) {
        QCOMPARE(dialog.RangeBox(k)->title(), names[k]);
        // Joins both ends of a range into one text. For Lunch, k is 1, so times 2 and 3 give "11 :
        // 0 AM TO 1 : 0 PM".
        QCOMPARE(Shown(dialog, 2 * k) + " TO " + Shown(dialog, 2 * k + 1), shown[2 * k] + " TO " + shown[2 * k + 1]);
    }
    QCOMPARE(dialog.Hour(0)->minimum(), 1);
    QCOMPARE(dialog.Hour(0)->maximum(), 12);
    QCOMPARE(dialog.Minute(7)->maximum(), 59);
    QCOMPARE(dialog.Delimiter()->text(), QStringLiteral("\\"));
    QVERIFY(dialog.OkButton()->isDefault());
    // The tab key goes through the times in order, then OK, Cancel and the delimiter.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first hour has the focus as soon as the dialog opens, so typing can begin at once.
    QCOMPARE(QApplication::focusWidget(), dialog.Hour(0));
    // The focus chain is a ring that also holds widgets the tab key does not stop at. The walk
    // ends when it meets a widget again, and the limit of 100 bounds it in any case.
    QList<QWidget*> chain;
    for (QWidget* w = dialog.Hour(0); chain.size() < 100 && !chain.contains(w); w = w->nextInFocusChain())
        chain.append(w);
    // Only the relative order of these widgets is checked, so others may lie between them.
    const QList<QWidget*> order = {dialog.Hour(0), dialog.Minute(0), dialog.Hour(1), dialog.Hour(7),
                                   dialog.Minute(7), dialog.OkButton(), dialog.CancelButton(), dialog.Delimiter()};
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(chain.indexOf(order[i - 1]) < chain.indexOf(order[i]), qPrintable(QString::number(i)));
    // Each time's AM and PM are a pair of their own.
    dialog.Pm(0)->click();
    // If all the AM and PM buttons formed one exclusive group, clicking PM for time 0 would have
    // cleared the AM of time 1.
    QVERIFY(dialog.Am(1)->isChecked());
    QVERIFY(dialog.Pm(0)->isChecked());
}

// Ranges include both of their ends, so one that ends at the minute the next one starts counts as
// an overlap. The dialog then stays open with the user's values.
void TestSettingsDialogs::timeRangesRefusedOverlapStaysOpen()
{
    DialogsFixture f;
    CTimeRangesDlg dialog(f.store, f.prompter, nullptr);
    dialog.show();
    // Dinner to end at 7 : 00 PM, when Bedtime starts.
    dialog.Hour(5)->setFocus();
    // Takes the hour from 6 to 7. The PM button stays as it is.
    QTest::keyClick(dialog.Hour(5), Qt::Key_Up);
    TypeInto(dialog.Minute(5), "0");
    QCOMPARE(Shown(dialog, 5), QStringLiteral("7 : 0 PM"));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.front().text.startsWith("Invalid range(s) (range overlaps)."));
    QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Information);
    // The check comes before any write, so a refusal leaves the store untouched.
    QVERIFY(f.store.writes.isEmpty());
    // The user's values stay; ending Dinner a minute earlier is accepted.
    QCOMPARE(Shown(dialog, 5), QStringLiteral("7 : 0 PM"));
    QTest::keyClick(dialog.Hour(5), Qt::Key_Down);
    TypeInto(dialog.Minute(5), "59");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Still the one message from the first attempt: the accepted OK said nothing.
    QCOMPARE(f.prompter.messages.size(), 1);
    // A time is kept as hour times 100 plus minute on a 24-hour clock, so 6 : 59 PM is 1859.
    QCOMPARE(dialog.Ranges()[2], (TimeRange{1600, 1859}));
}

void TestSettingsDialogs::timeRangesTypedTimesAndDelimiter()
{
    DialogsFixture f;
    {
        CTimeRangesDlg dialog(f.store, f.prompter, nullptr);
        dialog.show();
        // Breakfast from 12 : 05 AM.
        TypeInto(dialog.Hour(0), "12");
        TypeInto(dialog.Minute(0), "5");
        // A minute beyond 59 cannot be typed.
        TypeInto(dialog.Minute(1), "75");
        // The 7 is taken, but the 5 would make 75 and is rejected, which leaves the minute at 7.
        QCOMPARE(dialog.Minute(1)->text(), QStringLiteral("7"));

        DelimiterSpinBox* delimiter = dialog.Delimiter();
        delimiter->setFocus();
        QTest::keyClick(delimiter, Qt::Key_Up);
        // The spin steps through character codes, and the one after the backslash is the closing
        // bracket.
        QCOMPARE(delimiter->text(), QStringLiteral("]"));
        // A typed character takes the place of the one shown, wherever the cursor stands.
        QTest::keyClick(delimiter, Qt::Key_End);
        QTest::keyClicks(delimiter, "|");
        QCOMPARE(delimiter->text(), QStringLiteral("|"));
        QTest::keyClick(delimiter, Qt::Key_Home);
        QTest::keyClicks(delimiter, ";");
        QCOMPARE(delimiter->text(), QStringLiteral(";"));
        // A space is no delimiter.
        QTest::keyClicks(delimiter, " ");
        QCOMPARE(delimiter->text(), QStringLiteral(";"));
        QCOMPARE(delimiter->value(), int(';'));
        // The arrows go no further than the printable characters.
        delimiter->setValue(DelimiterMaximum);
        QTest::keyClick(delimiter, Qt::Key_Up);
        // The highest delimiter is "~". A further press neither moves on nor wraps round to the
        // start.
        QCOMPARE(delimiter->text(), QStringLiteral("~"));
        QTest::keyClicks(delimiter, "+");

        // Return is sent to the dialog itself and works as a press of OK, its default button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // 12 : 05 AM is hour 0, so the start is 0 * 100 + 5 = 5. The end has the typed minute 7,
        // which gives 8 * 100 + 7 = 807.
        QCOMPARE(dialog.Ranges()[0], (TimeRange{5, 807}));
    }
    // The bounds are stored as a flat list, start then end for each range, so entries 0 and 1
    // belong to Breakfast.
    QCOMPARE(ReadTimeRangeBounds(f.store)[0], 5);
    QCOMPARE(ReadTimeRangeBounds(f.store)[1], 807);
    QCOMPARE(ReadDelimiter(f.store), int('+'));
    CTimeRangesDlg reopened(f.store, f.prompter, nullptr);
    QCOMPARE(Shown(reopened, 0), QStringLiteral("12 : 5 AM"));
    QCOMPARE(reopened.Delimiter()->text(), QStringLiteral("+"));
    QVERIFY(f.prompter.messages.isEmpty());
}

// OK writes only when something was changed. If that write fails, a warning is shown, and the
// dialog closes as accepted all the same.
void TestSettingsDialogs::timeRangesUnwritableProfileSaysSoAndCloses()
{
    ProfileFixture profile;
    ProfileStore store(profile.UnwritablePath());
    ScriptedPrompter prompter;
    {
        // Nothing changed: nothing to save, nothing to say.
        CTimeRangesDlg dialog(store, prompter, nullptr);
        dialog.show();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(prompter.messages.isEmpty());
    }
    CTimeRangesDlg dialog(store, prompter, nullptr);
    dialog.show();
    // Breakfast now starts at 5 : 30 instead of 6 : 30, the one change that makes OK try to write.
    TypeInto(dialog.Hour(0), "5");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(prompter.Texts(), QStringList{"Unable to save time ranges."});
    // A failed write is a warning, while values the user can correct are reported with the
    // information icon.
    QCOMPARE(prompter.messages.front().icon, PromptIcon::Warning);
    // It ends with the ranges shown, for the logbook that asked for them.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Ranges()[0], (TimeRange{530, 830}));
}

// Changes one control of each kind, a PM button, an hour and the delimiter, and checks that Cancel
// discards them all without a question.
void TestSettingsDialogs::timeRangesCancelStoresNothing()
{
    DialogsFixture f;
    CTimeRangesDlg dialog(f.store, f.prompter, nullptr);
    dialog.show();
    dialog.Pm(0)->click();
    TypeInto(dialog.Hour(2), "3");
    QTest::keyClick(dialog.Delimiter(), Qt::Key_Down);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.store.writes.isEmpty());
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestSettingsDialogs::graphRangesOpensOnTheStore()
{
    // mg/dL is stored in whole units and mmol/L in tenths, so 251 shows as 251.0 and 60 as 6.0.
    // Boundaries that are left out take their defaults.
    DialogsFixture f({}, "[GraphBGRanges]\nMGDL_High3=251\nMMOLL_Low2=60\n");
    CGraphRangesDlg dialog(f.store, f.prompter, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Graph Blood Glucose Ranges"));
    QCOMPARE(dialog.UnitBox(GlucoseUnit::MgdL)->title(), QStringLiteral("mg/dL (boundaries: low to high)"));
    QCOMPARE(dialog.UnitBox(GlucoseUnit::MmolL)->title(), QStringLiteral("mmol/L (boundaries: low to high)"));
    const QStringList mgdl = {"10.0", "60.0", "61.0", "110.0", "111.0", "160.0", "161.0", "251.0"};
    // The third band starts at 6.0, below the 6.1 where the second one ends. Stored bands that
    // overlap are shown as they are, since the check comes on OK and not on opening.
    const QStringList mmol = {"0.6", "3.3", "3.4", "6.1", "6.0", "8.8", "8.9", "13.9"};
    for (int band = 0; band < GraphBandCount; ++band) {
        QCOMPARE(dialog.Low(GlucoseUnit::MgdL, band)->text(), mgdl[2 * band]);
        QCOMPARE(dialog.High(GlucoseUnit::MgdL, band)->text(), mgdl[2 * band + 1]);
        QCOMPARE(dialog.Low(GlucoseUnit::MmolL, band)->text(), mmol[2 * band]);
        QCOMPARE(dialog.High(GlucoseUnit::MmolL, band)->text(), mmol[2 * band + 1]);
    }
    // Left and right, the low boundary before the high.
    dialog.show();
    QVERIFY(dialog.UnitBox(GlucoseUnit::MmolL)->x() > dialog.UnitBox(GlucoseUnit::MgdL)->x());
    QVERIFY(dialog.High(GlucoseUnit::MgdL, 0)->x() > dialog.Low(GlucoseUnit::MgdL, 0)->x());
    QVERIFY(dialog.Low(GlucoseUnit::MgdL, 1)->y() > dialog.Low(GlucoseUnit::MgdL, 0)->y());
    QVERIFY(dialog.OkButton()->isDefault());
}

// Each spin stops at its own limit and does not wrap round: 600.0 for mg/dL, 33.3 for mmol/L and
// 0.0 at the low end.
void TestSettingsDialogs::graphRangesSpinEnds()
{
    DialogsFixture f;
    CGraphRangesDlg dialog(f.store, f.prompter, nullptr);
    dialog.show();
    TargetSpinBox* mgdl = dialog.High(GlucoseUnit::MgdL, 3);
    mgdl->setValue(599);
    mgdl->setFocus();
    QTest::keyClick(mgdl, Qt::Key_Up);
    QCOMPARE(mgdl->text(), QStringLiteral("600.0"));
    QTest::keyClick(mgdl, Qt::Key_Up);
    QCOMPARE(mgdl->text(), QStringLiteral("600.0"));
    TargetSpinBox* mmol = dialog.High(GlucoseUnit::MmolL, 3);
    // 332 is 33.2, so the first press reaches the limit and the second has no effect.
    mmol->setValue(332);
    mmol->setFocus();
    QTest::keyClick(mmol, Qt::Key_Up);
    QTest::keyClick(mmol, Qt::Key_Up);
    QCOMPARE(mmol->text(), QStringLiteral("33.3"));
    TargetSpinBox* low = dialog.Low(GlucoseUnit::MmolL, 0);
    low->setValue(1);
    low->setFocus();
    QTest::keyClick(low, Qt::Key_Down);
    QTest::keyClick(low, Qt::Key_Down);
    QCOMPARE(low->text(), QStringLiteral("0.0"));
}

void TestSettingsDialogs::graphRangesStayOpenOnEachMessage_data()
{
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<int>("mgdlLow1");
    QTest::addColumn<int>("mmolHigh0");
    QTest::addColumn<QString>("message");
    QTest::addColumn<PromptIcon>("icon");
    // This row holds both faults: a high of 0.5 under the low of 0.6, and an mg/dL band starting
    // at 60 where the one before it ends. A single message is expected, so reversed bands are
    // reported ahead of overlaps.
    QTest::newRow("high below low, mmol/L, before the mg/dL overlap")
        << QString() << 60 << 5
        << "A high boundary was less than a low boundary.  All high boundaries must be "
           "greater than low boundaries.  Please check ranges."
        << PromptIcon::Information;
    // With 33 the mmol/L high is back at its default of 3.3, which leaves the mg/dL overlap as the
    // only fault. Sharing just the boundary 60 is enough to be refused.
    QTest::newRow("mg/dL bands touching at 60")
        << QString() << 60 << 33
        << "A range is overlapping another range.  Ranges cannot overlap.  Please check "
           "ranges."
        << PromptIcon::Information;
    // Both values are the defaults, so the checks pass and the message comes from the store. It
    // also shows that OK writes boundaries which were not changed.
    QTest::newRow("write failed") << "MMOLL_Low1" << 61 << 33 << "Unable to save graph blood glucose range."
                                  << PromptIcon::Warning;
}

void TestSettingsDialogs::graphRangesStayOpenOnEachMessage()
{
    QFETCH(QString, failingKey);
    QFETCH(int, mgdlLow1);
    QFETCH(int, mmolHigh0);
    QFETCH(QString, message);
    QFETCH(PromptIcon, icon);
    // The fixture's first argument names the profile key whose write is to fail.
    DialogsFixture f(failingKey);
    CGraphRangesDlg dialog(f.store, f.prompter, nullptr);
    dialog.show();
    dialog.Low(GlucoseUnit::MgdL, 1)->setValue(mgdlLow1);
    dialog.High(GlucoseUnit::MmolL, 0)->setValue(mmolHigh0);
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // This holds for the failed write as well, in contrast to the time ranges dialog, which closes
    // in that case.
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.prompter.Texts(), QStringList{message});
    QCOMPARE(f.prompter.messages.front().icon, icon);
    // The user's values stay, to be mended or cancelled.
    QCOMPARE(dialog.Low(GlucoseUnit::MgdL, 1)->value(), mgdlLow1);
    QCOMPARE(dialog.High(GlucoseUnit::MmolL, 0)->value(), mmolHigh0);
}

void TestSettingsDialogs::graphRangesOkAndCancel()
{
    DialogsFixture f;
    {
        CGraphRangesDlg dialog(f.store, f.prompter, nullptr);
        dialog.show();
        TargetSpinBox* high = dialog.High(GlucoseUnit::MmolL, 3);
        high->setFocus();
        QTest::keyClick(high, Qt::Key_Up);
        QCOMPARE(high->text(), QStringLiteral("14.0"));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // 2 units with 4 bands of 2 boundaries each: OK writes the full set although a single value
    // was changed.
    QCOMPARE(f.store.writes.size(), 16);
    // The high boundary of band 3 is entry 2 * 3 + 1 = 7, and 14.0 is stored as 140.
    QCOMPARE(ReadGraphGlucoseRanges(f.store, GlucoseUnit::MmolL)[7], 140);
    QVERIFY(f.prompter.messages.isEmpty());

    // Forgets the writes of the first OK, so that the check after Cancel sees those of the second
    // dialog alone.
    f.store.writes.clear();
    CGraphRangesDlg dialog(f.store, f.prompter, nullptr);
    QCOMPARE(dialog.High(GlucoseUnit::MmolL, 3)->text(), QStringLiteral("14.0"));
    dialog.show();
    dialog.Low(GlucoseUnit::MgdL, 0)->setValue(0);
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(f.store.writes.isEmpty());
    QCOMPARE(ReadGraphGlucoseRanges(f.store, GlucoseUnit::MgdL)[0], 10);
}

void TestSettingsDialogs::dialogsAreWholeAndCentred_data()
{
    // The column holds a short key by which the test picks the dialog to build. A key it does not
    // recognise ends up in its last branch, the glucose ranges.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Settings..., every page") << "sheet";
    QTest::newRow("Document Properties") << "properties";
    QTest::newRow("Download Log...") << "log";
    QTest::newRow("Log Book/Time Ranges") << "time ranges";
    QTest::newRow("Graph Blood Glucose Ranges") << "glucose ranges";
    QTest::newRow("Open History") << "open history";
}

void TestSettingsDialogs::dialogsAreWholeAndCentred()
{
    QFETCH(QString, dialog);
    DialogsFixture f;
    auto doc = f.Document();
    // Declared ahead of the dialog pointer, so the dialog is destroyed first. The other way round,
    // the owner would delete its child and the pointer would then delete it a second time.
    QWidget owner;
    // An owner in the middle of the screen, so that the dialog need not be
    // moved to stay on it.
    const QRect screen = owner.screen()->availableGeometry();
    // Takes an eighth off each side, so the owner covers three quarters of the width and height: a
    // 1600 by 800 screen gives 1200 by 600.
    owner.setGeometry(screen.adjusted(screen.width() / 8, screen.height() / 8, -screen.width() / 8, -screen.height() / 8));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    std::unique_ptr<QDialog> shown;
    if (dialog == "sheet") {
        auto sheet = std::make_unique<COptionsPropertySheet>(f.settings, f.prompter, f.Refresh(), Devices, &owner);
        sheet->show();
        for (int i = 0; i < sheet->Tabs()->count(); ++i) {
            // The layout check sees the current page only, so it is repeated after each change of
            // tab.
            sheet->Tabs()->setCurrentIndex(i);
            VerifyNothingCut(*sheet);
        }
        shown = std::move(sheet);
    } else if (dialog == "properties") {
        shown = std::make_unique<CDocPropertiesDlg>(*doc, f.prompter, &owner);
        VerifyNothingCut(*shown);
    } else if (dialog == "log") {
        shown = std::make_unique<CDownloadLogDlg>(f.store, &owner);
        VerifyNothingCut(*shown);
    } else if (dialog == "time ranges") {
        shown = std::make_unique<CTimeRangesDlg>(f.store, f.prompter, &owner);
        VerifyNothingCut(*shown);
    } else if (dialog == "open history") {
        HistoryMeter meter;
        meter.SerialNumber = QStringLiteral("KV0000001");
        meter.Name = QStringLiteral("Ada Lovelace");
        meter.ReadingCount = 738;
        meter.FirstReadingDate = 20251230;
        meter.LastReadingDate = 20270102;
        // The dialog keeps working on this state and outlives the block, as it is shown again
        // below. Being static, the state is still there at that point.
        static OpenHistoryState state({meter}, 20270102);
        shown = std::make_unique<COpenHistoryDlg>(state, f.prompter, &owner);
        VerifyNothingCut(*shown);
    } else {
        shown = std::make_unique<CGraphRangesDlg>(f.store, f.prompter, &owner);
        VerifyNothingCut(*shown);
    }
    // Hidden so that the next helper shows it afresh. Its position is therefore judged on a second
    // showing.
    shown->hide();
    VerifyCentredOver(*shown, owner);
}

void TestSettingsDialogs::everyControlHasItsOwnName_data()
{
    // Works like the table of the layout test, with three more dialogs. Here a key that is not
    // recognised gives the download type dialog.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Settings..., every page") << "sheet";
    QTest::newRow("Document Properties") << "properties";
    QTest::newRow("Download Log...") << "log";
    QTest::newRow("Log Book/Time Ranges") << "time ranges";
    QTest::newRow("Graph Blood Glucose Ranges") << "glucose ranges";
    QTest::newRow("Open History") << "open history";
    QTest::newRow("Summary period") << "summary period";
    QTest::newRow("Set Meter Clock") << "clock";
    QTest::newRow("Download Type") << "download type";
}

void TestSettingsDialogs::everyControlHasItsOwnName()
{
    QFETCH(QString, dialog);
    DialogsFixture f;
    auto doc = f.Document();
    HistoryMeter meter;
    meter.SerialNumber = QStringLiteral("KV0000001");
    meter.FirstReadingDate = 20260101;
    meter.LastReadingDate = 20260110;
    // Declared before the dialog pointer, so that the state outlives the dialog that uses it.
    OpenHistoryState history({meter}, 20270102);
    QStringList faults;
    QMap<QString, QWidget*> seen;
    std::unique_ptr<QDialog> shown;
    if (dialog == "sheet") {
        auto sheet = std::make_unique<COptionsPropertySheet>(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
        sheet->show();
        // One dialog: a name on one page must not be another page's too.
        for (int i = 0; i < sheet->Tabs()->count(); ++i) {
            sheet->Tabs()->setCurrentIndex(i);
            // The same map goes through all the pages, which is how a name used on two different
            // pages is found.
            CollectUnnamedControls(*sheet, faults, seen);
        }
        shown = std::move(sheet);
    } else {
        if (dialog == "properties")
            shown = std::make_unique<CDocPropertiesDlg>(*doc, f.prompter, nullptr);
        else if (dialog == "log")
            shown = std::make_unique<CDownloadLogDlg>(f.store, nullptr);
        else if (dialog == "time ranges")
            shown = std::make_unique<CTimeRangesDlg>(f.store, f.prompter, nullptr);
        else if (dialog == "glucose ranges")
            shown = std::make_unique<CGraphRangesDlg>(f.store, f.prompter, nullptr);
        else if (dialog == "open history")
            shown = std::make_unique<COpenHistoryDlg>(history, f.prompter, nullptr);
        else if (dialog == "summary period")
            shown = std::make_unique<CSummaryPeriodDlg>(SummaryPeriod{20260101, 20260110}, DateOrder::MonthDayYear,
                                                        f.prompter, nullptr);
        else if (dialog == "clock")
            shown = std::make_unique<SetClockDialog>(ClockDialogValues{1, 2, 27, 9, 30, 0, false}, f.prompter);
        else
            shown = std::make_unique<DownloadTypeDialog>();
        shown->show();
        CollectUnnamedControls(*shown, faults, seen);
    }
    // Guards against a pass that proves nothing: if no control had been looked at, the list of
    // faults would be empty too.
    QVERIFY(!seen.isEmpty());
    // Faults are collected and reported together, so one run lists all the controls that need a
    // name.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

void TestSettingsDialogs::sheetHistoryPage()
{
    // Removed so that a value set in the tester's environment has no say in the test. It is not
    // put back, so it stays unset for the rest of the run.
    qunsetenv("KELVORA_HISTORY");
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), Devices, nullptr);
    sheet.show();
    sheet.Tabs()->setCurrentIndex(OptionsSheetState::HistoryPage);
    CHistoryPropertyPage* page = sheet.HistoryPage();
    QVERIFY(page->Keep()->isChecked());
    QVERIFY(page->File()->text().isEmpty());
    // An empty field means the default file, and the placeholder tells the user which one that is.
    QCOMPARE(page->File()->placeholderText(), DefaultHistoryPath());
    QCOMPARE(page->InUse()->text(), "The history in use: " + DefaultHistoryPath());
    // As plain text, a path with characters such as "<" is shown literally. A label left to detect
    // the format itself could take it for markup.
    QCOMPARE(page->InUse()->textFormat(), Qt::PlainText);
    QVERIFY(!sheet.ApplyButton()->isEnabled());

    page->Keep()->click();
    QVERIFY(sheet.ApplyButton()->isEnabled());
    page->Keep()->click();
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QTest::keyClicks(page->File(), "/data/ann.sqlite");
    // The line follows the field while the user types, before anything has been stored.
    QCOMPARE(page->InUse()->text(), QStringLiteral("The history in use: /data/ann.sqlite"));
    QVERIFY(sheet.ApplyButton()->isEnabled());
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(ReadHistoryFile(f.store), QStringLiteral("/data/ann.sqlite"));
    // The box was clicked twice and so ends as it began, with downloads kept.
    QVERIFY(ReadKeepDownloadsInHistory(f.store));
    QVERIFY(f.prompter.messages.isEmpty());
}

// The dialog and its state object move together: choosing a meter or a day in the dialog changes
// the state, which the caller can then read.
void TestSettingsDialogs::openHistoryDialogFollowsItsState()
{
    DialogsFixture f;
    HistoryMeter home;
    home.SerialNumber = QStringLiteral("KV0000001");
    home.ReadingCount = 10;
    home.FirstReadingDate = 20260101;
    home.LastReadingDate = 20260110;
    home.LastSeenDate = 20260111;
    // Starts as a copy of the first meter, then gets its own serial number and days, so the two
    // can be told apart by the dates shown.
    HistoryMeter school = home;
    school.SerialNumber = QStringLiteral("KV0000002");
    school.FirstReadingDate = 20260301;
    school.LastReadingDate = 20260331;
    school.LastSeenDate = 20260101;
    OpenHistoryState state({home, school}, 20270102);
    COpenHistoryDlg dialog(state, f.prompter, nullptr);
    QCOMPARE(dialog.Meter()->currentIndex(), 0);
    QCOMPARE(dialog.FromEdit()->date(), QDate(2026, 1, 1));
    QCOMPARE(dialog.FromEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    // Another meter shows its own days, and still all its readings.
    dialog.Meter()->setCurrentIndex(1);
    QCOMPARE(dialog.FromEdit()->date(), QDate(2026, 3, 1));
    QCOMPARE(dialog.ToEdit()->date(), QDate(2026, 3, 31));
    // Filling in the new meter's days must not count as the user changing a day, or this would
    // have jumped to the choice of days.
    QVERIFY(dialog.All()->isChecked());
    QVERIFY(state.AllReadings());
    QCOMPARE(state.SerialNumber(), QStringLiteral("KV0000002"));
    // Changing a day means those days.
    dialog.ToEdit()->setDate(QDate(2026, 3, 15));
    QVERIFY(dialog.Days()->isChecked());
    QCOMPARE(state.Period().from, 20260301);
    // The state keeps days as one number of year, month and day, so 15 March 2026 is 20260315.
    QCOMPARE(state.Period().to, 20260315);
    dialog.All()->setChecked(true);
    // With all readings chosen the period starts at 0, even though the day fields still hold
    // dates.
    QCOMPARE(state.Period().from, 0);
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc output, which is required because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestSettingsDialogs)
#include "test_settings_dialogs.moc"
