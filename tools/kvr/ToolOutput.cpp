/*
 * Writes a command's output to stdout in full, or shows why it could not.
 */
#include "ToolOutput.h"

#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/Prompter.h"

bool WriteStandardOutput(const QByteArray& bytes, Prompter& prompter)
{
    errno = 0;
    // The flush is part of the test: with buffered output, a full disk may show only there.
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (!written)
        prompter.Warning(QStringLiteral("Could not write to standard output."),
                         QString::fromLocal8Bit(std::strerror(errno)));
    return written;
}
