/*
 * Describes a file as an import source, identified by its content's SHA-256 in lowercase hex.
 */
#include "history/HistoryStore.h"

#include <QCryptographicHash>

HistorySource HistorySource::File(QByteArrayView fileBytes)
{
    HistorySource source;
    source.kind = Kind::File;
    source.fileSha256 = QString::fromLatin1(QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex());
    return source;
}
