#include "framework/MessageBoxPrompter.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "framework/Text.h"

namespace {
// The title bar's icon and its three buttons, with room to spare.
constexpr int TitleBarAllowance = 140;

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
// A message box is as narrow as its text, and a short text under a long
// title ("mg/dL" under "Glucose units...") leaves the title cut. The width
// kept for the title's text plus the window's own buttons and icon.
void KeepTitleVisible(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarAllowance;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
} // namespace

void MessageBoxPrompter::Show(PromptIcon icon, const QString& text, const QString& detail)
{
    QMessageBox box(BoxIcon(icon), Text(TextId::AppTitle), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    // Shown at once, not behind a button. The informative text is always
    // taken as rich text when it looks like it, so the detail is escaped and
    // marked as such.
    if (!detail.isEmpty())
        box.setInformativeText(QStringLiteral("<p>") + detail.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) +
                               QStringLiteral("</p>"));
    box.exec();
}

bool MessageBoxPrompter::AskYesNo(const QString& text, PromptIcon icon, bool beep)
{
    return Ask(text, icon, beep, QMessageBox::NoButton);
}

bool MessageBoxPrompter::AskYesNoDefaultNo(const QString& text, PromptIcon icon, bool beep)
{
    return Ask(text, icon, beep, QMessageBox::No);
}

bool MessageBoxPrompter::Ask(const QString& text, PromptIcon icon, bool beep, QMessageBox::StandardButton defaultButton)
{
    if (beep)
        QApplication::beep();
    QMessageBox box(BoxIcon(icon), Text(TextId::AppTitle), text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::ShowTitled(PromptIcon icon, const QString& title, const QString& text)
{
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    KeepTitleVisible(box);
    box.exec();
}
