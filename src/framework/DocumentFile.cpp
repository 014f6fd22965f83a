#include "framework/DocumentFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "framework/Archive.h"
#include "framework/Document.h"

FileOutcome LoadDocumentFile(Document& document, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileOutcome::Kind::OpenFailed, file.errorString()};
    Archive ar(file, Archive::Direction::Load);
    document.Serialize(ar);
    switch (ar.GetStatus()) {
    case Archive::Status::Ok: return {};
    case Archive::Status::EndOfData: return {FileOutcome::Kind::ReadFailed, QString()};
    case Archive::Status::UnsupportedFormat: return {FileOutcome::Kind::UnsupportedFormat, QString()};
    case Archive::Status::OutOfMemory: return {FileOutcome::Kind::OutOfMemory, QString()};
    case Archive::Status::DeviceError: break;
    }
    return {FileOutcome::Kind::ReadFailed, ar.DeviceErrorString()};
}

FileOutcome SaveDocumentFile(Document& document, const QString& path)
{
    // The document is stored in memory first and then written unbuffered:
    // QSaveFile commits even when flushing its own buffer hit a full disk,
    // which would replace the old file by a cut one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(buffer, Archive::Direction::Store);
    document.Serialize(ar);
    if (!ar.Ok())
        return {FileOutcome::Kind::WriteFailed, ar.DeviceErrorString()};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {FileOutcome::Kind::WriteFailed, file.errorString()};
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A short write is not yet a failure; writing the rest tells.
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return {FileOutcome::Kind::WriteFailed, reason};
        }
        data += written;
        left -= written;
    }
    if (!file.commit())
        return {FileOutcome::Kind::WriteFailed, file.errorString()};
    return {};
}
