// Linked into the tests that also run under another locale. With
// KVR_TEST_LOCALE set, the process takes the environment's locale before
// main, as the program does at start (Qt calls setlocale(LC_ALL, "")), also
// in tests without an application object. Were that locale missing, or
// writing numbers as the C locale does, every test would pass in "C" and
// prove nothing: the test ends at once instead.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Refuse(const char* wanted, const char* why)
{
    std::fprintf(stderr, "FAIL! the test locale %s %s (LOCPATH=%s)\n", wanted, why,
                 std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "unset");
    std::_Exit(1);
}

struct LocaleCheck {
    LocaleCheck()
    {
        const char* wanted = std::getenv("KVR_TEST_LOCALE");
        if (!wanted)
            return;
        if (!std::setlocale(LC_ALL, ""))
            Refuse(wanted, "cannot be set");
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        if (!numeric || std::strcmp(numeric, wanted) != 0)
            Refuse(wanted, "is not the one in effect");
        char half[16];
        std::snprintf(half, sizeof half, "%.1f", 0.5);
        if (std::strcmp(half, "0.5") == 0)
            Refuse(wanted, "writes numbers as the C locale does");
        std::fprintf(stderr, "running under %s: printf writes %s\n", numeric, half);
    }
};

const LocaleCheck Check;

} // namespace
