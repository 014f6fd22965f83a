#include <QtTest>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "dialogs/DialogsFixture.h"
#include "dialogs/DocLoadPropertyPage.h"
#include "dialogs/DocPropertiesDlg.h"
#include "dialogs/DownloadLogDlg.h"
#include "dialogs/OptionsPropertySheet.h"
#include "dialogs/PortPropPage.h"
#include "dialogs/PrintPropertyPage.h"
#include "dialogs/RadioGroupBox.h"
#include "dialogs/TargetBandBox.h"
#include "dialogs/TargetPropertyPage.h"

namespace {
const std::vector<SerialDevice> kDevices = {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "USB-Serial Controller"}};

// Every text of the dialog is shown whole: no label, button or group box is
// narrower than its text needs, and each lies inside its parent.
void VerifyNothingCut(QWidget& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&dialog))
            continue;
        const QString name = child->metaObject()->className();
        if (qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)) {
            QVERIFY2(child->width() >= child->sizeHint().width(), qPrintable(name + ": " + child->property("text").toString()));
            QVERIFY2(child->height() >= child->minimumSizeHint().height(), qPrintable(name));
        }
        if (auto* box = qobject_cast<QGroupBox*>(child)) {
            QFont bold = box->font(); // as some styles draw it
            bold.setBold(true);
            const int titleWidth = QFontMetrics(bold).horizontalAdvance(box->title());
            QVERIFY2(box->width() > titleWidth, qPrintable(box->title()));
        }
        QVERIFY2(child->parentWidget()->rect().contains(child->geometry()), qPrintable(name));
    }
}

void VerifyCentredOver(QWidget& dialog, QWidget& owner)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2 %3x%4").arg(offset.x()).arg(offset.y()).arg(dialog.width()).arg(dialog.height())));
}

QAbstractButton* PortButton(COptionsPropertySheet& sheet, int index)
{
    return sheet.PortPage()->Ports()->button(index);
}
} // namespace

class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void sheetOpensOnTheDefaults();
    void sheetApplyButton();
    void sheetHandEditedValueChoosesNoButton();
    void sheetRefusedBandOnOk();
    void sheetCancelStoresNothing();
    void sheetDeviceChoice();
    void docPropertiesShowsAndWrites();
    void docPropertiesRefusesReversedBand();
    void docPropertiesLimits();
    void downloadLogLines();
    void dialogsAreWholeAndCentred_data();
    void dialogsAreWholeAndCentred();
};

void TestSettingsDialogs::sheetOpensOnTheDefaults()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Settings..."));
    QCOMPARE(sheet.Tabs()->currentIndex(), 0);
    const QStringList tabs = {"Serial Port", "Target", "Printing", "Document Display"};
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(sheet.Tabs()->tabText(i), tabs[i]);
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), 1);
    QCOMPARE(PortButton(sheet, 1)->text(), QStringLiteral("COM 2"));
    QCOMPARE(sheet.PortPage()->DeviceChoice(0)->currentText(), QStringLiteral("/dev/ttyS0"));
    QVERIFY(!sheet.ApplyButton()->isEnabled());

    for (int i = 1; i < sheet.Tabs()->count(); ++i)
        sheet.Tabs()->setCurrentIndex(i);
    CTargetPropertyPage* target = sheet.TargetPage();
    QCOMPARE(target->Mgdl()->Low()->text(), QStringLiteral("80.0"));
    QCOMPARE(target->Mgdl()->High()->text(), QStringLiteral("120.0"));
    QCOMPARE(target->Mmol()->Low()->text(), QStringLiteral("4.4"));
    QCOMPARE(target->Mmol()->High()->text(), QStringLiteral("6.6"));
    QCOMPARE(sheet.PrintPage()->Data()->Buttons()->checkedButton()->text(), QStringLiteral("Print all items"));
    const QStringList firstButtons = {"Use document setting", "Use document setting", "Use document setting",
                                      "Use document setting", "All readings", "Time Ranges"};
    for (int group = 0; group < DocLoadPageState::GroupCount; ++group)
        QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::Group(group))->Buttons()->checkedButton()->text(),
                 firstButtons[group]);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
}

