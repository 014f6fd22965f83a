#pragma once
#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>

#include "meter/link/LinkMonitor.h"
#include "meter/link/MessagePump.h"
#include "meter/protocol/DatalogSource.h"
#include "meter/transport/MeterPort.h"
#include "meter/transport/MilliClock.h"

// Everything a meter link works through, so that each part can be stood in
// for: the port, the owner window with the link's own window, the clock and
// the message pump. All of them outlive the link.
struct LinkServices {
    PortOpener& ports;
    LinkOwner& owner;
    MilliClock& clock;
    MessagePump& pump;
};

// The link to the meter for one operation: it owns the port and the link
// window, and offers the primitives every meter operation is built from.
// Every wait keeps the program alive through the message pump, so the window
// repaints and its Cancel works while the link waits on the meter.
//
// Calling order: Open; EmptyReceiveQueue; WaitForPrompt; SendCommand and
// ReceiveExactly pairs; Close. The caller disables the owner before Open and
// enables it again before Close.
class MeterLink : public DatalogSource
{
public:
    // A prompt wait gives up after this many ticks of TickMs.
    static constexpr int PromptTicks = 30;
    static constexpr uint32_t TickMs = 500;
    // A reply must be complete before this many whole seconds have passed.
    static constexpr uint32_t ReceiveSeconds = 4;
    // Line ends that arrive within this time of the prompt line's own end
    // belong to the prompt line. At 9600 baud a meter sends its line feed
    // about 1 ms after the carriage return; a USB adapter may hold it back for
    // its 16 ms latency timer. Taken later, it would stand in front of the
    // reply. Counted from the prompt line's end, so a line that keeps sending
    // line ends cannot hold the wait.
    static constexpr uint32_t LineEndGraceMs = 50;

    explicit MeterLink(const LinkServices& services);
    ~MeterLink() override;

    MeterLink(const MeterLink&) = delete;
    MeterLink& operator=(const MeterLink&) = delete;

    // Opens the port, then the window, and the operation is running. False
    // when the port did not open (the user has been told why) or the window
    // could not be made.
    bool Open();
    bool EmptyReceiveQueue() override;
    // Waits up to 15 seconds for a line holding a prompt word. False on time-out,
    // Cancel or a request to quit. Nothing after the prompt line's own line
    // ends is taken.
    bool WaitForPrompt() override;
    // Drops whatever the meter sent before, then writes the text unchanged.
    bool SendCommand(const QByteArray& text) override;
    // Exactly `count` characters, none of them a zero character, within
    // 4 seconds. On failure (time-out, Cancel, quit) what did arrive stays
    // queued.
    std::optional<QByteArray> ReceiveExactly(qsizetype count) override;
    void ShowDownloading(int count) override;
    void StepProgress() override;
    // From Open until Cancel, a request to quit or Close: once cleared, every
    // later wait of the operation fails at once.
    bool IsRunning() const override { return m_running; }
    // Dispatches pending events, sleeping when there are none. False when the
    // application is quitting.
    bool PumpMessages();
    // Takes the window away and closes the port.
    void Close();

private:
    bool Pump(bool mayWait);
    void Cancel();
    bool TakeTrailingLineEnds(uint32_t promptLineEnd);

    PortOpener& m_ports;
    LinkOwner& m_owner;
    MilliClock& m_clock;
    MessagePump& m_pump;
    std::unique_ptr<MeterPort> m_port;
    std::unique_ptr<LinkMonitor> m_monitor;
    bool m_running = false;
};
