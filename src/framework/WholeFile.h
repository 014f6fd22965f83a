#pragma once
#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole new content of `path`. A regular file (or a
// new one) is written to a temporary beside it and renamed into place only
// when every byte is on disk, so a failure leaves no half file and keeps an
// earlier one whole. A device or a pipe (/dev/null, a printer port) cannot
// be renamed over: it is written directly and flushed.
// False on any failure, with the system's words in `reason`.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason);
