#pragma once
#include <QSocketNotifier>

#include <functional>
#include <memory>

// Turns Ctrl+C (SIGINT) into a call of `interrupted` from the event loop,
// for as long as the watch exists. The signal handler only writes a byte to
// a pipe; the event loop sees the pipe become readable, so the call comes
// at a safe point, during any wait of the meter link. The first Ctrl+C is
// caught; a second one ends the process as usual. Where Ctrl+C was ignored
// when the process started, it stays ignored. One watch at a time.
class InterruptWatch
{
public:
    explicit InterruptWatch(std::function<void()> interrupted);
    ~InterruptWatch();

    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    std::function<void()> m_interrupted;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
