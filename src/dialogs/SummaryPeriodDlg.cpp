/*
 * Asks for a first and a last day and hands them back as numbers of the form yyyymmdd. The
 * constructor turns the given period into two date fields, accept keeps the dialog open while the
 * days are reversed, and Period turns the fields back into numbers. Equal days pass, as a period
 * of one day.
 */
#include "dialogs/SummaryPeriodDlg.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/Prompter.h"
#include "framework/Text.h"

namespace {
QDate DateOf(int32_t yyyymmdd)
{
    // For 20000315: 2000, then 200003 % 100 = 3, then 15.
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int32_t NumberOf(QDate date)
{
    // The inverse of DateOf: 2000 * 10000 + 3 * 100 + 15 = 20000315.
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QDateEdit* DayEdit(int32_t day, DateOrder order, QWidget* parent)
{
    auto* edit = new QDateEdit(DateOf(day), parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(order == DateOrder::MonthDayYear ? QStringLiteral("MM-dd-yyyy")
                                                            : QStringLiteral("dd-MM-yyyy"));
    return edit;
}
} // namespace

CSummaryPeriodDlg::CSummaryPeriodDlg(SummaryPeriod period, DateOrder order, Prompter& prompter, QWidget* owner)
    : QDialog(owner), m_prompter(prompter), m_from(DayEdit(period.From, order, this)),
      m_to(DayEdit(period.To, order, this))
{
    setWindowTitle(Text(TextId::SummaryPeriodCaption));
    auto* hint = new QLabel(Text(TextId::SummaryPeriodHint), this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    auto* days = new QFormLayout;
    days->addRow(Text(TextId::SummaryPeriodFrom), m_from);
    days->addRow(Text(TextId::SummaryPeriodTo), m_to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The slot named is QDialog's, but accept is virtual, so OK still runs the order check of the
    // override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(days);
    layout->addWidget(buttons);
}

SummaryPeriod CSummaryPeriodDlg::Period() const
{
    return {NumberOf(m_from->date()), NumberOf(m_to->date())};
}

void CSummaryPeriodDlg::accept()
{
    if (m_from->date() > m_to->date()) {
        m_prompter.Warning(Text(TextId::SummaryPeriodReversed));
        return;
    }
    QDialog::accept();
}
