#pragma once
#include <cstdint>

#include <QString>

#include "model/DisplayFormats.h"

// The title of a downloaded document: "(serial)[date][time]" with the meter's
// date and time in the document's own order and clock, blanks turned into
// "_" and colons into "+" so that the title makes a usable file name.
// Example: (S12345678)[03-15-2000][AM_11+35].
QString ComposeDownloadTitle(const QString& serialNumber, int32_t meterDate, DateOrder dateOrder,
                             int32_t meterTime, ClockFormat clock);
