/*
 * Writes a block of bytes to a path by one of two routes, chosen by what already stands there, and
 * reports the first failure as text.
 */
#include "document/ExportFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
bool WriteDirectly(const QString& path, const QByteArray& bytes, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        reason = file.errorString();
        return false;
    }
    // Buffered writes fail only when flushed; flush checks them all.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // Read before close, which resets the error string.
    if (!written)
        reason = file.errorString();
    file.close();
    return written;
}
} // namespace

bool WriteExportFile(const QString& path, const QByteArray& bytes, QString& reason)
{
    const QFileInfo info(path);
    // A new path goes on to QSaveFile, and so does a directory, which its open refuses with a
    // reason.
    if (info.exists() && !info.isFile() && !info.isDir())
        return WriteDirectly(path, bytes, reason);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // Until commit succeeds, the earlier file at this path is untouched.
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
