// Any bytes replayed as what a meter sent: the exchange must end with one of
// its result codes, and a success must leave a document within its room.
#include <cstdlib>

#include "FuzzTarget.h"
#include "document/KvrDoc.h"
#include "meter/link/DocumentSink.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/protocol/ReplaySource.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {
struct Fixture {
    ProfileStore store{QStringLiteral("/nonexistent/kelvora-fuzz/KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    CKvrDoc document(fixture.settings, fixture.prompter);
    DocumentSink sink(document);
    ReplaySource source(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const MeterResult result = RunDatalogExchange(source, sink);
    if (!MeterResultFromCode(int(result)))
        std::abort();
    if (result == MeterResult::Success && document.GetReadingCount() == 0)
        std::abort();
    return 0;
}
