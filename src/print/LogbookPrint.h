#pragma once
#include "document/Logbook.h"

class CKvrDoc;
class PrintService;
class ProfileStore;
class QWidget;

// The logbook print: the time ranges first (Cancel ends it), the profile's
// delimiter into the document, then the print dialog (no page range, no
// selection; a PDF file stays possible, for a machine without a printer)
// and the pages.
void RunLogbookPrint(CKvrDoc& document, const LogbookRangesQuestion& askRanges, const ProfileStore& store,
                     PrintService& printing, QWidget* parent);
