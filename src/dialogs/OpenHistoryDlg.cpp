#include "dialogs/OpenHistoryDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "framework/Prompter.h"
#include "framework/Text.h"

namespace {
QDate DateOf(int32_t yyyymmdd)
{
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

int32_t NumberOf(QDate date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Days as the history's titles write them, whatever the documents' order.
QDateEdit* DayEdit(QWidget* parent)
{
    auto* edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}
} // namespace

COpenHistoryDlg::COpenHistoryDlg(OpenHistoryState& state, Prompter& prompter, QWidget* owner)
    : QDialog(owner),
      m_state(state),
      m_prompter(prompter),
      m_meter(new QComboBox(this)),
      m_all(new QRadioButton(Text(TextId::OpenHistoryAll), this)),
      m_days(new QRadioButton(Text(TextId::OpenHistoryDays), this)),
      m_from(DayEdit(this)),
      m_to(DayEdit(this))
{
    setWindowTitle(Text(TextId::OpenHistoryCaption));
    setModal(true);
    // A combo box item is plain text: names and serial numbers from files stay as they are.
    for (const HistoryMeter& meter : m_state.Meters())
        m_meter->addItem(OpenHistoryState::MeterText(meter));
    m_meter->setCurrentIndex(m_state.Chosen());
    m_all->setChecked(m_state.AllReadings());
    m_days->setChecked(!m_state.AllReadings());

    auto* meterLabel = new QLabel(Text(TextId::OpenHistoryMeter), this);
    meterLabel->setBuddy(m_meter);
    auto* days = new QFormLayout;
    days->addRow(Text(TextId::OpenHistoryFrom), m_from);
    days->addRow(Text(TextId::OpenHistoryTo), m_to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meterLabel);
    layout->addWidget(m_meter);
    layout->addWidget(m_all);
    layout->addWidget(m_days);
    layout->addLayout(days);
    layout->addWidget(buttons);

    connect(m_meter, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_state.Choose(index);
        ShowDays();
    });
    connect(m_all, &QRadioButton::toggled, this, [this](bool all) {
        m_state.SetAllReadings(all);
        ShowDays();
    });
    connect(m_from, &QDateEdit::dateChanged, this, [this](QDate date) {
        m_state.SetFrom(NumberOf(date));
        m_state.SetAllReadings(false);
        m_days->setChecked(true);
    });
    connect(m_to, &QDateEdit::dateChanged, this, [this](QDate date) {
        m_state.SetTo(NumberOf(date));
        m_state.SetAllReadings(false);
        m_days->setChecked(true);
    });
    ShowDays();
}

void COpenHistoryDlg::ShowDays()
{
    const QSignalBlocker fromBlocker(m_from);
    const QSignalBlocker toBlocker(m_to);
    m_from->setDate(DateOf(m_state.From()));
    m_to->setDate(DateOf(m_state.To()));
}

void COpenHistoryDlg::accept()
{
    if (const TextId refusal = m_state.Refusal(); refusal != TextId::None) {
        m_prompter.Warning(Text(refusal));
        return;
    }
    QDialog::accept();
}
