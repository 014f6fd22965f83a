#pragma once
#include <QDialog>

#include "document/SummaryFigures.h"
#include "model/DisplayFormats.h"

class Prompter;
class QDateEdit;

// "Summary Report...": the first and last day of the summary, opening on
// the default period. OK with the first day after the last refuses and
// stays open.
class CSummaryPeriodDlg : public QDialog
{
    Q_OBJECT

public:
    CSummaryPeriodDlg(SummaryPeriod period, DateOrder order, Prompter& prompter, QWidget* owner);

    SummaryPeriod Period() const;
    QDateEdit* FromEdit() const { return m_from; }
    QDateEdit* ToEdit() const { return m_to; }

    void accept() override;

private:
    Prompter& m_prompter;
    QDateEdit* m_from;
    QDateEdit* m_to;
};
