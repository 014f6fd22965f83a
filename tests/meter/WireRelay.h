#pragma once
#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

// A serial cable between the program and the virtual meter. On a
// pseudo-terminal a command reaches the meter at once; on a cable at 9600
// baud its characters take about 1.04 ms each, so a meter has sent the line
// feed behind its prompt's carriage return before it sees the first letter of
// the command. The relay gives the program a terminal of its own and passes
// what the program sends on at that rate; what the meter sends passes
// unchanged (the meter paces itself).
class WireRelay
{
public:
    static constexpr auto CharacterTime = std::chrono::microseconds(10 * 1000000 / 9600);

    ~WireRelay() { Stop(); }

    // Connects to the meter's device; false when either end cannot be had.
    bool Start(const QString& meterDevice)
    {
        m_meter = ::open(meterDevice.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        m_program = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_meter < 0 || m_program < 0 || grantpt(m_program) != 0 || unlockpt(m_program) != 0)
            return false;
        if (!MakeRaw(m_meter) || !MakeRaw(m_program))
            return false;
        m_device = QString::fromLocal8Bit(ptsname(m_program));
        m_thread = std::thread([this] { Run(); });
        return true;
    }

    // The device the program opens as its serial port.
    QString ProgramDevice() const { return m_device; }

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_meter >= 0)
            ::close(m_meter);
        if (m_program >= 0)
            ::close(m_program);
        m_meter = m_program = -1;
    }

private:
    static bool MakeRaw(int fd)
    {
        termios mode{};
        if (tcgetattr(fd, &mode) != 0)
            return false;
        cfmakeraw(&mode);
        return tcsetattr(fd, TCSANOW, &mode) == 0;
    }

    void Run()
    {
        using Clock = std::chrono::steady_clock;
        std::deque<char> toMeter;
        Clock::time_point nextToMeter = Clock::now();
        char buffer[512];
        while (!m_stop) {
            pollfd watch[2] = {{m_meter, POLLIN, 0}, {m_program, POLLIN, 0}};
            ::poll(watch, 2, 1);
            // From the meter: on to the program. Lost when nobody listens, as on a cable.
            if (watch[0].revents & POLLIN) {
                const ssize_t got = ::read(m_meter, buffer, sizeof buffer);
                if (got > 0 && ::write(m_program, buffer, size_t(got)) < 0) {
                }
            }
            if (watch[1].revents & POLLIN) {
                const ssize_t got = ::read(m_program, buffer, sizeof buffer);
                for (ssize_t i = 0; i < got; ++i)
                    toMeter.push_back(buffer[i]);
            } else if (watch[1].revents & POLLHUP) {
                // The program has let go of its port: wait for the next open.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // To the meter: each character once the previous one has crossed the wire.
            const Clock::time_point now = Clock::now();
            if (toMeter.empty())
                nextToMeter = std::max(nextToMeter, now);
            while (!toMeter.empty() && nextToMeter + CharacterTime <= now) {
                if (::write(m_meter, &toMeter.front(), 1) != 1)
                    break;
                toMeter.pop_front();
                nextToMeter += CharacterTime;
            }
        }
    }

    int m_meter = -1;
    int m_program = -1;
    QString m_device;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
