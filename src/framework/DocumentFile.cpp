#include "framework/DocumentFile.h"

#include <new>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "framework/Archive.h"
#include "framework/Document.h"
#include "framework/WholeFile.h"

namespace {
enum class Opened { Ok, Failed, NotARegularFile };

// Only regular files are documents. A named pipe would hold the open (and
// the whole program) until a writer comes, a device would never end: the
// file is opened without waiting and looked at before anything is read.
Opened OpenRegularFile(QFile& file, QString& reason)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = qt_error_string(errno);
        return Opened::Failed;
    }
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (known && S_ISDIR(status.st_mode)) {
        ::close(fd);
        reason = qt_error_string(EISDIR);
        return Opened::Failed;
    }
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Opened::NotARegularFile;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return Opened::Failed;
    }
    return Opened::Ok;
#else
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir())
        return Opened::NotARegularFile;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return Opened::Failed;
    }
    return Opened::Ok;
#endif
}
} // namespace

FileOutcome LoadDocumentFile(Document& document, const QString& path)
{
    QFile file(path);
    QString reason;
    switch (OpenRegularFile(file, reason)) {
    case Opened::Ok: break;
    case Opened::Failed: return {FileOutcome::Kind::OpenFailed, reason};
    case Opened::NotARegularFile: return {FileOutcome::Kind::ReadFailed, QString()};
    }
    // Read first, then parsed in memory: a few reads instead of a system
    // call for every field.
    QByteArray bytes;
    if (const FileOutcome read = document.ReadFileBytes(file, bytes); !read.Ok())
        return read;
    return LoadDocumentBytes(document, bytes);
}

FileOutcome Document::ReadFileBytes(QIODevice& file, QByteArray& bytes)
{
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return {FileOutcome::Kind::OutOfMemory, QString()};
    }
    if (auto* device = qobject_cast<QFileDevice*>(&file); device && device->error() != QFileDevice::NoError)
        return {FileOutcome::Kind::ReadFailed, device->errorString()};
    return {};
}

FileOutcome LoadDocumentBytes(Document& document, QByteArrayView bytes)
{
    Archive ar(bytes);
    document.Serialize(ar);
    switch (ar.GetStatus()) {
    case Archive::Status::Ok: return {};
    case Archive::Status::UnsupportedFormat: return {FileOutcome::Kind::UnsupportedFormat, QString()};
    case Archive::Status::OutOfMemory: return {FileOutcome::Kind::OutOfMemory, QString()};
    case Archive::Status::EndOfData:
    case Archive::Status::DeviceError: break;
    }
    return {FileOutcome::Kind::ReadFailed, QString()};
}

FileOutcome SaveDocumentFile(Document& document, const QString& path)
{
    // Stored in memory first, so that nothing reaches the disk unless the
    // whole document could be stored.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(buffer);
    document.Serialize(ar);
    if (!ar.Ok())
        return {FileOutcome::Kind::WriteFailed, ar.DeviceErrorString()};

    QString reason;
    if (!WriteWholeFile(path, bytes, reason))
        return {FileOutcome::Kind::WriteFailed, reason};
    if (ar.IsIncomplete())
        return {FileOutcome::Kind::Incomplete, QString()};
    return {};
}
