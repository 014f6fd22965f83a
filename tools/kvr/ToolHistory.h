#pragma once
#include <memory>

#include "history/HistoryStore.h"
#include "history/SqliteHistory.h"

class CKvrDoc;
class Prompter;
struct ToolRequest;

// The history a command uses: kvr --history FILE, else KELVORA_HISTORY,
// else the default file. Null when it was refused or did not open; the
// store's message has been shown.
std::unique_ptr<HistoryStore> OpenToolHistory(const ToolRequest& request, HistoryAccess access, Prompter& prompter);

// The readings of --meter from --from to --to into a new, empty document.
// A period in both units is converted and says so. False when the store
// failed; its message has been shown.
bool ExportRequestedPeriod(HistoryStore& store, const ToolRequest& request, CKvrDoc& document, Prompter& prompter);

// A failure of the history, shown once: the store's text, its detail, and
// what it means for this command.
void ShowHistoryFailure(const HistoryFailure& failure, Prompter& prompter, const QString& consequence = QString());
