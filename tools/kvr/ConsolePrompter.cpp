/*
 * Queues the messages of a command and writes them once its outcome is known, because the label
 * depends on the exit status. Show appends, Finish labels and empties the queue, and Print lays
 * out one message. The destructor runs Finish again, which prints nothing when the queue is
 * already empty.
 */
#include "ConsolePrompter.h"

#include <QStringList>

#include "ToolCommands.h"
#include "ToolOutput.h"

ConsolePrompter::~ConsolePrompter()
{
    Finish(ToolExit::Done);
}

void ConsolePrompter::Show(PromptIcon icon, const QString& text, const QString& detail)
{
    m_kept.append({icon, text, detail});
}

bool ConsolePrompter::AskYesNo(const QString& text, PromptIcon, bool)
{
    // Kept messages go out first so that the question follows what led to it. They are labelled as
    // for success, and a later failure cannot relabel them.
    Finish(ToolExit::Done);
    Print(QString(), text + QStringLiteral(" No"), QString());
    return false;
}

void ConsolePrompter::Finish(int exitStatus)
{
    const bool failed = exitStatus != ToolExit::Done && exitStatus != ToolExit::Cancelled;
    for (const Message& message : std::as_const(m_kept)) {
        const bool warning = message.icon == PromptIcon::Warning || message.icon == PromptIcon::Error;
        const QString label = failed ? QStringLiteral("error: ") : warning ? QStringLiteral("warning: ") : QString();
        Print(label, message.text, message.detail);
    }
    m_kept.clear();
}

void ConsolePrompter::Print(const QString& label, const QString& text, const QString& detail)
{
    QString message = QStringLiteral("kvr: ") + label + text + u'\n';
    if (!detail.isEmpty()) {
        for (const QString& line : detail.split(u'\n'))
            message += line.isEmpty() ? QStringLiteral("\n") : QStringLiteral("  ") + line + u'\n';
    }
    // File names and details can hold what came from outside.
    const QByteArray bytes = (IsTerminal(m_out) ? TerminalSafe(message) : message).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
    std::fflush(m_out);
}
