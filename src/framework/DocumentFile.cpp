#include "framework/DocumentFile.h"

#include <QBuffer>
#include <QFile>

#include "framework/Archive.h"
#include "framework/Document.h"
#include "framework/WholeFile.h"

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
    // Stored in memory first, so that nothing reaches the disk unless the
    // whole document could be stored.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(buffer, Archive::Direction::Store);
    document.Serialize(ar);
    if (!ar.Ok())
        return {FileOutcome::Kind::WriteFailed, ar.DeviceErrorString()};

    QString reason;
    if (!WriteWholeFile(path, bytes, reason))
        return {FileOutcome::Kind::WriteFailed, reason};
    return {};
}
