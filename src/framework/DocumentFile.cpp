#include "framework/DocumentFile.h"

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {FileOutcome::Kind::WriteFailed, file.errorString()};
    Archive ar(file, Archive::Direction::Store);
    document.Serialize(ar);
    if (!ar.Ok()) {
        const QString reason = ar.DeviceErrorString();
        file.cancelWriting();
        return {FileOutcome::Kind::WriteFailed, reason};
    }
    if (!file.commit())
        return {FileOutcome::Kind::WriteFailed, file.errorString()};
    return {};
}
