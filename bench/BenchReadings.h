#pragma once
// What the document benchmarks share: 100,000 readings of a meter's kind and
// a prompter that only counts.
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <random>

#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace bench {

constexpr uint32_t ReadingCount = 100000;

class CountingPrompter : public Prompter
{
public:
    void Show(PromptIcon, const QString&, const QString&) override { ++messages; }
    bool AskYesNo(const QString&, PromptIcon, bool) override { return false; }
    int messages = 0;
};

// Readings of a meter's kind, one in a hundred over range (stored as 0).
inline void FillDocument(CKvrDoc& doc, uint32_t count = ReadingCount)
{
    std::mt19937 random(7);
    doc.AllocateRecords(count);
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t date = 19900101 + int32_t(random() % 30) * 10000 + int32_t(random() % 12) * 100 +
                             int32_t(random() % 28);
        const uint32_t value = random() % 100 == 0 ? 0 : 40 + random() % 500;
        doc.AddReading(uint8_t(random() % 7), date, int32_t(random() % 24) * 100 + int32_t(random() % 60), value,
                       uint8_t(random() % 16));
    }
    doc.SetSerialNumber(QStringLiteral("S12345678"));
    doc.SetMeterDate(20000315);
    doc.SetMeterTime(1135);
    doc.SetComputerDate(20000315);
    doc.SetComputerTime(1140);
    doc.SetStorageUnit(1);
    doc.SetDisplayUnit(1);
    doc.SetDateOrder(1);
    doc.SetClockFormat(1);
    doc.SetTargets({80, 120}, {44, 66});
}

// A filled document on a throw-away profile.
struct FilledDocument {
    explicit FilledDocument(uint32_t count = ReadingCount) { FillDocument(doc, count); }
    QTemporaryDir dir;
    ProfileStore store{dir.filePath(QStringLiteral("KVR.INI"))};
    CountingPrompter prompter;
    SettingsCache settings{store, prompter};
    CKvrDoc doc{settings, prompter};
};

} // namespace bench
