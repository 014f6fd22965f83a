#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, files of this process cannot grow beyond `bytes`: writes
// past the limit fail with EFBIG, as they would on a full disk. Tests run as
// root, which ignores permissions but not this limit.
//
// SIGXFSZ, which ends the process at the first write past the limit, is
// ignored meanwhile, unless the test is about the program's own handling of
// it (Signal::AsTheProgramSetIt).
class FileSizeLimit
{
public:
    enum class Signal { Ignored, AsTheProgramSetIt };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored) : m_signal(signal)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_signal == Signal::Ignored)
            m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_signal == Signal::Ignored)
            std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    Signal m_signal;
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};
