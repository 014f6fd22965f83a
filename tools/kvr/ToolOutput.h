#pragma once
#include <QByteArray>

class Prompter;

// Writes `bytes` to standard output and flushes it. A failed write (a full
// disk, a closed pipe, /dev/full) is a failure of the command: false, with
// the message shown.
bool WriteStandardOutput(const QByteArray& bytes, Prompter& prompter);
