#include "framework/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Writes everything or fails: a short write is not yet a failure, writing
// the rest tells.
bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = device.write(data, left);
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

bool WriteDevice(const QString& path, const QByteArray& bytes, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    if (!WriteAll(file, bytes)) {
        reason = file.errorString();
        return false;
    }
    return true;
}
} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason, FileReaders readers)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return WriteDevice(path, bytes, reason);

    // Unbuffered: QSaveFile::commit() ignores a failure while flushing its
    // own buffer and would then rename a cut file over the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    // On the temporary, before its first byte: what follows is never for other eyes.
    if (readers == FileReaders::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!WriteAll(file, bytes)) {
        reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}
