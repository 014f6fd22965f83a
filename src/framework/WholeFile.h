#pragma once
#include <QByteArray>
#include <QString>

// Writes `bytes` as the whole new content of `path`. A regular file (or a
// new one) is written to a temporary beside it and renamed into place only
// when every byte is on disk, so a failure leaves no half file and keeps an
// earlier one whole. A device or a pipe (/dev/null, a printer port) cannot
// be renamed over: it is written directly and flushed.
// False on any failure, with the system's words in `reason`.
//
// A file written in place of `path` keeps the permissions of the one it
// replaces (a new one: what the umask allows), unless it is for its owner
// only: then it is readable and writable by its owner alone.
enum class FileReaders { AsBefore, OwnerOnly };
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason,
                    FileReaders readers = FileReaders::AsBefore);
