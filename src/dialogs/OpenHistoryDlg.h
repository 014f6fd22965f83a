#pragma once
#include <QDialog>

#include "dialogs/OpenHistoryState.h"

class Prompter;
class QComboBox;
class QDateEdit;
class QRadioButton;

// "Open History...": a meter of the history and a period of its readings.
// OK with the first day after the last refuses and stays open.
class COpenHistoryDlg : public QDialog
{
    Q_OBJECT

public:
    COpenHistoryDlg(OpenHistoryState& state, Prompter& prompter, QWidget* owner);

    QComboBox* Meter() const { return m_meter; }
    QRadioButton* All() const { return m_all; }
    QRadioButton* Days() const { return m_days; }
    QDateEdit* FromEdit() const { return m_from; }
    QDateEdit* ToEdit() const { return m_to; }

    void accept() override;

private:
    void ShowDays();

    OpenHistoryState& m_state;
    Prompter& m_prompter;
    QComboBox* m_meter;
    QRadioButton* m_all;
    QRadioButton* m_days;
    QDateEdit* m_from;
    QDateEdit* m_to;
};
