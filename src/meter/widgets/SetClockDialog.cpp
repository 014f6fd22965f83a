/*
 * Takes the clock from its opening values to the user's choice. ChooseClock() builds the dialog on
 * the stack and blocks in exec(); OK goes through accept(), which closes the dialog only if
 * ClockDateRefusal() returns no text, and Values() then reads the widgets back. The spin ranges
 * bound each number on its own, while the date as a whole is checked in accept().
 */
#include "meter/widgets/SetClockDialog.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>

#include "framework/DialogUnits.h"
#include "framework/Prompter.h"
#include "framework/Text.h"

namespace {
// A number that only its arrows change: typing could put a value the meter
// would take without a check.
class ArrowOnlySpin : public QSpinBox
{
public:
    ArrowOnlySpin(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
    {
        setRange(minimum, maximum);
        // setValue() clamps to the range, so an opening hour of 0 would show as 1.
        setValue(value);
        setAlignment(Qt::AlignRight);
        // Only the text field is locked; the arrows still step the value.
        lineEdit()->setReadOnly(true);
    }
};

// The label belongs to `parent`, so callers can drop the result.
QLabel* IconLabel(const QIcon& icon, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(icon.pixmap(place.size()));
    return label;
}
} // namespace

SetClockDialog::SetClockDialog(const ClockDialogValues& opening, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter)
{
    setWindowTitle(Text(TextId::SetClockCaption));
    const DialogUnits units(font());
    setFixedSize(units.Size(243, 109));

    auto* frame = new QGroupBox(this);
    frame->setGeometry(units.Rect(7, 7, 163, 88));
    IconLabel(style()->standardIcon(QStyle::SP_FileDialogContentsView), units.Rect(18, 23, 21, 20), this);
    // The program's own clock picture, where the program has its pictures built in.
    const QString clockPicture = QStringLiteral(":/icons/meter-clock.svg");
    IconLabel(QFile::exists(clockPicture) ? QIcon(clockPicture) : style()->standardIcon(QStyle::SP_BrowserReload),
              units.Rect(18, 59, 21, 20), this);

    auto* dateLabel = new QLabel(Text(TextId::SetClockDateLabel), this);
    dateLabel->setGeometry(units.Rect(43, 20, 88, 8));
    auto* timeLabel = new QLabel(Text(TextId::SetClockTimeLabel), this);
    timeLabel->setGeometry(units.Rect(41, 55, 96, 8));

    // Each spin covers its arrows and its number, which stand side by side.
    const auto spin = [&](int minimum, int maximum, int value, int x, int y) {
        auto* box = new ArrowOnlySpin(minimum, maximum, value, this);
        const QRect place = units.Rect(x, y, 24, 12);
        // The style's own width wins where 24 units would be too narrow for the number and its
        // arrows.
        box->setGeometry(place.x(), place.y(), std::max(place.width(), box->sizeHint().width()), place.height());
        return box;
    };
    m_month = spin(1, 12, opening.month, 45, 31);
    // Days run to 31 whatever the month, so a pair such as April 31 can be set here and is left
    // for accept() to refuse.
    m_day = spin(1, 31, opening.day, 74, 31);
    m_year = spin(0, 99, opening.year, 101, 31);
    // Hours run 1 to 12; the AM and PM buttons carry the half of the day.
    m_hour = spin(1, 12, opening.hour, 44, 67);
    m_minute = spin(0, 59, opening.minute, 73, 67);
    m_second = spin(0, 59, opening.second, 102, 67);

    m_month->setAccessibleName(Text(TextId::ClockMonthName));
    m_day->setAccessibleName(Text(TextId::ClockDayName));
    m_year->setAccessibleName(Text(TextId::ClockYearName));
    m_hour->setAccessibleName(Text(TextId::ClockHoursName));
    m_minute->setAccessibleName(Text(TextId::ClockMinutesName));
    m_second->setAccessibleName(Text(TextId::ClockSecondsName));

    m_am = new QRadioButton(Text(TextId::Am), this);
    m_pm = new QRadioButton(Text(TextId::Pm), this);
    m_am->setGeometry(units.Rect(138, 63, 30, 10));
    m_pm->setGeometry(units.Rect(138, 75, 30, 10));
    auto* halves = new QButtonGroup(this);
    halves->addButton(m_am);
    halves->addButton(m_pm);
    (opening.pm ? m_pm : m_am)->setChecked(true);

    auto* ok = new QPushButton(Text(TextId::SetClockOk), this);
    auto* cancel = new QPushButton(Text(TextId::SetClockCancel), this);
    ok->setGeometry(units.Rect(185, 7, 51, 14));
    cancel->setGeometry(units.Rect(185, 25, 51, 14));
    ok->setDefault(true);
    // accept() is virtual, so this connection reaches the date check in SetClockDialog::accept().
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ClockDialogValues SetClockDialog::Values() const
{
    // The values are matched to the fields of ClockDialogValues by position, so their order
    // matters.
    return {m_month->value(), m_day->value(),    m_year->value(),   m_hour->value(),
            m_minute->value(), m_second->value(), m_pm->isChecked()};
}

void SetClockDialog::accept()
{
    // Returning before QDialog::accept() keeps exec() running, with the user's numbers still in
    // the boxes.
    if (const QString refusal = ClockDateRefusal(Values()); !refusal.isEmpty()) {
        m_prompter.Warning(refusal);
        m_day->setFocus();
        return;
    }
    QDialog::accept();
}

std::optional<ClockDialogValues> DialogClockChooser::ChooseClock(const ClockDialogValues& opening)
{
    SetClockDialog dialog(opening, m_prompter, m_parent);
    // The constructor has fixed the size, so rect() is right before the dialog is shown. With the
    // parent's centre at (500, 400) and a dialog of 300 by 200, whose centre is (149, 99), the
    // corner goes to (351, 301).
    if (m_parent)
        dialog.move(m_parent->geometry().center() - dialog.rect().center());
    // Cancel, Escape and the close box all end here with no value, which keeps them apart from an
    // unchanged clock confirmed with OK.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Values();
}
