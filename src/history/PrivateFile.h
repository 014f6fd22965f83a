#pragma once
#include <QString>

// Creates `path` as an empty file that only its owner may read and write,
// whatever the umask; an existing file is left as it is. Empty on success,
// else the system's words.
QString CreatePrivateFile(const QString& path);

// Creates the folder (and the folders above it) when missing; a folder made
// here is the owner's alone. Empty on success, else the system's words.
QString CreatePrivateFolder(const QString& path);

// Writes what the system buffers for `path` to the disk. Empty on success.
QString SyncFile(const QString& path);
