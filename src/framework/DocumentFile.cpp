#include "framework/DocumentFile.h"

#include <new>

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
    // The whole file at once, then parsed in memory: one read instead of a
    // system call for every field.
    QByteArray bytes;
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        return {FileOutcome::Kind::OutOfMemory, QString()};
    }
    if (file.error() != QFileDevice::NoError)
        return {FileOutcome::Kind::ReadFailed, file.errorString()};
    return LoadDocumentBytes(document, bytes);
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
    return {};
}
