#include "meter/DownloadTypeDialog.h"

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
    setFixedSize(units.Size(224, 66));
    m_reminder->setGeometry(units.Rect(7, 7, 134, 46));
    m_reminder->setTextFormat(Qt::PlainText);
    m_reminder->setWordWrap(true);
    m_reminder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reminder->setText(Text(TextId::CableQuestionDownloadType));
    m_datalog->setGeometry(units.Rect(159, 7, 58, 14));
    m_insulin->setGeometry(units.Rect(159, 22, 58, 14));
    m_cancel->setGeometry(units.Rect(159, 45, 58, 14));
    m_insulin->setEnabled(false);
    m_datalog->setDefault(true);
    connect(m_datalog, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int32_t> DialogDownloadTypeChooser::ChooseDownloadType()
{
    DownloadTypeDialog dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Datalog;
}
