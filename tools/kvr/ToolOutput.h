#pragma once
#include <QByteArray>
#include <QString>

#include <cstdio>

class Prompter;

// Text from outside (a file's names and serial number, the meter's replies,
// file names) could hold control characters, which a terminal takes as
// commands (an escape sequence can set its title or worse). Each becomes '?';
// line feeds, tabs and the carriage return of a line end stay.
QString TerminalSafe(QString text);
bool IsTerminal(std::FILE* stream);

// How the bytes written are encoded, so that only whole characters are replaced.
enum class TextBytes { Utf8, Windows1252 };

// Writes `bytes` to standard output and flushes it. To a terminal, their
// control characters are replaced (TerminalSafe); to a file or a pipe they
// go exactly as they are. A failed write (a full disk, a closed pipe,
// /dev/full) is a failure of the command: false, with the message shown.
bool WriteStandardOutput(const QByteArray& bytes, Prompter& prompter, TextBytes encoding = TextBytes::Utf8);

// Text to standard output, its control characters replaced wherever it goes:
// lines for people, such as the meter's settings.
void PrintToStandardOutput(const QString& text);