void TestSettingsDialogs::sheetApplyButton()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    sheet.show();
    PortButton(sheet, 2)->click();
    QVERIFY(sheet.ApplyButton()->isEnabled());
    PortButton(sheet, 1)->click();
    QVERIFY(!sheet.ApplyButton()->isEnabled());

    // A spin press at the end of its range changes nothing, yet asks for Apply.
    sheet.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
    TargetSpinBox* low = sheet.TargetPage()->Mmol()->Low();
    low->setFocus();
    low->setValue(0);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QTest::keyClick(low, Qt::Key_Down);
    QCOMPARE(low->text(), QStringLiteral("0.0"));
    QVERIFY(sheet.ApplyButton()->isEnabled());

    QTest::keyClick(low, Qt::Key_Up);
    QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QCOMPARE(f.settings.GetMmolTarget(), (TargetRange{1, 66}));
    QCOMPARE(f.refreshes, 1);
    QVERIFY(sheet.isVisible());
}

void TestSettingsDialogs::sheetHandEditedValueChoosesNoButton()
{
    DialogsFixture f({}, "[Settings]\nPort=7\n[DocLoad]\nTimeDF=9\n");
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    sheet.Tabs()->setCurrentIndex(OptionsSheetState::DocLoadPage);
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), -1);
    QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::TimeFormat)->Chosen(), -1);
    QCOMPARE(sheet.DocLoadPage()->Group(DocLoadPageState::DateFormat)->Chosen(), 0);
    // A button can still be chosen, and counts as a change.
    PortButton(sheet, 0)->click();
    QCOMPARE(sheet.PortPage()->Ports()->checkedId(), 0);
    QVERIFY(sheet.ApplyButton()->isEnabled());
}

void TestSettingsDialogs::sheetRefusedBandOnOk()
{
    DialogsFixture f;
    {
        COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
        sheet.show();
        sheet.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
        TargetSpinBox* low = sheet.TargetPage()->Mgdl()->Low();
        low->setFocus();
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(low, Qt::Key_Up);
        QCOMPARE(low->text(), QStringLiteral("130.0"));
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        QVERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
    }
    QCOMPARE(f.prompter.Texts(), QStringList{"Low boundary is greater than high boundary - mg/dL target was not "
                                             "changed!  Check low and high boundary settings."});
    COptionsPropertySheet reopened(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    reopened.Tabs()->setCurrentIndex(OptionsSheetState::TargetPage);
    QCOMPARE(reopened.TargetPage()->Mgdl()->Low()->text(), QStringLiteral("80.0"));
    QCOMPARE(reopened.TargetPage()->Mgdl()->High()->text(), QStringLiteral("120.0"));
}

void TestSettingsDialogs::sheetCancelStoresNothing()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    sheet.show();
    PortButton(sheet, 3)->click();
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    QVERIFY(!sheet.isVisible());
    QVERIFY(f.store.writes.isEmpty());
    QCOMPARE(f.refreshes, 0);
}

void TestSettingsDialogs::sheetDeviceChoice()
{
    DialogsFixture f;
    COptionsPropertySheet sheet(f.settings, f.prompter, f.Refresh(), kDevices, nullptr);
    sheet.show();
    QComboBox* combo = sheet.PortPage()->DeviceChoice(2);
    // The list offers the system's devices; the text is the path alone.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(combo->model()->index(1, 1).data().toString(), QStringLiteral("USB-Serial Controller"));
    combo->setCurrentIndex(1);
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(sheet.ApplyButton()->isEnabled());
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(ReadPortDevice(f.store, 3), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ReadPortNumber(f.store), 2);
}

void TestSettingsDialogs::docPropertiesShowsAndWrites()
{
    DialogsFixture f;
    auto doc = f.Document();
    doc->SetFirstName("Ada");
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
    QCOMPARE(doc->GetComments(), QStringLiteral("first line\r\nsecond line\r\nthird"));
    QCOMPARE(doc->GetDisplayUnit(), 0);
    QCOMPARE(doc->GetClockFormat(), 0);
    QVERIFY(doc->IsModified());
    QCOMPARE(view.updates, 1);
    doc->RemoveView(view);
}

