#include "meter/link/MeterLink.h"

#include "framework/Text.h"
#include "meter/protocol/PromptWords.h"

namespace {
// The linking bar fills in 30 steps of 5, one per tick.
constexpr int LinkingProgressMaximum = 149;
constexpr int LinkingProgressStep = 5;

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}
} // namespace

MeterLink::MeterLink(const LinkServices& services)
    : m_ports(services.ports), m_owner(services.owner), m_clock(services.clock), m_pump(services.pump)
{
}

MeterLink::~MeterLink()
{
    Close();
}

bool MeterLink::Open()
{
    m_port = m_ports.OpenPort();
    if (!m_port)
        return false;
    m_monitor = m_owner.CreateMonitor([this] { Cancel(); });
    if (!m_monitor) {
        m_port.reset();
        return false;
    }
    m_running = true;
    return true;
}

bool MeterLink::EmptyReceiveQueue()
{
    if (m_port)
        m_port->EmptyReceiveQueue();
    return true;
}

bool MeterLink::WaitForPrompt()
{
    if (!m_port || !m_monitor || !m_running)
        return false;
    uint32_t tickBase = m_clock.NowMs();
    int ticks = 0;
    m_monitor->SetStatusText(Text(TextId::LinkingWithMeter));
    m_port->SetReadSize(1);
    m_monitor->ResetProgress(LinkingProgressMaximum, LinkingProgressStep);

    QByteArray line;
    for (;;) {
        if (m_running && m_clock.NowMs() - tickBase >= TickMs) {
            ++ticks;
            m_monitor->StepProgress();
            if (ticks == PromptTicks) {
                m_port->Note(LinkNote::PromptTimedOut);
                return false;
            }
            tickBase += TickMs; // from the base, not from now, so ticks never drift
        }
        if (m_running && m_port->WaitingCount() > 0) {
            const QByteArray read = m_port->Read();
            if (!read.isEmpty()) {
                const char c = read.at(0);
                if (!IsLineEnd(c)) {
                    line.append(c);
                } else if (ContainsPromptWord(line)) {
                    return TakeTrailingLineEnds(m_clock.NowMs());
                } else {
                    line.clear();
                }
            }
        }
        if (!m_running || !Pump(m_port->WaitingCount() == 0))
            return false;
    }
}

// The meter ends its lines with a carriage return and a line feed, a character
// time apart. The prompt wait ends at the first of them; the second would
// arrive after the command has emptied the queue and stand in front of the
// reply, which is read by length. Take it now, with the prompt line. Only line
// ends are taken: anything else is the meter's next line, left for the
// command to drop, so that what was read is exactly what the parser saw.
bool MeterLink::TakeTrailingLineEnds(uint32_t promptLineEnd)
{
    for (;;) {
        if (!m_running)
            return false;
        if (m_clock.NowMs() - promptLineEnd >= LineEndGraceMs)
            return true;
        if (m_port->WaitingCount() > 0) {
            const QByteArray next = m_port->Peek(1);
            if (next.isEmpty() || !IsLineEnd(next.at(0)))
                return true;
            m_port->Read();
            continue;
        }
        if (!Pump(true))
            return false;
    }
}

bool MeterLink::SendCommand(const QByteArray& text)
{
    if (!m_port)
        return true;
    m_port->EmptySendQueue();
    m_port->EmptyReceiveQueue();
    m_port->Write(text);
    return true;
}

std::optional<QByteArray> MeterLink::ReceiveExactly(qsizetype count)
{
    if (!m_port)
        return std::nullopt;
    const uint32_t start = m_clock.NowMs();
    m_port->SetReadSize(count);
    for (;;) {
        if (!m_running)
            return std::nullopt;
        if ((m_clock.NowMs() - start) / 1000 >= ReceiveSeconds) {
            m_port->Note(LinkNote::ReceiveTimedOut, count);
            return std::nullopt;
        }
        if (!Pump(m_port->WaitingCount() < count))
            return std::nullopt;
        if (m_port->WaitingCount() < count)
            continue;
        const QByteArray text = m_port->Read();
        if (text.size() == count && !text.contains('\0'))
            return text;
        // A read holding a zero character is dropped; the wait goes on.
    }
}

void MeterLink::ShowDownloading(int count)
{
    if (!m_monitor)
        return;
    m_monitor->SetStatusText(Text(TextId::DownloadingData));
    m_monitor->PlayAnimation(LinkAnimation::Downloading);
    m_monitor->ResetProgress(count, 1);
}

void MeterLink::StepProgress()
{
    if (m_monitor)
        m_monitor->StepProgress();
}

bool MeterLink::PumpMessages()
{
    return Pump(true);
}

void MeterLink::Cancel()
{
    if (m_running && m_port)
        m_port->Note(LinkNote::Cancelled);
    m_running = false;
}

bool MeterLink::Pump(bool mayWait)
{
    if (m_pump.Pump(mayWait))
        return true;
    if (m_running && m_port)
        m_port->Note(LinkNote::Quit);
    m_running = false;
    return false;
}

void MeterLink::Close()
{
    m_running = false; // first: the window's going is no Cancel
    m_monitor.reset();
    m_port.reset();
}
