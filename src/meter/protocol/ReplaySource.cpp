/*
 * Plays a capture back through one read position that WaitForPrompt and ReceiveExactly share and
 * only move forward. The calls must therefore come in the order in which the capture was made, or
 * the fixed-length reads fall out of step.
 */
#include "meter/protocol/ReplaySource.h"

#include "meter/protocol/PromptWords.h"

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

} // namespace

ReplaySource::ReplaySource(QByteArray capture) : m_capture(std::move(capture)) {}

bool ReplaySource::EmptyReceiveQueue()
{
    return true;
}

ReplaySource::Line ReplaySource::LineAt(qsizetype from) const
{
    Line line;
    qsizetype end = from;
    while (end < m_capture.size() && !IsLineEnd(m_capture.at(end)))
        ++end;
    line.text = m_capture.mid(from, end - from);
    line.complete = end < m_capture.size();
    line.next = line.complete ? end + 1 : end;
    return line;
}

bool ReplaySource::WaitForPrompt()
{
    while (m_position < m_capture.size()) {
        const Line line = LineAt(m_position);
        m_position = line.next;
        // An unfinished last line is used up but never matched, even if it holds a prompt word.
        if (line.complete && ContainsPromptWord(line.text)) {
            // After "STRIP\r\n" this also passes the line feed, so the next fixed-length read
            // starts on data.
            while (m_position < m_capture.size() && IsLineEnd(m_capture.at(m_position)))
                ++m_position;
            return true;
        }
    }
    return false;
}

bool ReplaySource::SendCommand(const QByteArray&)
{
    return true;
}

std::optional<QByteArray> ReplaySource::ReceiveExactly(qsizetype count)
{
    while (RemainingCount() >= count) {
        QByteArray piece = m_capture.mid(m_position, count);
        m_position += count;
        // For a count of 3, "A\0BCDE" loses "A\0B" and gives "CDE".
        if (!piece.contains('\0'))
            return piece;
    }
    return std::nullopt;
}

void ReplaySource::ShowDownloading(int) {}

void ReplaySource::StepProgress() {}

bool ReplaySource::IsRunning() const
{
    return true;
}
