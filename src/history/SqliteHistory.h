#pragma once
#include <memory>

#include <QString>

#include "history/HistoryStore.h"

enum class HistoryAccess {
    ReadWrite, // created when missing, brought up to the current schema
    ReadOnly,  // never created, migrated or written
};

struct OpenedHistory {
    std::unique_ptr<HistoryStore> store; // null on failure
    HistoryFailure failure;
};

// The history in an SQLite file. A file that is not a history, is damaged,
// or was written by a newer version is refused and left as it is. A new
// file, and the files SQLite keeps beside it, are readable by the owner only.
OpenedHistory OpenSqliteHistory(const QString& path, HistoryAccess access = HistoryAccess::ReadWrite);
