/*
 * Runs the commands that open dialogs through the whole program and checks what they leave behind:
 * stored settings, a changed document, the list's header, a log book written or printed. Work on a
 * dialog is passed as a callback that runs while the command is waiting for it, and the outcome is
 * checked after the command has returned. Each test builds its own fixture with its own profile,
 * so a setting stored by one does not reach the next.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "app/AppFixture.h"
#include "app/DocumentFrame.h"
#include "dialogs/DocLoadPropertyPage.h"
#include "dialogs/DocPropertiesDlg.h"
#include "dialogs/DownloadLogDlg.h"
#include "dialogs/GraphRangesDlg.h"
#include "dialogs/OptionsPropertySheet.h"
#include "dialogs/RadioGroupBox.h"
#include "dialogs/TargetSpinBox.h"
#include "dialogs/TimeRangesDlg.h"
#include "resources/CommandIds.h"
#include "settings/ProfileKeys.h"
#include "views/KvrView.h"
#include "views/ReadingListModel.h"

namespace {
// Runs `command`; while its dialog, over the main window, is open, `act` gets it.
template <typename Dialog> void WithDialog(AppFixture& f, CommandId command, const std::function<void(Dialog&)>& act)
{
    // If the parent check fails, only the lambda is left: `act` is skipped, the dialog is still
    // rejected by WithModalDialog, and the test counts as failed.
    const DialogRun run = WithModalDialog<Dialog>(f, command, [&](Dialog& dialog) {
        QCOMPARE(dialog.parentWidget(), &f.Frame());
        act(dialog);
    });
    // The two flags tell a command that did not run from one that ran without bringing up a dialog
    // of this type. A failure returns from this helper only, so the calling test carries on to its
    // next line.
    QVERIFY(run.ran);
    QVERIFY(run.seen);
}

// A new readings document stored and shown in mg/dL.
CKvrDoc& NewMgdlDocument(AppFixture& f)
{
    f.Frame().RunCommand(CommandId::FileNew);
    auto* doc = static_cast<CKvrDoc*>(f.Frame().ActiveDocument());
    // Both units are set here so that the tests do not depend on what the download or the profile
    // chose.
    doc->SetStorageUnit(1);
    doc->SetDisplayUnit(1);
    // Cleared after the units are set, so that a later IsModified() can be put down to the dialog
    // alone.
    doc->SetModifiedFlag(false);
    doc->UpdateAllViews();
    return *doc;
}

// Modal, and shown with its middle over the main window's.
void VerifyModalOverMainWindow(AppFixture& f, QDialog& dialog)
{
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.isVisible());
    const QPoint offset = dialog.frameGeometry().center() - f.Frame().frameGeometry().center();
    // A few pixels are allowed for rounding and window frames: an offset of (1, -2) adds up to 3
    // and passes, (3, 2) adds up to 5 and fails.
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

QString UnitTitle(AppFixture& f)
{
    // The active view may be of another kind; the title is then empty and the comparison fails
    // instead of the cast going wrong. Column 6 is the one whose header names the unit.
    auto* list = dynamic_cast<CKvrView*>(f.Frame().ActiveFrame()->GetActiveView());
    return list ? list->Model().headerData(6, Qt::Horizontal).toString() : QString();
}
} // namespace

class TestDialogCommands : public QObject
{
    Q_OBJECT

private slots:
    void enabled_data();
    void enabled();
    void changedSettingShowsAtOnce();
    void documentPropertiesEditsTheActiveDocument();
    void downloadLogShowsTheDownload();
    void timeRangesStoresTheRanges();
    void graphRangesStoresTheBands();
    void logbookTakesTheDialogsRanges_data();
    void logbookTakesTheDialogsRanges();
    void logbookStopsAtCancel_data();
    void logbookStopsAtCancel();
};

void TestDialogCommands::enabled_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("withDocument");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Change Settings..., no window") << int(CommandId::ChangeSettings) << false << true;
    QTest::newRow("View Download Log, no window") << int(CommandId::ViewDownloadLog) << false << true;
    QTest::newRow("Change Settings..., readings") << int(CommandId::ChangeSettings) << true << true;
    QTest::newRow("Document Properties, readings") << int(CommandId::Properties) << true << true;
    QTest::newRow("Document Properties, no window") << int(CommandId::Properties) << false << false;
    QTest::newRow("Time Ranges, no window") << int(CommandId::TimeRanges) << false << true;
    QTest::newRow("Time Ranges, readings") << int(CommandId::TimeRanges) << true << true;
    QTest::newRow("Graph Glucose Ranges, no window") << int(CommandId::GraphGlucoseRanges) << false << true;
    QTest::newRow("Graph Glucose Ranges, readings") << int(CommandId::GraphGlucoseRanges) << true << true;
    QTest::newRow("Log Book Export..., readings") << int(CommandId::LogbookExport) << true << true;
    QTest::newRow("Log Book Export..., no window") << int(CommandId::LogbookExport) << false << false;
    QTest::newRow("Log Book Print..., readings") << int(CommandId::LogbookPrint) << true << true;
    QTest::newRow("Log Book Print..., no window") << int(CommandId::LogbookPrint) << false << false;
}

void TestDialogCommands::enabled()
{
    QFETCH(int, command);
    QFETCH(bool, withDocument);
    QFETCH(bool, enabled);
    AppFixture f;
    QVERIFY(f.Start());
    if (withDocument)
        QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    // Asks only whether the command is enabled and does not run it, so no dialog has to be
    // answered here.
    QCOMPARE(f.Frame().IsCommandEnabled(CommandId(command)), enabled);
}

void TestDialogCommands::changedSettingShowsAtOnce()
{
    AppFixture f;
    QVERIFY(f.Start());
    NewMgdlDocument(f);
    QCOMPARE(UnitTitle(f), QStringLiteral("mg/dL"));
    // Drops the messages of the start and the new document, so that the count below covers the
    // settings change alone.
    f.prompter.messages.clear();
    WithDialog<COptionsPropertySheet>(f, CommandId::ChangeSettings, [](COptionsPropertySheet& sheet) {
        sheet.Tabs()->setCurrentIndex(OptionsSheetState::DocLoadPage);
        // Clicked rather than set, so the dialog reacts as it would to a user. Button 2 is also
        // the number read back from the profile at the end.
        sheet.DocLoadPage()->Group(DocLoadPageState::UnitFormat)->Buttons()->button(2)->click();
        sheet.OkButton()->click();
    });
    // The open list shows the new unit without being reopened, though the document is still stored
    // in mg/dL.
    QCOMPARE(UnitTitle(f), QStringLiteral("mmol/L"));
    // The list's unit warning, once.
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages.front().text.startsWith("Original document units are mg/dL."));
    QCOMPARE(ReadSetting(f.profile, ProfileKey::UnitSetting), 2);
}

void TestDialogCommands::documentPropertiesEditsTheActiveDocument()
{
    AppFixture f;
    QVERIFY(f.Start());
    CKvrDoc* doc = &NewMgdlDocument(f);
    WithDialog<CDocPropertiesDlg>(f, CommandId::Properties, [](CDocPropertiesDlg& dialog) {
        // The button's id is not the unit's number: button 1 leaves the document with display unit
        // 0, shown as mmol/L.
        dialog.DisplayUnit()->Buttons()->button(1)->click();
        dialog.OkButton()->click();
    });
    QCOMPARE(doc->GetDisplayUnit(), 0);
    QVERIFY(doc->IsModified());
    QCOMPARE(UnitTitle(f), QStringLiteral("mmol/L"));
}

void TestDialogCommands::downloadLogShowsTheDownload()
{
    AppFixture f;
    QVERIFY(f.Start());
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    WithDialog<CDownloadLogDlg>(f, CommandId::ViewDownloadLog, [](CDownloadLogDlg& dialog) {
        QCOMPARE(dialog.Line(0)->text(), QStringLiteral("03-05-2024"));
        // One download has run, so the second line of the log is still empty.
        QCOMPARE(dialog.Line(1)->text(), QString());
        dialog.OkButton()->click();
    });
}

void TestDialogCommands::timeRangesStoresTheRanges()
{
    AppFixture f;
    QVERIFY(f.Start());
    QVERIFY(f.Frame().RunCommand(CommandId::FileNew));
    f.prompter.messages.clear();
    WithDialog<CTimeRangesDlg>(f, CommandId::TimeRanges, [&f](CTimeRangesDlg& dialog) {
        VerifyModalOverMainWindow(f, dialog);
        QCOMPARE(dialog.Hour(0)->value(), 6);
        dialog.Hour(0)->setValue(5);
        dialog.OkButton()->click();
        // Checked inside the callback: afterwards WithModalDialog would have closed the dialog
        // anyway, and a dead OK button would go unnoticed.
        QVERIFY(!dialog.isVisible());
    });
    // Bounds are stored as hours times 100 plus minutes. Only the hour was changed, from 6 to 5,
    // so the minute stays at 30: 5 * 100 + 30 = 530.
    QCOMPARE(ReadTimeRangeBounds(f.profile)[0], 530);
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestDialogCommands::graphRangesStoresTheBands()
{
    AppFixture f;
    QVERIFY(f.Start());
    WithDialog<CGraphRangesDlg>(f, CommandId::GraphGlucoseRanges, [&f](CGraphRangesDlg& dialog) {
        VerifyModalOverMainWindow(f, dialog);
        QCOMPARE(dialog.Low(GlucoseUnit::MgdL, 0)->text(), QStringLiteral("10.0"));
        dialog.Low(GlucoseUnit::MgdL, 0)->setValue(20);
        dialog.OkButton()->click();
        QVERIFY(!dialog.isVisible());
    });
    // The low value moves from 10.0 to 20 in the dialog, and the first number of the stored mg/dL
    // ranges has to follow.
    QCOMPARE(ReadGraphGlucoseRanges(f.profile, GlucoseUnit::MgdL)[0], 20);
}

void TestDialogCommands::logbookTakesTheDialogsRanges_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("export") << int(CommandId::LogbookExport);
    QTest::newRow("print") << int(CommandId::LogbookPrint);
}

void TestDialogCommands::logbookTakesTheDialogsRanges()
{
    // Lunch made to end at 2:30 PM takes the reading of 14:05.
    QFETCH(int, command);
    AppFixture f;
    QVERIFY(f.Start());
    NewMgdlDocument(f);
    f.prompter.messages.clear();
    const QString path = f.folder.filePath(QStringLiteral("logbook.txt"));
    // Queued for both rows, though only the export row reads the file afterwards.
    f.files.answers = {path};
    WithDialog<CTimeRangesDlg>(f, CommandId(command), [&f](CTimeRangesDlg& dialog) {
        VerifyModalOverMainWindow(f, dialog);
        dialog.Hour(3)->setValue(2);
        dialog.Minute(3)->setValue(30);
        dialog.OkButton()->click();
    });
    // The dialog takes hours on a 12-hour clock. The bound was 1300, so 2 and 30 in the same half
    // of the day give 1430, which now lies after the reading of 14:05.
    QCOMPARE(ReadTimeRangeBounds(f.profile)[3], 1430);
    // 5 March 2024 was a Tuesday. Each doubled backslash in the literal is a single one in the
    // file, where it separates the cells: the first cell after the date is blank, the second
    // starts with the reading, 123.
    const QByteArray dayLine = "TUE 03-05-24\\            \\123 -";
    if (command == int(CommandId::LogbookExport)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line break in front makes the match start at the beginning of a line.
        QVERIFY(file.readAll().contains("\r\n" + dayLine));
        QCOMPARE(f.prompter.Texts(), QStringList{"Export of data was successful."});
    } else {
        QCOMPARE(f.printing.printDialogs.size(), 1);
        QCOMPARE(f.printing.printedPages, QVector<int>{1});
        QVERIFY(f.prompter.messages.isEmpty());
    }
}

void TestDialogCommands::logbookStopsAtCancel_data()
{
    logbookTakesTheDialogsRanges_data();
}

void TestDialogCommands::logbookStopsAtCancel()
{
    QFETCH(int, command);
    AppFixture f;
    QVERIFY(f.Start());
    NewMgdlDocument(f);
    f.prompter.messages.clear();
    // A file name is ready although none should be asked for: an export that went on after Cancel
    // would then write the file and fail the check for it below.
    f.files.answers = {f.folder.filePath(QStringLiteral("logbook.txt"))};
    WithDialog<CTimeRangesDlg>(f, CommandId(command), [](CTimeRangesDlg& dialog) {
        dialog.Hour(3)->setValue(2);
        dialog.CancelButton()->click();
    });
    // Neither a file nor a printer may be asked for: cancelling the ranges ends the whole command,
    // not just its first step.
    QVERIFY(f.files.requests.isEmpty());
    QVERIFY(f.printing.printDialogs.isEmpty());
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("logbook.txt"))));
    // The hour typed before Cancel would have given 1400; the stored bound must still be 1300.
    QCOMPARE(ReadTimeRangeBounds(f.profile)[3], 1300);
}

QTEST_MAIN(TestDialogCommands)
#include "test_dialog_commands.moc"
