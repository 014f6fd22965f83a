#pragma once
#include <QString>

#include "history/DocumentRecord.h"
#include "history/HistoryStore.h"

class CKvrDoc;

// Between readings documents and the history: what a document gives to an
// import, and the document an export becomes.
DocumentRecord RecordFromDocument(const CKvrDoc& document);

// The document's readings into the history: RecordFromDocument, then Import.
ImportOutcome ImportDocument(HistoryStore& store, const CKvrDoc& document, const HistorySource& source);

// A period of one meter into a new, empty document (FillDocument); the
// outcome says whether units were converted. A document that cannot take
// the readings is an out-of-memory failure.
ExportOutcome ExportDocument(HistoryStore& store, const QString& serialNumber, HistoryPeriod period, CKvrDoc& document);

// Fills a new, empty document with an exported period: the readings, the
// newest download's facts and settings, the counts, the application's
// targets, and a title that says what it is. The person's name and comments
// stay empty: they belong to the documents, not the history. False when the
// document cannot take the readings (no room, or filled before).
bool FillDocument(const ExportOutcome& exported, CKvrDoc& document);

// "History KV0000001 2026-01-01 to 2026-12-31"; the serial number alone
// when the period has no dates.
QString HistoryTitle(const QString& serialNumber, int32_t firstDate, int32_t lastDate);

// "12 new readings kept in the history (488 were there already)"
QString ImportSummaryText(const ImportOutcome& outcome);

// "Readings in mg/dL were converted to mmol/L ..." for an export in both units.
QString UnitsConvertedText(const ExportOutcome& exported);

// Where the history lives: KELVORA_HISTORY when set, else
// $XDG_DATA_HOME/Kelvora/history.sqlite (~/.local/share by default).
QString DefaultHistoryPath();
