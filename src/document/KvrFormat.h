#pragma once
#include <cstdint>
#include <limits>

#include "framework/DocumentFile.h"

class QByteArray;
class QIODevice;

// The first number of every readings file; files with another number are
// refused rather than opened empty, so that a later save cannot wipe them.
inline constexpr uint32_t DocFormatNumber = 30;

// Bytes of one reading record in the file: day, date, time, value, event.
inline constexpr uint32_t ReadingRecordSize = 1 + 4 + 4 + 4 + 1;

// Bytes of the header before the four texts, and of the targets, settings
// and counts after them.
inline constexpr uint32_t KvrHeadSize = 32;
inline constexpr uint32_t KvrTailSize = 52;

// Reads from `device` the bytes of one readings file: as far as its header,
// texts and counts say the file reaches, and not a byte further (what
// follows the last record is no part of the document). A file that ends
// early, or whose format number is not ours, is read as far as it goes; the
// load then tells. Nothing is read, nor room made, beyond what the device
// holds, or beyond `limit` bytes (TooLarge), whatever the counts say.
FileOutcome ReadKvrBytes(QIODevice& device, QByteArray& bytes, int64_t limit = std::numeric_limits<int64_t>::max());
