/*
 * Lays out a fixed-size dialog by hand in dialog units and turns its outcome into a download type.
 * The constructor measures the button texts first, because the window's width follows from the
 * widest one, and then connects the buttons that can end the dialog. ChooseDownloadType runs it
 * modally and maps acceptance to Datalog and any other outcome to no value.
 */
#include "meter/DownloadTypeDialog.h"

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
    // The buttons keep their place but grow to their texts: the system's
    // font may be wider than the one the layout was made for.
    int buttonWidth = units.X(58);
    for (const QPushButton* button : {m_datalog, m_insulin, m_cancel})
        buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    const int buttonX = units.X(159);
    const int buttonHeight = units.Y(14);
    setFixedSize(buttonX + buttonWidth + units.X(7), units.Y(66));
    m_reminder->setGeometry(units.Rect(7, 7, 134, 46));
    m_reminder->setTextFormat(Qt::PlainText);
    m_reminder->setWordWrap(true);
    m_reminder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reminder->setText(Text(TextId::CableQuestionDownloadType));
    m_datalog->setGeometry(buttonX, units.Y(7), buttonWidth, buttonHeight);
    m_insulin->setGeometry(buttonX, units.Y(22), buttonWidth, buttonHeight);
    m_cancel->setGeometry(buttonX, units.Y(45), buttonWidth, buttonHeight);
    // This button has no click connection, so enabling it would also need a slot and a way to tell
    // the two choices apart.
    m_insulin->setEnabled(false);
    m_datalog->setDefault(true);
    connect(m_datalog, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int32_t> DialogDownloadTypeChooser::ChooseDownloadType()
{
    DownloadTypeDialog dialog(m_parent);
    // Escape and the window's close button end in reject as well, so they count as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Datalog;
}
