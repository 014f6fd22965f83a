// Any bytes replayed as what a meter sent: the exchange must end with one of
// its result codes, and a success must leave a document within its room.
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/KvrDoc.h"
#include "meter/DatalogExchange.h"
#include "meter/DocumentSink.h"
#include "meter/ReplaySource.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {
struct Fixture {
    ProfileStore store{QStringLiteral("/nonexistent/kelvora-fuzz/KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
};

bool IsResultCode(int result)
{
    switch (result) {
    case 1: case -1: case -4: case -10: case -20: case -30: case -40: case -50: case -60: case -70: case -80:
    case -90:
        return true;
    default:
        return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    CKvrDoc document(fixture.settings, fixture.prompter);
    DocumentSink sink(document);
    ReplaySource source(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const int result = RunDatalogExchange(source, sink);
    if (!IsResultCode(result))
        std::abort();
    if (result == 1 && document.GetReadingCount() == 0)
        std::abort();
    return 0;
}
