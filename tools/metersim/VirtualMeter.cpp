/*
 * Turns incoming characters into meter commands and queues the replies, faults included, in one
 * output buffer. Receive gathers characters until a command is complete, and Answer drops unsent
 * output, acts on the command and queues its reply. Advance adds a prompt only when that buffer is
 * empty, and ConsumeOutput restarts the quiet time once it drains. The caller supplies the time
 * everywhere, so the times must come from one steady clock.
 */
#include "VirtualMeter.h"

#include <cstdio>

#include "MeterCalendar.h"
#include "MeterEncoder.h"

namespace {

// The longest command the meter takes ("DMT" and a clock setting).
constexpr size_t LongestCommand = 51;

bool SetsClock(std::string_view input)
{
    return input.size() >= 3 && input[2] == 'T';
}

// The datalog of a meter that holds results but no real readings.
std::vector<MeterEntry> CheckAndControlOnly(const CivilTime& when)
{
    MeterEntry check{'!', when, 105};
    MeterEntry control{'C', when, 130};
    return {check, control, check};
}

// The value character of "DMSL": 0 to 9, A to H, then J for the last.
int LanguageOfValue(char value)
{
    // '9' gives 9, 'A' gives 10, 'H' gives 17 and 'J' gives 18. 'I' is refused with -1, like any
    // other character.
    if (value >= '0' && value <= '9')
        return value - '0';
    if (value >= 'A' && value <= 'H')
        return 10 + (value - 'A');
    if (value == 'J')
        return 18;
    return -1;
}

} // namespace

// The clock member may read m_state because m_state is declared, and so initialised, first; the
// parameter has been moved from by then.
VirtualMeter::VirtualMeter(MeterState state, MeterFaults faults, PromptStyle prompt, int64_t nowMs)
    : m_state(std::move(state)), m_faults(faults), m_prompt(prompt), m_quietSinceMs(nowMs),
      m_clockSeconds(ToSeconds(m_state.clock)), m_clockSetAtMs(nowMs)
{
}

CivilTime VirtualMeter::Clock(int64_t nowMs) const
{
    // Works from the last setting instead of ticking: 1999 ms after it, the clock is one second
    // further. The two members must change together.
    return FromSeconds(m_clockSeconds + (nowMs - m_clockSetAtMs) / 1000);
}

void VirtualMeter::Receive(std::string_view bytes, int64_t nowMs)
{
    if (m_dead || m_faults.silent)
        return;
    m_input += bytes;
    while (!m_input.empty()) {
        const size_t start = m_input.find("DM");
        if (start == std::string::npos) {
            // Keep a last "D": the "M" may still come.
            m_input.erase(0, m_input.back() == 'D' ? m_input.size() - 1 : m_input.size());
            return;
        }
        // Drops noise before the command, so the letter sits at index 2 below.
        m_input.erase(0, start);
        if (m_input.size() < 3)
            return;
        const char letter = m_input[2];
        size_t length = 0;
        if (letter == 'F' || letter == 'P' || letter == 'Z') {
            length = 3;
        } else if (letter == 'S') {
            if (m_input.size() < 5)
                return;
            length = 5;
        } else if (SetsClock(m_input)) {
            const size_t end = m_input.find('\r');
            if (end == std::string::npos) {
                // Without a carriage return the command would wait forever. Past the limit its
                // "DMT" goes, and what is left is searched when more characters arrive.
                if (m_input.size() > LongestCommand)
                    m_input.erase(0, 3);
                return;
            }
            length = end + 1;
        } else {
            // Drops only the "D", so a command starting inside the rejected text is still found:
            // "DMDMF" becomes "MDMF" and then yields "DMF".
            m_input.erase(0, 1);
            continue;
        }
        // A copy, because Answer receives a view and the input is erased before it runs.
        const std::string command = m_input.substr(0, length);
        m_input.erase(0, length);
        Answer(command, nowMs);
        if (m_dead)
            return;
    }
}

void VirtualMeter::Answer(std::string_view command, int64_t nowMs)
{
    // A command interrupts whatever is still queued, even the rest of a datalog.
    m_output.clear();
    m_hushed = false;
    switch (command[2]) {
    case 'F':
        SendReply(EncodeClockReply(m_state, Clock(nowMs)));
        break;
    case 'T':
        SetClock(command.substr(3), nowMs);
        // Sent even when the setting was refused, so the computer then sees the unchanged clock.
        SendReply(EncodeClockReply(m_state, Clock(nowMs)));
        break;
    case 'P':
        SendDatalog();
        break;
    case 'Z':
        m_state.entries.clear();
        SendReply(EncodeClearedReply());
        break;
    case 'S':
        AnswerSetting(command[3], command[4]);
        break;
    }
    if (m_faults.muteAfterClock && (command[2] == 'F' || command[2] == 'T'))
        m_hushed = true;
    m_quietSinceMs = nowMs;
}

