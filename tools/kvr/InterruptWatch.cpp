/*
 * Holds the pipe and the previous signal action in globals, because a signal handler receives no
 * context of its own. The constructor sets up the pipe, the handler and the notifier in that
 * order, and a step that fails undoes the earlier ones. A null m_notifier then marks a watch that
 * does nothing, and the destructor has nothing to restore.
 */
#include "InterruptWatch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int s_pipe[2] = {-1, -1};
struct sigaction s_previous {};

void OnInterrupt(int)
{
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
    errno = savedErrno;
}

void ClosePipe()
{
    for (int& fd : s_pipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}
} // namespace

InterruptWatch::InterruptWatch(std::function<void()> interrupted) : m_interrupted(std::move(interrupted))
{
    // An open pipe belongs to another watch, so this one stays inactive.
    if (s_pipe[0] >= 0 || pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = &OnInterrupt;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the next Ctrl+C finds the default action again.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    if (sigaction(SIGINT, &action, &s_previous) != 0) {
        ClosePipe();
        return;
    }
    // Started with Ctrl+C ignored (a background job of a script, nohup):
    // it stays ignored, as for any other program.
    if (s_previous.sa_handler == SIG_IGN) {
        sigaction(SIGINT, &s_previous, nullptr);
        ClosePipe();
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        // Empties the pipe so that the notifier does not fire again; the pipe is non-blocking, so
        // read fails instead of waiting.
        while (read(s_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (m_interrupted)
            m_interrupted();
    });
}

InterruptWatch::~InterruptWatch()
{
    if (!m_notifier)
        return;
    // The notifier goes before its descriptor is closed.
    m_notifier.reset();
    sigaction(SIGINT, &s_previous, nullptr);
    ClosePipe();
}
