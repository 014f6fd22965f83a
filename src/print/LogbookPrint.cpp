#include "print/LogbookPrint.h"

#include "document/KvrDoc.h"
#include "framework/PrintService.h"
#include "print/LogbookPages.h"

void RunLogbookPrint(CKvrDoc& document, const LogbookRangesQuestion& askRanges, const ProfileStore& store,
                     PrintService& printing, QWidget* parent)
{
    const std::optional<LogbookRanges> ranges = askRanges();
    if (!ranges)
        return;
    TakeLogbookDelimiter(document, store);
    // The print has no warning for a median that could not be computed.
    LogbookPages pages(MakeLogbookText(document, *ranges, document.GetLogbookDelimiter()));
    NameLogbookPages(pages, document.GetTitle());
    printing.Print(parent, pages, PrintChoices{false, false, true});
}
