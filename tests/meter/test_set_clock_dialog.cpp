/*
 * Works the dialog that sets the meter's clock: it is built from a set of values, changed through
 * its spin boxes and buttons, and read back through Values(). The number fields are independent,
 * so they can show a date that does not exist; only OK checks the date as a whole. A refusal goes
 * to a scripted prompter and leaves the dialog open, so the OK tests look at the messages, the
 * result and the visibility together.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "framework/Text.h"
#include "meter/widgets/SetClockDialog.h"
#include "support/ScriptedPrompter.h"

class TestSetClockDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheValuesAndRanges();
    void numbersChangeOnlyByTheirArrows();
    void valuesAreWhatIsShown();
    void okRefusesADayTheMonthHasNot_data();
    void okRefusesADayTheMonthHasNot();
};

void TestSetClockDialog::opensWithTheValuesAndRanges()
{
    // Month, day, year, hour, minute, second, and true for the afternoon: here a quarter past
    // midnight, which a 12-hour clock shows as 12 and not as 0.
    const ClockDialogValues opening{12, 22, 26, 12, 15, 0, false};
    ScriptedPrompter prompter;
    SetClockDialog dialog(opening, prompter);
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
        // The alignment is a set of flags that may hold a vertical part too, so one flag is tested
        // instead of comparing the whole value.
        QVERIFY(row.spin->alignment() & Qt::AlignRight);
    }
    QVERIFY(dialog.AmButton()->isChecked());
    QVERIFY(!dialog.PmButton()->isChecked());
    QCOMPARE(dialog.Values(), opening);
}

void TestSetClockDialog::numbersChangeOnlyByTheirArrows()
{
    ScriptedPrompter prompter;
    SetClockDialog dialog({3, 5, 5, 2, 5, 9, true}, prompter);
    dialog.show();
    QSpinBox* minute = dialog.Minute();
    minute->setFocus();
    QTest::keyClicks(minute, "7");
    // The typed 7 must leave the 5 alone, while the Up key steps it to 6.
    QCOMPARE(minute->value(), 5);
    QTest::keyClick(minute, Qt::Key_Up);
    QCOMPARE(minute->value(), 6);
    // In a QSpinBox typed digits go to this inner field. Making it read-only stops typing but
    // leaves the arrows and the arrow keys working.
    QVERIFY(minute->findChild<QLineEdit*>()->isReadOnly());
    // The day does not follow the month; OK refuses a day the month has not.
    dialog.Month()->setValue(2);
    dialog.Day()->setValue(31);
    // With February shown the day still holds 31, so its maximum was not lowered to the month's
    // length.
    QCOMPARE(dialog.Day()->value(), 31);
}

void TestSetClockDialog::valuesAreWhatIsShown()
{
    ScriptedPrompter prompter;
    SetClockDialog dialog({3, 5, 5, 2, 5, 9, false}, prompter);
    QTest::mouseClick(dialog.PmButton(), Qt::LeftButton);
    dialog.Hour()->setValue(12);
    const ClockDialogValues values = dialog.Values();
    // The inner parentheses are needed: the macro would take the commas between the braces for
    // separators of its own arguments.
    QCOMPARE(values, (ClockDialogValues{3, 5, 5, 12, 5, 9, true}));
    // Numbers go out without leading zeros, so 5 minutes is "5", and a carriage return ends the
    // command. The hour is sent on a 24-hour clock, where 12 in the afternoon is noon and stays
    // 12.
    QCOMPARE(SetClockCommand(values), QByteArray("DMT3/5/5 12:5:9\r"));
}

void TestSetClockDialog::okRefusesADayTheMonthHasNot_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // The two digits of the year need a century before leap years can be judged: 26, 24, 5 and 0
    // count as 20xx, 99 as 1999.
    QTest::newRow("31 February") << 2 << 31 << 26 << "February 2026 has no day 31.  Choose a day from 1 to 28.";
    QTest::newRow("29 February of a leap year") << 2 << 29 << 24 << QString();
    // The year 0 must be read as 2000, which is a leap year because 400 divides it; 1900 was none.
    QTest::newRow("29 February 2000") << 2 << 29 << 0 << QString();
    QTest::newRow("29 February 1999") << 2 << 29 << 99 << "February 1999 has no day 29.  Choose a day from 1 to 28.";
    QTest::newRow("31 April") << 4 << 31 << 5 << "April 2005 has no day 31.  Choose a day from 1 to 30.";
    QTest::newRow("31 December 1999") << 12 << 31 << 99 << QString();
}

void TestSetClockDialog::okRefusesADayTheMonthHasNot()
{
    // The meter keeps its old clock when it is sent a day that does not
    // exist, and says nothing: the dialog must not send one.
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, refusal);
    ScriptedPrompter prompter;
    SetClockDialog dialog({month, day, year, 2, 5, 9, true}, prompter);
    dialog.show();
    QPushButton* ok = nullptr;
    // OK is found as the default button, not by its label, so the wording can change without
    // breaking the test.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault())
            ok = button;
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    if (refusal.isEmpty()) {
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        return;
    }
    QCOMPARE(prompter.Texts(), QStringList{refusal});
    QCOMPARE(prompter.messages[0].icon, PromptIcon::Warning);
    QVERIFY(dialog.isVisible());
    // Rejected is also the result a dialog has before it is finished. Together with isVisible() it
    // says that OK did not close the dialog, not that the user cancelled it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Another day, and OK takes it.
    dialog.Day()->setValue(28);
    // Day 28 exists in every month, so this second click has to succeed for each refused row. The
    // message count stays at 1 because no new refusal came.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(prompter.messages.size(), 1);
}

QTEST_MAIN(TestSetClockDialog)
#include "test_set_clock_dialog.moc"
