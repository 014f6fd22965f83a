/*
 * Sends a command's results to standard output. WriteStandardOutput alters bytes only for a
 * terminal, decoding them, replacing control characters and encoding them again, while
 * PrintToStandardOutput filters wherever the text goes.
 */
#include "ToolOutput.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "framework/Prompter.h"
#include "framework/Windows1252.h"

QString TerminalSafe(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A carriage return counts only directly before a line feed: "a\r\nb\r" becomes "a\r\nb?".
        const bool lineEnd = c == u'\n' || c == u'\t' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
        // C0, DEL and C1: a terminal acts on every one of them.
        if (((c < 0x20 || (c >= 0x7f && c <= 0x9f)) && !lineEnd))
            text[i] = u'?';
    }
    return text;
}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

bool WriteStandardOutput(const QByteArray& bytes, Prompter& prompter, TextBytes encoding)
{
    QByteArray shown = bytes;
    if (IsTerminal(stdout)) {
        // Filtering works on decoded characters: the Windows-1252 byte 0x80 is the euro sign, but
        // taken as a character code it would fall in the C1 range.
        shown = encoding == TextBytes::Windows1252 ? ToWindows1252(TerminalSafe(FromWindows1252(bytes)))
                                                   : TerminalSafe(QString::fromUtf8(bytes)).toUtf8();
    }
    // Cleared so that the warning cannot show an error left by an earlier call.
    errno = 0;
    const bool written = std::fwrite(shown.constData(), 1, size_t(shown.size()), stdout) == size_t(shown.size()) &&
                         std::fflush(stdout) == 0;
    if (!written)
        prompter.Warning(QStringLiteral("Could not write to standard output."),
                         QString::fromLocal8Bit(std::strerror(errno)));
    return written;
}

void PrintToStandardOutput(const QString& text)
{
    const QByteArray bytes = TerminalSafe(text).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
