#pragma once
#include <QDialog>

#include "meter/protocol/MeterClock.h"

class Prompter;
class QRadioButton;
class QSpinBox;

// "Setting Clock...": the meter's new date and time, six numbers the user
// changes only with their arrows, and AM or PM. OK refuses a day that its
// month has not (the meter would keep its old clock without a word), with
// a message through `prompter`, and the dialog stays open.
class SetClockDialog : public QDialog
{
    Q_OBJECT

public:
    SetClockDialog(const ClockDialogValues& opening, Prompter& prompter, QWidget* parent = nullptr);

    ClockDialogValues Values() const;
    void accept() override;

    QSpinBox* Month() const { return m_month; }
    QSpinBox* Day() const { return m_day; }
    QSpinBox* Year() const { return m_year; }
    QSpinBox* Hour() const { return m_hour; }
    QSpinBox* Minute() const { return m_minute; }
    QSpinBox* Second() const { return m_second; }
    QRadioButton* AmButton() const { return m_am; }
    QRadioButton* PmButton() const { return m_pm; }

private:
    Prompter& m_prompter;
    QSpinBox* m_month;
    QSpinBox* m_day;
    QSpinBox* m_year;
    QSpinBox* m_hour;
    QSpinBox* m_minute;
    QSpinBox* m_second;
    QRadioButton* m_am;
    QRadioButton* m_pm;
};

// The Set Clock dialog, modal and centred over the main window.
class DialogClockChooser : public ClockChooser
{
public:
    DialogClockChooser(QWidget* parent, Prompter& prompter) : m_parent(parent), m_prompter(prompter) {}
    std::optional<ClockDialogValues> ChooseClock(const ClockDialogValues& opening) override;

private:
    QWidget* m_parent;
    Prompter& m_prompter;
};
