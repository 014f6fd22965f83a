#include "PtyServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "VirtualMeter.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void Stop(int)
{
    g_stop = 1;
}

int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// 10 bits a character (start, 8 data, stop) at 9600 baud.
constexpr int64_t CharacterUs = 10 * 1000000 / 9600;
// Nobody holds the far side: look again this often.
constexpr int AbsentPollMs = 20;
// Fast enough for the meter's prompt timing.
constexpr int IdlePollMs = 5;

int Fail(const char* what)
{
    std::fprintf(stderr, "kelvora-metersim: %s: %s\n", what, std::strerror(errno));
    return 1;
}

} // namespace

int ServeOnPty(VirtualMeter& meter, bool pace, bool keepServing, std::FILE* out)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return Fail("posix_openpt");
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        return Fail("grantpt");
    // Raw at once: a cooked terminal would echo the commands back and turn
    // carriage returns into line feeds before anyone sets it up.
    termios mode{};
    if (tcgetattr(master, &mode) != 0)
        return Fail("tcgetattr");
    cfmakeraw(&mode);
    cfsetispeed(&mode, B9600);
    cfsetospeed(&mode, B9600);
    if (tcsetattr(master, TCSANOW, &mode) != 0)
        return Fail("tcsetattr");
    if (fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK) != 0)
        return Fail("fcntl");
    const char* path = ptsname(master);
    if (!path)
        return Fail("ptsname");
    std::fprintf(out, "%s\n", path);
    std::fflush(out);

    struct sigaction action{};
    action.sa_handler = Stop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    bool held = false;
    int64_t nextCharacterUs = NowUs();
    while (!g_stop) {
        const int64_t nowUs = NowUs();
        const int64_t nowMs = nowUs / 1000;
        if (held)
            meter.Advance(nowMs);
        const bool sending = held && !meter.PendingOutput().empty();
        int timeoutMs = held ? IdlePollMs : AbsentPollMs;
        if (sending && pace)
            timeoutMs = int(std::max<int64_t>(0, (nextCharacterUs - nowUs + 999) / 1000));
        pollfd watch{master, short(POLLIN | (sending && !pace ? POLLOUT : 0)), 0};
        const int ready = poll(&watch, 1, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return Fail("poll");
        }

        // The far side is closed (before the first open, or after a close):
        // reads give EIO and poll says POLLHUP. Wait without sending.
        if (watch.revents & POLLHUP) {
            if (held) {
                held = false;
                meter.LineDropped(NowUs() / 1000);
                if (!keepServing)
                    break;
            }
            if (ready > 0 && !(watch.revents & POLLIN))
                usleep(AbsentPollMs * 1000);
            continue;
        }
        if (!held) {
            held = true;
            meter.LineDropped(NowUs() / 1000);
            nextCharacterUs = NowUs();
        }

        if (watch.revents & POLLIN) {
            char buffer[256];
            const ssize_t count = read(master, buffer, sizeof buffer);
            if (count > 0)
                meter.Receive(std::string_view(buffer, size_t(count)), NowUs() / 1000);
            else if (count < 0 && errno != EAGAIN && errno != EIO)
                return Fail("read");
        }

        const std::string_view pending = meter.PendingOutput();
        if (pending.empty())
            continue;
        size_t allowed = pending.size();
        if (pace) {
            const int64_t now = NowUs();
            // After a quiet spell the line starts afresh; no burst to catch up.
            if (nextCharacterUs < now - 10 * CharacterUs)
                nextCharacterUs = now;
            allowed = 0;
            while (nextCharacterUs <= now && allowed < pending.size()) {
                ++allowed;
                nextCharacterUs += CharacterUs;
            }
            if (allowed == 0)
                continue;
        }
        const ssize_t written = write(master, pending.data(), allowed);
        if (written > 0)
            meter.ConsumeOutput(size_t(written), NowUs() / 1000);
        else if (written < 0 && errno != EAGAIN && errno != EIO)
            return Fail("write");
    }
    close(master);
    return 0;
}
