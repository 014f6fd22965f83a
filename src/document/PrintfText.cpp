/*
 * Measures the formatted text in one pass, then writes it into a string of that size.
 */
#include "document/PrintfText.h"

#include <cstdarg>
#include <cstdio>

std::string PrintfText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Each pass uses up its argument list, so measuring gets a copy.
    va_list counting;
    va_copy(counting, args);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text;
    // A negative length is a formatting error and leaves the text empty.
    if (length > 0) {
        text.resize(size_t(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}
