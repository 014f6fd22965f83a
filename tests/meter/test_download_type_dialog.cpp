/*
 * Tests the download type dialog in two ways: built directly, for its texts, enabled buttons and
 * layout, and run through its chooser, for the answer that each way of leaving it gives.
 * ChooseDownloadType() does not return while its modal dialog is up, so choice() queues the user's
 * action on a zero timer first, and the action then runs inside the dialog's own event loop.
 * choice_data() pairs each action with whether a type must come back.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "framework/Text.h"
#include "meter/widgets/DownloadTypeDialog.h"

class TestDownloadTypeDialog : public QObject
{
    Q_OBJECT

private slots:
    void looksAsItShould();
    void choice_data();
    void choice();
    void buttonTextsAreWholeUnderAStyleSheet();
};

void TestDownloadTypeDialog::looksAsItShould()
{
    DownloadTypeDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Download type..."));
    QCOMPARE(dialog.Reminder()->text(),
             QStringLiteral("Before proceeding the interface cable must be connected properly and the meter must be "
                            "on.  Please indicate retrieval type."));
    QCOMPARE(dialog.Reminder()->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.DatalogButton()->text(), QStringLiteral("Datalog"));
    QCOMPARE(dialog.InsulinButton()->text(), QStringLiteral("Insulin + Datalog"));
    QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog.DatalogButton()->isEnabled());
    QVERIFY(!dialog.InsulinButton()->isEnabled());
    // geometry() is in the parent's coordinates, so it can be compared with the dialog's rect()
    // for direct children.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        QVERIFY(dialog.rect().contains(child->geometry()));
}

void TestDownloadTypeDialog::buttonTextsAreWholeUnderAStyleSheet()
{
    // A theme's style sheet polishes the buttons only when they are shown;
    // a size taken before that cuts "Insulin + Datalog".
    qApp->setStyleSheet(QStringLiteral("QPushButton { padding: 4px 18px; font-size: 15px; }"));
    {
        // The inner block destroys the dialog before the application's style sheet is taken away
        // again.
        DownloadTypeDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QPushButton* button : {dialog.DatalogButton(), dialog.InsulinButton(), dialog.CancelButton()}) {
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
            QVERIFY(dialog.rect().contains(button->geometry()));
        }
    }
    // The style sheet belongs to the application, so it would otherwise carry over into the tests
    // that run next.
    qApp->setStyleSheet(QString());
}

void TestDownloadTypeDialog::choice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("Datalog") << "datalog" << true;
    // Return is sent to the dialog, not to a button, so this row holds only while Datalog is what
    // Enter presses.
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("closed") << "close" << false;
    QTest::newRow("disabled Insulin + Datalog does nothing, then Cancel") << "insulin" << false;
}

void TestDownloadTypeDialog::choice()
{
    QFETCH(QString, action);
    QFETCH(bool, chosen);

    QWidget mainWindow;
    mainWindow.show();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<DownloadTypeDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (action == "datalog")
            QTest::mouseClick(dialog->DatalogButton(), Qt::LeftButton);
        else if (action == "enter")
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (action == "cancel")
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        else if (action == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (action == "close")
            dialog->close();
        else {
            // A click on the disabled button must leave the dialog open; the Cancel after it ends
            // the dialog, hence no type in this row.
            QTest::mouseClick(dialog->InsulinButton(), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        }
        if (dialog->isVisible())
            dialog->reject(); // never leave the test hanging
    });
    DialogDownloadTypeChooser chooser(&mainWindow);
    const std::optional<int32_t> type = chooser.ChooseDownloadType();
    // Datalog and Enter must both give type 0; the other rows must give no value at all, which is
    // not the same as 0.
    QCOMPARE(type.has_value(), chosen);
    if (type)
        QCOMPARE(*type, 0);
}

QTEST_MAIN(TestDownloadTypeDialog)
#include "test_download_type_dialog.moc"
