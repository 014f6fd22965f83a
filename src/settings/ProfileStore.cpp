#include "settings/ProfileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include "framework/WholeFile.h"

namespace {

// File times come from a clock that ticks coarsely (a few milliseconds, two
// seconds on FAT): a file changed this recently may change again within the
// same tick, so it is read again at each use until it is older than this.
constexpr int64_t UnsureAgeNs = 2'000'000'000;

// Another instance of the program, or kvr, may be writing the profile. Its
// write takes milliseconds; a lock left by a process that died is taken over.
constexpr int LockWaitMs = 2000;
constexpr int LockRetryMs = 20;
// A writer makes its lock file and then takes a flock on it: one made this
// recently may belong to a writer between the two steps.
constexpr int64_t LockBeingMadeNs = 1'000'000'000;

int64_t Nanoseconds(const timespec& time)
{
    return int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

int64_t NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// QLockFile takes over a lock whose recorded owner has ended at once, but one
// that names no owner (its writer was killed before it wrote its name) only
// after half a minute. Every writer holds a flock on its lock file from the
// moment it made it, and the flock ends with the writer: a lock file without
// an owner that nobody holds is removed, while we hold it ourselves.
bool RemoveOwnerlessLock(QLockFile& lock, const QString& lockPath)
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock.getLockInfo(&pid, &hostName, &appName))
        return false;
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held = {};
    struct stat named = {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino &&
        std::abs(NowNs() - Nanoseconds(held.st_mtim)) >= LockBeingMadeNs)
        removed = ::unlink(path.constData()) == 0;
    ::close(fd);
    return removed;
}

bool LockProfile(QLockFile& lock, const QString& lockPath)
{
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (RemoveOwnerlessLock(lock, lockPath))
            continue;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(LockRetryMs);
    }
}

} // namespace

ProfileStore::ProfileStore()
    : ProfileStore(DefaultFilePath())
{
}

ProfileStore::ProfileStore(const QString& filePath)
    : m_filePath(filePath)
{
}

ProfileStore::ProfileStore(QByteArray& memory) : m_memory(&memory)
{
}

ProfileStore::~ProfileStore() = default;

QString ProfileStore::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelvora/KVR.INI");
}

QString ProfileStore::FilePath() const
{
    return m_filePath;
}

ProfileStore::FileStamp ProfileStore::Stamp(const QString& path)
{
    struct stat status {};
    FileStamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // Nothing there is a fresh profile; anything else is one that cannot be read.
        stamp.exists = errno != ENOENT && errno != ENOTDIR;
        return stamp;
    }
    stamp.exists = true;
    stamp.regular = S_ISREG(status.st_mode);
    stamp.device = uint64_t(status.st_dev);
    stamp.inode = uint64_t(status.st_ino);
    stamp.size = int64_t(status.st_size);
    stamp.modifiedNs = Nanoseconds(status.st_mtim);
    stamp.changedNs = Nanoseconds(status.st_ctim);
    return stamp;
}

ProfileStore::FileContents ProfileStore::ReadFile(const QString& path, const FileStamp& stamp,
                                                 const FileContents& known)
{
    FileContents contents;
    contents.stamp = stamp;
    if (!contents.stamp.exists)
        return contents;
    // Not opened unless it is a plain file: opening a pipe would wait for a writer.
    contents.state = FileState::Unreadable;
    if (!contents.stamp.regular)
        return contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    contents.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return contents;
    contents.state = FileState::Read;
    contents.text = known.state == FileState::Read && known.bytes == contents.bytes ? known.text
                                                                                  : IniText(contents.bytes);
    const int64_t lastChange = std::max(contents.stamp.modifiedNs, contents.stamp.changedNs);
    contents.mayChangeUnseen = NowNs() - lastChange < UnsureAgeNs;
    return contents;
}

const IniText& ProfileStore::Current() const
{
    if (m_memory) {
        if (!m_cacheValid || m_cache.bytes != *m_memory) {
            m_cache.state = FileState::Read;
            m_cache.bytes = *m_memory;
            m_cache.text = IniText(m_cache.bytes);
            m_cacheValid = true;
        }
        return m_cache.text;
    }
    const FileStamp stamp = Stamp(m_filePath);
    if (!m_cacheValid || m_cache.mayChangeUnseen || stamp != m_cache.stamp) {
        m_cache = ReadFile(m_filePath, stamp, m_cache);
        m_cacheValid = true;
    }
    return m_cache.text;
}

int ProfileStore::ReadInt(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> text = Current().Value(section, key);
    if (!text)
        return defaultValue;
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return int(value);
}

bool ProfileStore::WriteInt(const QString& section, const QString& key, int value)
{
    return Write(section, key, QString::number(value));
}

QString ProfileStore::ReadText(const QString& section, const QString& key, const QString& defaultValue) const
{
    return Current().Value(section, key).value_or(defaultValue);
}

bool ProfileStore::WriteText(const QString& section, const QString& key, const QString& text)
{
    return Write(section, key, text);
}

bool ProfileStore::Write(const QString& section, const QString& key, const QString& text)
{
    if (m_memory) {
        IniText contents(*m_memory);
        m_cacheValid = false;
        if (contents.SetValue(section, key, text))
            *m_memory = contents.Bytes();
        return true;
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    // The lock file QSettings used, so that older versions still wait for us.
    const QString lockPath = m_filePath + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!LockProfile(lock, lockPath))
        return false;
    // Always from the file itself: an edit made behind our back is kept.
    FileContents contents = ReadFile(m_filePath, Stamp(m_filePath), FileContents());
    m_cacheValid = false;
    // A file that cannot be read is never replaced by one that holds a single key.
    if (contents.state == FileState::Unreadable)
        return false;
    if (contents.state == FileState::Read && !QFileInfo(m_filePath).isWritable())
        return false;
    if (!contents.text.SetValue(section, key, text))
        return true;
    QString reason;
    return WriteWholeFile(m_filePath, contents.text.Bytes(), reason);
}
