#pragma once
#include "framework/Prompter.h"

#include <QMessageBox>

// Prompter on QMessageBox. Texts are always shown as plain text: names,
// comments and file names come from outside and must never render as HTML.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override;
    bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool beep = false) override;
    bool AskYesNoDefaultNo(const QString& text, PromptIcon icon, bool beep = false) override;
    void ShowTitled(PromptIcon icon, const QString& title, const QString& text) override;

private:
    bool Ask(const QString& text, PromptIcon icon, bool beep, QMessageBox::StandardButton defaultButton);

    QWidget* m_parent;
};
