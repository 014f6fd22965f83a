/*
 * Keeps the status text, the position and the maximum of a link's progress, and rebuilds the whole
 * line from them whenever the status changes or the progress is reset or stepped. Draw alone
 * decides between redrawing in place, writing plain status lines and writing nothing. Choosing the
 * animation only switches the entry count on or off, which shows at the next draw.
 */
#include "TerminalMonitor.h"

#include <algorithm>

#include <unistd.h>

namespace {
constexpr int BarWidth = 30;
} // namespace

TerminalMonitor::TerminalMonitor(std::function<void()> cancel, std::FILE* terminal, bool redraws)
    : m_interrupts(std::move(cancel)), m_terminal(terminal), m_redraws(redraws)
{
}

TerminalMonitor::~TerminalMonitor()
{
    // Only a bar redrawn in place leaves the cursor in mid-line; plain status lines already end
    // with a newline.
    if (m_terminal && m_drawn && m_redraws) {
        std::fputc('\n', m_terminal);
        std::fflush(m_terminal);
    }
}

void TerminalMonitor::SetStatusText(const QString& text)
{
    m_status = text;
    Draw();
}

void TerminalMonitor::PlayAnimation(LinkAnimation animation)
{
    m_counting = animation == LinkAnimation::Downloading;
}

void TerminalMonitor::ResetProgress(int maximum, int step)
{
    m_maximum = std::max(maximum, 0);
    m_step = step;
    m_position = 0;
    Draw();
}

void TerminalMonitor::StepProgress()
{
    // Capped, so that a last step that overshoots ends on a full bar: maximum 10 and step 4 give
    // 4, 8, 10.
    m_position = std::min(m_position + m_step, m_maximum);
    Draw();
}

QString TerminalMonitor::Line() const
{
    // Widened to 64 bits before multiplying, so a large position cannot overflow int. 1500 of 4000
    // fills 45000 / 4000 = 11 of the 30 cells; a maximum of 0 leaves the bar empty instead of
    // dividing by zero.
    const int filled = m_maximum > 0 ? int(qint64(m_position) * BarWidth / m_maximum) : 0;
    QString line = m_status + QStringLiteral(" [") + QString(filled, u'#') + QString(BarWidth - filled, u' ') + u']';
    if (m_counting)
        line += QStringLiteral(" %1/%2").arg(m_position).arg(m_maximum);
    return line;
}

void TerminalMonitor::Draw()
{
    if (!m_terminal)
        return;
    if (!m_redraws) {
        // Resets and steps come through here too, so without this check the same status would be
        // written again for every entry.
        if (m_status.isEmpty() || m_status == m_shownStatus)
            return;
        m_shownStatus = m_status;
        const QByteArray line = m_status.toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), m_terminal);
        std::fflush(m_terminal);
        return;
    }
    // Back to the start of the line, the line, then clear what an earlier,
    // longer line left behind.
    const QByteArray bytes = '\r' + Line().toLocal8Bit() + "\033[K";
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_terminal);
    std::fflush(m_terminal);
    m_drawn = true;
}

std::unique_ptr<LinkMonitor> ConsoleLinkOwner::CreateMonitor(std::function<void()> cancel)
{
    std::FILE* terminal = isatty(fileno(stderr)) ? stderr : nullptr;
    const QByteArray kind = qgetenv("TERM");
    return std::make_unique<TerminalMonitor>(std::move(cancel), terminal, !kind.isEmpty() && kind != "dumb");
}
