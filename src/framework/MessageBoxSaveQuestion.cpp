/*
 * Asks in a modal box and maps its buttons to a SaveChoice, with Yes as the default.
 */
#include "framework/MessageBoxSaveQuestion.h"

#include <QMessageBox>

#include "framework/Text.h"

SaveChoice MessageBoxSaveQuestion::AskToSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, Text(TextId::AppTitle), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return SaveChoice::Save;
    case QMessageBox::No: return SaveChoice::Discard;
    // Escape or closing the box also lands here, so dismissing the question loses no changes.
    default: return SaveChoice::Cancel;
    }
}
