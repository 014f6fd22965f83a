// Any bytes opened as a .kvr file: loading must fail cleanly or give a
// document that stores and loads back to the same bytes.
#include <cstdlib>

#include <QBuffer>

#include "FuzzTarget.h"
#include "document/KvrDoc.h"
#include "framework/Archive.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {
struct Fixture {
    ProfileStore store{QStringLiteral("/nonexistent/kelvora-fuzz/KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
};

// Whether the bytes were accepted is known only once Serialize has run, so Ok is asked last.
bool Load(CKvrDoc& document, const QByteArray& bytes)
{
    Archive archive(bytes);
    document.Serialize(archive);
    return archive.Ok();
}

// Takes only documents that have loaded, so a failure to store one is itself a finding and aborts.
QByteArray Store(CKvrDoc& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive archive(buffer);
    document.Serialize(archive);
    if (!archive.Ok())
        std::abort();
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    CKvrDoc document(fixture.settings, fixture.prompter);
    if (!Load(document, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    const QByteArray stored = Store(document);
    // A fresh document, so a field left out of the stored bytes cannot survive from the first
    // load.
    CKvrDoc again(fixture.settings, fixture.prompter);
    // The comparison is between the two stores, not with the fuzz input, which may load without
    // being byte for byte what Store writes.
    if (!Load(again, stored) || Store(again) != stored)
        std::abort();
    return 0;
}