void TestSettingsDialogs::docPropertiesRefusesReversedBand()
{
    DialogsFixture f;
    auto doc = f.Document();
    CDocPropertiesDlg dialog(*doc, f.prompter, nullptr);
    dialog.show();
    dialog.FirstName()->setText("Changed");
    TargetSpinBox* low = dialog.Mmol()->Low();
    low->setFocus();
    for (int i = 0; i < 23; ++i)
        QTest::keyClick(low, Qt::Key_Up);
    QCOMPARE(low->text(), QStringLiteral("6.7"));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(doc->GetFirstName(), QString());
    QVERIFY(!doc->IsModified());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!doc->IsModified());
}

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
    QTest::keyClicks(dialog.Comments(), QString(990, u'a'));
    // A paste in the middle keeps only what fits, at its place.
    QTextCursor cursor = dialog.Comments()->textCursor();
    cursor.setPosition(10);
    dialog.Comments()->setTextCursor(cursor);
    dialog.Comments()->insertPlainText(QString(20, u'b'));
    const QString comments = dialog.Comments()->toPlainText();
    QCOMPARE(comments.size(), 1000);
    QCOMPARE(comments.mid(10, 10), QString(10, u'b'));
    QCOMPARE(comments.mid(20, 1), QStringLiteral("a"));
    QTest::keyClick(dialog.Comments(), Qt::Key_Z);
    QCOMPARE(dialog.Comments()->toPlainText().size(), 1000);
    // Deleting makes room again.
    QTest::keyClick(dialog.Comments(), Qt::Key_Backspace);
    QTest::keyClick(dialog.Comments(), Qt::Key_C);
    QCOMPARE(dialog.Comments()->toPlainText().mid(19, 1), QStringLiteral("c"));

    // A line break takes two of the thousand, as the document keeps it.
    dialog.Comments()->clear();
    QTest::keyClicks(dialog.Comments(), QString(996, u'a'));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(dialog.Comments(), Qt::Key_Return);
    QCOMPARE(dialog.Comments()->toPlainText(), QString(996, u'a') + "\n\n");
}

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
    QVERIFY(dialog.Line(5)->x() > dialog.Line(4)->x());
    QCOMPARE(dialog.Line(5)->y(), dialog.Line(0)->y());
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(f.store.writes.isEmpty());
}

void TestSettingsDialogs::dialogsAreWholeAndCentred_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Settings..., every page") << "sheet";
    QTest::newRow("Document Properties") << "properties";
    QTest::newRow("Download Log...") << "log";
}

void TestSettingsDialogs::dialogsAreWholeAndCentred()
{
    QFETCH(QString, dialog);
    DialogsFixture f;
    auto doc = f.Document();
    QWidget owner;
    // An owner in the middle of the screen, so that the dialog need not be
    // moved to stay on it.
    const QRect screen = owner.screen()->availableGeometry();
    owner.setGeometry(screen.adjusted(screen.width() / 8, screen.height() / 8, -screen.width() / 8, -screen.height() / 8));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    std::unique_ptr<QDialog> shown;
    if (dialog == "sheet") {
        auto sheet = std::make_unique<COptionsPropertySheet>(f.settings, f.prompter, f.Refresh(), kDevices, &owner);
        sheet->show();
        for (int i = 0; i < sheet->Tabs()->count(); ++i) {
            sheet->Tabs()->setCurrentIndex(i);
            VerifyNothingCut(*sheet);
        }
        shown = std::move(sheet);
    } else if (dialog == "properties") {
        shown = std::make_unique<CDocPropertiesDlg>(*doc, f.prompter, &owner);
        VerifyNothingCut(*shown);
    } else {
        shown = std::make_unique<CDownloadLogDlg>(f.store, &owner);
        VerifyNothingCut(*shown);
    }
    shown->hide();
    VerifyCentredOver(*shown, owner);
}

QTEST_MAIN(TestSettingsDialogs)
#include "test_settings_dialogs.moc"
