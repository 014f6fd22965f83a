/*
 * Shows the start and end of four time ranges and a delimiter, and stores them on OK. The
 * constructor builds the fields and then fills them from the profile; Values reads them back into
 * the same structure. Checking, writing and messages are left to StoreTimeRanges, whose result
 * decides whether the dialog closes. The fields are the only copy of the values the dialog keeps.
 */
#include "dialogs/TimeRangesDlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/DelimiterSpinBox.h"
#include "dialogs/GroupTitle.h"
#include "framework/DialogUnits.h"
#include "framework/Text.h"

namespace {
// Indexed by range number, so the order has to match that of the times: name k belongs to times 2k
// and 2k + 1.
constexpr TextId RangeNames[TimeRangeCount] = {TextId::RangeBreakfast, TextId::RangeLunch, TextId::RangeDinner,
                                               TextId::RangeBedtime};

QLabel* PlainLabel(TextId text, QWidget* parent)
{
    auto* label = new QLabel(Text(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSpinBox* NumberSpin(int minimum, int maximum, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return spin;
}
} // namespace

CTimeRangesDlg::CTimeRangesDlg(ProfileStore& store, Prompter& prompter, QWidget* owner)
    : QDialog(owner), m_store(store), m_prompter(prompter)
{
    setWindowTitle(Text(TextId::TimeRangesCaption));
    setModal(true);
    const DialogUnits units(font());
    // The lower limit that sizeHint applies. It has to be set before adjustSize at the end of the
    // constructor, which asks for that hint.
    m_unitsSize = units.Size(275, 228);

    // Made in the order the tab key goes: the times from Breakfast's start,
    // then the right-hand column from the top.
    auto* ranges = new QVBoxLayout;
    ranges->setSpacing(units.Y(4));
    // Each call also fills the two m_times entries of its range. SetValues below goes through all
    // of those pointers, so every box has to be made before it runs.
    for (int k = 0; k < TimeRangeCount; ++k)
        ranges->addWidget(MakeRangeBox(k));
    m_ok = new QPushButton(Text(TextId::ButtonOk), this);
    m_cancel = new QPushButton(Text(TextId::ButtonCancel), this);
    auto* delimiterBox = new QGroupBox(Text(TextId::DelimiterGroup), this);
    m_delimiter = new DelimiterSpinBox(delimiterBox);
    auto* delimiterLayout = new QVBoxLayout(delimiterBox);
    delimiterLayout->addWidget(m_delimiter);
    KeepTitleWhole(*delimiterBox);

    auto* side = new QVBoxLayout;
    side->setSpacing(units.Y(4));
    side->addWidget(m_ok);
    side->addWidget(m_cancel);
    side->addSpacing(units.Y(8));
    side->addWidget(delimiterBox);
    side->addStretch();
    m_ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(units.X(7), units.Y(7), units.X(7), units.Y(7));
    layout->setHorizontalSpacing(units.X(10));
    layout->addLayout(ranges, 0, 0);
    layout->addLayout(side, 0, 1);

    SetValues(LoadTimeRangesValues(store));
    // OK goes through the override that stores the values; Cancel goes straight to QDialog::reject
    // and leaves the profile untouched.
    connect(m_ok, &QPushButton::clicked, this, &CTimeRangesDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sized before it is shown, so that it is centred over its owner at its real size.
    adjustSize();
}

// Builds the box of one range as a grid. Labels take row 0; below them the hour and minute span
// rows 1 and 2, beside AM in row 1 and PM in row 2. The start uses columns 0 to 2, the end columns
// 4 to 6, and column 3 between them holds the label that joins the two.
QGroupBox* CTimeRangesDlg::MakeRangeBox(int range)
{
    auto* box = new QGroupBox(Text(RangeNames[range]), this);
    auto* grid = new QGridLayout(box);
    const DialogUnits units(font());
    grid->setHorizontalSpacing(units.X(3));
    grid->setVerticalSpacing(units.Y(1));
    for (int end = 0; end < 2; ++end) {
        const int column = end * 4;
        // Range 2, for example, fills times 4 (start) and 5 (end), the order in which SetValues,
        // Values and ComposeTimeRanges index them.
        TimeFields& fields = m_times[size_t(2 * range + end)];
        grid->addWidget(PlainLabel(TextId::HoursMinutesLabel, box), 0, column, 1, 2);
        fields.hour = NumberSpin(HourMinimum, HourMaximum, box);
        fields.minute = NumberSpin(0, MinuteMaximum, box);
        fields.am = new QRadioButton(Text(TextId::Am), box);
        fields.pm = new QRadioButton(Text(TextId::Pm), box);
        // Each pair on its own: the box holds two.
        auto* half = new QButtonGroup(box);
        half->addButton(fields.am);
        half->addButton(fields.pm);
        // The four numbers and four buttons of a range share its box's title.
        const QString name = Text(RangeNames[range]);
        fields.hour->setAccessibleName(Text(end ? TextId::RangeToHoursName : TextId::RangeFromHoursName).arg(name));
        fields.minute->setAccessibleName(
            Text(end ? TextId::RangeToMinutesName : TextId::RangeFromMinutesName).arg(name));
        const TextId halfName = end ? TextId::RangeToHalfName : TextId::RangeFromHalfName;
        fields.am->setAccessibleName(Text(halfName).arg(name, Text(TextId::Am)));
        fields.pm->setAccessibleName(Text(halfName).arg(name, Text(TextId::Pm)));
        grid->addWidget(fields.hour, 1, column, 2, 1, Qt::AlignVCenter);
        grid->addWidget(fields.minute, 1, column + 1, 2, 1, Qt::AlignVCenter);
        grid->addWidget(fields.am, 1, column + 2);
        grid->addWidget(fields.pm, 2, column + 2);
    }
    grid->addWidget(PlainLabel(TextId::TimeRangeTo, box), 1, 3, 2, 1, Qt::AlignCenter);
    grid->setColumnMinimumWidth(3, units.X(16));
    // Column 7 is empty and takes up the spare width, so the fields stay together when the box
    // grows.
    grid->setColumnStretch(7, 1);
    KeepTitleWhole(*box);
    m_rangeBoxes[size_t(range)] = box;
    return box;
}

// Needs the fields from MakeRangeBox. Only the wanted button of a pair is checked; the pair's
// QButtonGroup unchecks the other.
void CTimeRangesDlg::SetValues(const TimeRangesValues& values)
{
    for (int i = 0; i < RangeTimeCount; ++i) {
        const DialogTime& time = values.Times[size_t(i)];
        m_times[size_t(i)].hour->setValue(time.Hour);
        m_times[size_t(i)].minute->setValue(time.Minute);
        (time.Pm ? m_times[size_t(i)].pm : m_times[size_t(i)].am)->setChecked(true);
    }
    m_delimiter->setValue(values.Delimiter);
}

// Reads the fields in the order SetValues fills them. The PM button alone decides the half of the
// day, AM being its absence.
TimeRangesValues CTimeRangesDlg::Values() const
{
    TimeRangesValues values;
    for (int i = 0; i < RangeTimeCount; ++i)
        values.Times[size_t(i)] = {m_times[size_t(i)].hour->value(), m_times[size_t(i)].minute->value(),
                                   m_times[size_t(i)].pm->isChecked()};
    values.Delimiter = m_delimiter->value();
    return values;
}

std::array<TimeRange, TimeRangeCount> CTimeRangesDlg::Ranges() const
{
    // Composed from the fields on each call, not read from the profile, so a failed save does not
    // change the result.
    return ComposeTimeRanges(Values());
}

void CTimeRangesDlg::accept()
{
    // No message is needed here: StoreTimeRanges has already told the user why a set was refused.
    if (StoreTimeRanges(m_store, m_prompter, Values()))
        QDialog::accept();
}

QSize CTimeRangesDlg::sizeHint() const
{
    // Width and height are compared separately: a layout hint of 500 x 200 against a minimum of
    // 450 x 260 gives 500 x 260.
    return QDialog::sizeHint().expandedTo(m_unitsSize);
}
