#pragma once
#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

// A pseudo-terminal for port tests: the test holds the master side and plays
// the meter; the program opens the slave device as its serial port.
class PtyPair
{
public:
    PtyPair()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~PtyPair() { HangUp(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool IsOpen() const { return m_master >= 0 && !m_slave.isEmpty(); }
    QString SlavePath() const { return m_slave; }

    bool Send(const QByteArray& bytes) { return ::write(m_master, bytes.constData(), size_t(bytes.size())) == bytes.size(); }

    // What the program wrote, waiting up to `timeoutMs` for `count` bytes.
    QByteArray Receive(qsizetype count, int timeoutMs = 5000)
    {
        QByteArray bytes;
        while (bytes.size() < count) {
            pollfd poller{m_master, POLLIN, 0};
            if (::poll(&poller, 1, timeoutMs) <= 0)
                break;
            char buffer[256];
            const ssize_t got = ::read(m_master, buffer, sizeof buffer);
            if (got <= 0)
                break;
            bytes.append(buffer, qsizetype(got));
        }
        return bytes;
    }

    void HangUp()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    QString m_slave;
};
