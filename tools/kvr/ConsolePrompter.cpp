#include "ConsolePrompter.h"

#include <QStringList>

namespace {
QString Marked(PromptIcon icon, const QString& text)
{
    switch (icon) {
    case PromptIcon::Warning: return QStringLiteral("warning: ") + text;
    case PromptIcon::Error: return QStringLiteral("error: ") + text;
    case PromptIcon::Information:
    case PromptIcon::Question: break;
    }
    return text;
}
} // namespace

void ConsolePrompter::Show(PromptIcon icon, const QString& text, const QString& detail)
{
    QString message = QStringLiteral("kvr: ") + Marked(icon, text) + u'\n';
    if (!detail.isEmpty()) {
        for (const QString& line : detail.split(u'\n'))
            message += line.isEmpty() ? QStringLiteral("\n") : QStringLiteral("  ") + line + u'\n';
    }
    Print(message);
}

bool ConsolePrompter::AskYesNo(const QString& text, PromptIcon, bool)
{
    Print(QStringLiteral("kvr: ") + text + QStringLiteral(" No\n"));
    return false;
}

void ConsolePrompter::Print(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fflush(m_out);
}