void VirtualMeter::AnswerSetting(char setting, char value)
{
    if (value != '?') {
        const bool first = value == '0';
        const bool second = value == '1';
        switch (setting) {
        case 'S':
            // '0' gives code 1, '9' gives 10, 'A' gives 11 and 'F' gives 16.
            if ((value >= '0' && value <= '9') || (value >= 'A' && value <= 'F'))
                m_state.stripCode = 1 + (value <= '9' ? value - '0' : 10 + value - 'A');
            break;
        case 'B': if (first || second) m_state.beeper = first; break;
        case 'T': if (first || second) m_state.twelveHourClock = first; break;
        case 'D': if (first || second) m_state.monthFirst = first; break;
        case 'U': if (first || second) m_state.mmol = second; break;
        case 'P': if (first || second) m_state.commaPunctuation = second; break;
        case 'L':
            if (LanguageOfValue(value) >= 0)
                m_state.language = LanguageOfValue(value);
            break;
        }
    }
    // The reply is built after the change, so it reports the value now in force, also when the
    // given one was ignored. An empty reply must not reach SendReply, which reads its first
    // character.
    const std::string reply = EncodeSettingReply(m_state, setting);
    if (!reply.empty())
        SendReply(reply);
}

// "m/d/y h:m:s", month first whatever the meter shows; an impossible date
// or time leaves the clock as it was.
void VirtualMeter::SetClock(std::string_view text, int64_t nowMs)
{
    const std::string setting(text);
    CivilTime time;
    int year = 0;
    if (std::sscanf(setting.c_str(), "%d/%d/%d %d:%d:%d", &time.month, &time.day, &year, &time.hour,
                    &time.minute, &time.second) != 6 || year < 0 || year > 99)
        return;
    // Two-digit years run from 1980 to 2079: 79 becomes 2079 and 80 becomes 1980.
    time.year = year < 80 ? 2000 + year : 1900 + year;
    if (!IsValid(time))
        return;
    m_clockSeconds = ToSeconds(time);
    m_clockSetAtMs = nowMs;
}

void VirtualMeter::SendReply(std::string reply)
{
    if (m_faults.shortReply) {
        reply.pop_back();
        m_hushed = true;
    }
    if (m_faults.zeroInReply) {
        reply[reply.size() / 2] = '\0';
        m_hushed = true;
    }
    // Clock replies are told by their leading 'F'; the stray characters go in last, after the
    // length and zero-byte faults.
    if (reply[0] == 'F')
        reply.insert(0, std::string(size_t(m_faults.strayCharacters), '#'));
    m_output += reply;
}

void VirtualMeter::SendDatalog()
{
    const std::vector<MeterEntry> entries =
        m_faults.onlyCheckAndControl ? CheckAndControlOnly(m_state.clock) : m_state.entries;
    const int count = m_faults.countZero ? 0 : int(entries.size());
    std::string header = EncodeDatalogHeader(m_state, count, !m_faults.noUnitToken);
    if (m_faults.badMarkerAt == 0)
        header[0] = 'Q';
    m_output += header;
    for (int index = 0; index < count; ++index) {
        // With a value of 2, the header and two entries are queued, then the line is dead. The
        // header still announces the full count, and what is queued can still be taken.
        if (index == m_faults.cablePulledAfter) {
            m_dead = true;
            return;
        }
        std::string entry = EncodeDatalogEntry(m_state, entries[size_t(index)]);
        // Entries count from 1 here, since 0 means the header.
        if (index + 1 == m_faults.badMarkerAt)
            entry[0] = 'Q';
        m_output += entry;
    }
    // Catches a cut right after the last entry, which the loop never reaches.
    if (count == m_faults.cablePulledAfter)
        m_dead = true;
}

void VirtualMeter::Advance(int64_t nowMs)
{
    if (m_dead || m_faults.silent || m_hushed || !m_output.empty())
        return;
    if (nowMs - m_quietSinceMs < m_prompt.intervalMs)
        return;
    m_output = m_faults.noPromptWord ? EncodeIdleLine(m_prompt.zeroLineEnd)
                                     : EncodePromptLine(m_state.language, m_prompt.zeroLineEnd);
    m_quietSinceMs = nowMs;
}

void VirtualMeter::ConsumeOutput(size_t count, int64_t nowMs)
{
    if (count == 0)
        return;
    // A write may take only part of the output; the quiet time starts when the last character has
    // gone. Views from PendingOutput are invalid after this.
    m_output.erase(0, count);
    if (m_output.empty())
        m_quietSinceMs = nowMs;
}

void VirtualMeter::LineDropped(int64_t nowMs)
{
    // Only the conversation is reset; settings, entries, the clock and a pulled cable stay as they
    // are.
    m_input.clear();
    m_output.clear();
    m_hushed = false;
    m_quietSinceMs = nowMs;
}
