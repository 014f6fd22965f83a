/*
 * Thin wrappers over POSIX calls that make owner-only files and folders and flush a path to disk.
 * Success is an empty string, failure the text for errno, so callers test isEmpty().
 */
#include "history/PrivateFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Reads errno, so it has to run before close() or another call that may overwrite it.
QString SystemWords()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

QString CreatePrivateFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == EEXIST ? QString() : SystemWords();
    // The umask may have taken bits off, never added any; fchmod makes it exact.
    QString problem;
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        problem = SystemWords();
    ::close(fd);
    return problem;
}

QString CreatePrivateFolder(const QString& path)
{
    if (QDir(path).exists())
        return QString();
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path) {
        // The recursion ends at a folder that exists, or at the root, whose parent is itself.
        const QString problem = CreatePrivateFolder(parent);
        if (!problem.isEmpty())
            return problem;
    }
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return SystemWords();
    return QString();
}

QString SyncFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Read-only is enough for fsync and lets a folder be opened too, as Backup needs.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SystemWords();
    QString problem;
    if (::fsync(fd) != 0)
        problem = SystemWords();
    ::close(fd);
    return problem;
}
