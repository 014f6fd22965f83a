#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "MeterState.h"

// The meter's behaviour, without any port: what it does with the characters
// the computer sends and with the passing of time. Times are milliseconds on
// any steady clock. Whoever carries the bytes takes them from PendingOutput
// and reports with ConsumeOutput what went out.
//
// While idle it sends its strip prompt, one line an interval after the line
// fell quiet. A command makes it drop whatever it had not sent yet and
// answer; commands are "DMF" (clock), "DMP" (datalog), "DMZ" (clear the
// memory), "DMS" with a setting letter and a value character ("?" asks), and
// "DMT" with "m/d/y h:m:s" and a carriage return (sets the clock). Other
// characters are ignored.
class VirtualMeter
{
public:
    VirtualMeter(MeterState state, MeterFaults faults, PromptStyle prompt, int64_t nowMs);

    void Receive(std::string_view bytes, int64_t nowMs);
    // Sends the prompt when it is due.
    void Advance(int64_t nowMs);
    std::string_view PendingOutput() const { return m_output; }
    void ConsumeOutput(size_t count, int64_t nowMs);
    // Nobody holds the other end any more: what was under way is lost.
    void LineDropped(int64_t nowMs);

    const MeterState& State() const { return m_state; }
    CivilTime Clock(int64_t nowMs) const;

private:
    void Answer(std::string_view command, int64_t nowMs);
    void AnswerSetting(char setting, char value);
    void SetClock(std::string_view text, int64_t nowMs);
    void SendDatalog();
    // A clock or settings reply, with the faults chosen for them.
    void SendReply(std::string reply);

    MeterState m_state;
    MeterFaults m_faults;
    PromptStyle m_prompt;
    std::string m_input;
    std::string m_output;
    int64_t m_quietSinceMs;
    // No prompts until the next command (after a damaged reply, so that the
    // computer's receive runs into its time limit).
    bool m_hushed = false;
    // The cable was pulled: nothing goes either way any more.
    bool m_dead = false;
    int64_t m_clockSeconds;
    int64_t m_clockSetAtMs;
};
