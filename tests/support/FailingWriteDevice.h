#pragma once
#include <algorithm>

#include <QByteArray>
#include <QIODevice>

// A write-only device that behaves like a disk that fills up: it takes at
// most `chunk` bytes per write, until `limit` bytes are written; after that
// every write fails. For testing what a failed save leaves behind.
class FailingWriteDevice : public QIODevice
{
public:
    explicit FailingWriteDevice(qint64 limit, qint64 chunk = 1 << 20) : m_limit(limit), m_chunk(chunk)
    {
        open(QIODevice::WriteOnly);
    }

    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (written.size() >= m_limit) {
            setErrorString("No space left on device");
            return -1;
        }
        const qint64 taken = std::min({size, m_chunk, m_limit - written.size()});
        written.append(data, taken);
        return taken;
    }

private:
    qint64 m_limit;
    qint64 m_chunk;
};
