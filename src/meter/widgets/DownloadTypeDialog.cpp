/*
 * Asks which kind of download to make, in a modal dialog of fixed size. The constructor measures
 * the buttons and places them before it wires them, and only the datalog button accepts. The
 * chooser runs the dialog and turns acceptance into the datalog type and any other ending into no
 * value.
 */
#include "meter/widgets/DownloadTypeDialog.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "framework/Text.h"
#include "framework/DialogUnits.h"

DownloadTypeDialog::DownloadTypeDialog(QWidget* parent)
    : QDialog(parent),
      m_reminder(new QLabel(this)),
      m_datalog(new QPushButton(Text(TextId::DownloadTypeDatalog), this)),
      m_insulin(new QPushButton(Text(TextId::DownloadTypeInsulinDatalog), this)),
      m_cancel(new QPushButton(Text(TextId::ButtonCancel), this))
{
    setWindowTitle(Text(TextId::DownloadTypeCaption));
    const DialogUnits units(font());
    // The buttons keep their place but grow to their texts, and the ones
    // below make room: the system's font or theme may be larger than the
    // one the layout was made for.
    int buttonWidth = units.X(58);
    int buttonHeight = units.Y(14);
    // All three buttons share one size, so the widest and the tallest text decide it.
    for (const QPushButton* button : {m_datalog, m_insulin, m_cancel}) {
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
        buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    }
    const int buttonX = units.X(159);
    const int datalogY = units.Y(7);
    // Each button takes its planned place or, if the one above has grown, the place below it plus
    // the gap. At the planned height of 14 units both agree: 7 + 14 + 1 is 22, and 22 + 14 + 9 is
    // 45.
    const int insulinY = std::max(units.Y(22), datalogY + buttonHeight + units.Y(1));
    const int cancelY = std::max(units.Y(45), insulinY + buttonHeight + units.Y(9));
    setFixedSize(buttonX + buttonWidth + units.X(7), std::max(units.Y(66), cancelY + buttonHeight + units.Y(7)));
    m_reminder->setGeometry(units.Rect(7, 7, 134, 46));
    m_reminder->setTextFormat(Qt::PlainText);
    m_reminder->setWordWrap(true);
    m_reminder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reminder->setText(Text(TextId::CableQuestionDownloadType));
    m_datalog->setGeometry(buttonX, datalogY, buttonWidth, buttonHeight);
    m_insulin->setGeometry(buttonX, insulinY, buttonWidth, buttonHeight);
    m_cancel->setGeometry(buttonX, cancelY, buttonWidth, buttonHeight);
    // Shown but not selectable, and its click is connected to nothing.
    m_insulin->setEnabled(false);
    m_datalog->setDefault(true);
    connect(m_datalog, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int32_t> DialogDownloadTypeChooser::ChooseDownloadType()
{
    DownloadTypeDialog dialog(m_parent);
    // Cancel, Escape and closing the window all end here, so the caller must be ready for no
    // value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Datalog;
}
