/*
 * Maps a download's negative result codes to message text ids in one switch, where -20 and -40
 * share a text, as do -60 and -90.
 */
#include "document/DownloadFailureText.h"

#include "resources/StringTable.h"

int DownloadFailureText(int resultCode)
{
    switch (resultCode) {
    case -4: return TextId::DialogAllocFailed;
    case -5: return TextId::DialogCreateFailed;
    case -10: return TextId::InitialLinkingExit;
    case -20: return TextId::BadParseInitialLink;
    case -30: return TextId::MainLinkingProblem;
    case -40: return TextId::BadParseInitialLink;
    case -50: return TextId::BadParsingOfUnits;
    case -60: return TextId::NoUsableReadings;
    case -70: return TextId::ReadingsTimeout;
    case -80: return TextId::LineTestFailed;
    case -90: return TextId::NoUsableReadings;
    // A cancelled download, -1, also ends here.
    default: return 0;
    }
}
