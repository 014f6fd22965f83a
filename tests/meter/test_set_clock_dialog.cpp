/*
 * Checks the clock dialog as the user meets it: the values and limits it opens with, which input
 * its number fields accept, and what it hands back. The values read from the dialog are finally
 * turned into the command bytes for the meter, which ties the display to what is sent.
 */
#include <QtTest>

#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "framework/Text.h"
#include "meter/SetClockDialog.h"

class TestSetClockDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheValuesAndRanges();
    void numbersChangeOnlyByTheirArrows();
    void valuesAreWhatIsShown();
};

void TestSetClockDialog::opensWithTheValuesAndRanges()
{
    // The values are month, day, year, hour, minute, second and PM, so this is 22 December of year
    // 26, 12:15:00 AM.
    const ClockDialogValues opening{12, 22, 26, 12, 15, 0, false};
    SetClockDialog dialog(opening);
    QCOMPARE(dialog.windowTitle(), Text(TextId::SetClockCaption));
    const struct {
        QSpinBox* spin;
        int minimum, maximum, value;
    } rows[] = {
        {dialog.Month(), 1, 12, 12}, {dialog.Day(), 1, 31, 22},   {dialog.Year(), 0, 99, 26},
        {dialog.Hour(), 1, 12, 12},  {dialog.Minute(), 0, 59, 15}, {dialog.Second(), 0, 59, 0},
    };
    for (const auto& row : rows) {
        QCOMPARE(row.spin->minimum(), row.minimum);
        QCOMPARE(row.spin->maximum(), row.maximum);
        QCOMPARE(row.spin->value(), row.value);
        QVERIFY(row.spin->alignment() & Qt::AlignRight);
    }
    QVERIFY(dialog.AmButton()->isChecked());
    QVERIFY(!dialog.PmButton()->isChecked());
    QCOMPARE(dialog.Values(), opening);
}

void TestSetClockDialog::numbersChangeOnlyByTheirArrows()
{
    SetClockDialog dialog({3, 5, 5, 2, 5, 9, true});
    dialog.show();
    QSpinBox* minute = dialog.Minute();
    // Key events are meant for the focused field, so the dialog is shown and focus set first.
    minute->setFocus();
    QTest::keyClicks(minute, "7");
    // The typed 7 is ignored and the 5 stays, while the arrow key below moves it to 6.
    QCOMPARE(minute->value(), 5);
    QTest::keyClick(minute, Qt::Key_Up);
    QCOMPARE(minute->value(), 6);
    QVERIFY(minute->findChild<QLineEdit*>()->isReadOnly());
    // The day does not follow the month: the meter gets whatever was chosen.
    dialog.Month()->setValue(2);
    dialog.Day()->setValue(31);
    QCOMPARE(dialog.Day()->value(), 31);
}

void TestSetClockDialog::valuesAreWhatIsShown()
{
    SetClockDialog dialog({3, 5, 5, 2, 5, 9, false});
    QTest::mouseClick(dialog.PmButton(), Qt::LeftButton);
    dialog.Hour()->setValue(12);
    const ClockDialogValues values = dialog.Values();
    QCOMPARE(values, (ClockDialogValues{3, 5, 5, 12, 5, 9, true}));
    // Numbers go out without leading zeros, and 12 PM is sent as hour 12.
    QCOMPARE(SetClockCommand(values), QByteArray("DMT3/5/5 12:5:9\r"));
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestSetClockDialog)
#include "test_set_clock_dialog.moc"
