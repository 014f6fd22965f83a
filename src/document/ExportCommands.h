#pragma once
#include <vector>

#include "document/CommaDelimitedExport.h"
#include "document/Logbook.h"
#include "document/ReadingSelection.h"

class CKvrDoc;
class FileChooser;
class ProfileStore;
class Prompter;

// The document's export commands: ask for the file (cancel writes nothing),
// write it whole, then say "Export of data was successful." or warn
// "Could not write/export to file.".
void RunCommaDelimitedExport(const CKvrDoc& document, CommaExportOrder order, FileChooser& chooser,
                             Prompter& prompter);
// `rows`: the readings in the list's current order.
void RunTextExport(const CKvrDoc& document, const std::vector<ReadingIndex>& rows, FileChooser& chooser,
                   Prompter& prompter);
// The CSV for other programs, every reading oldest first; a name typed
// without an extension gets .csv.
void RunPlainCsvExport(const CKvrDoc& document, FileChooser& chooser, Prompter& prompter);

// The logbook export: the time ranges first (Cancel ends it), the
// profile's delimiter into the document, then the file as above.
void RunLogbookExport(CKvrDoc& document, const LogbookRangesQuestion& askRanges, const ProfileStore& store,
                      FileChooser& chooser, Prompter& prompter);
