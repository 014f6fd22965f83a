#pragma once
#include "framework/SaveQuestion.h"

class QWidget;

// SaveQuestion on QMessageBox with Yes, No and Cancel; plain text, since the
// question carries a document title.
class MessageBoxSaveQuestion : public SaveQuestion
{
public:
    explicit MessageBoxSaveQuestion(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    SaveChoice AskToSave(const QString& text) override;

private:
    QWidget* m_parent;
};
