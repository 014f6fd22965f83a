#pragma once
#include <QByteArray>
#include <QString>

// Writes an export's bytes to `path`, created or emptied. A regular file is
// written through a temporary and renamed into place, so a failure leaves
// no half file and keeps an earlier one whole. A device or a pipe (a
// printer port, /dev/null) cannot be renamed over: it is written directly.
// False on any failure, with the system's reason in `reason`.
bool WriteExportFile(const QString& path, const QByteArray& bytes, QString& reason);
