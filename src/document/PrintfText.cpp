#include "document/PrintfText.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

// Qt sets the environment's locale at start, and printf would then write
// "228,56" under a German one. The reports, exports and files keep the
// point whatever the locale, so printf runs in the C locale here. The
// object is read-only and shared; uselocale switches only this thread.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

class InCLocale
{
public:
    InCLocale() : m_previous(uselocale(CLocale())) {}
    ~InCLocale() { uselocale(m_previous); }
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;

private:
    locale_t m_previous;
};

} // namespace

std::string PrintfText(const char* format, ...)
{
    const InCLocale inC;
    va_list args;
    va_start(args, format);
    va_list counting;
    va_copy(counting, args);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    std::string text;
    if (length > 0) {
        text.resize(size_t(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}
