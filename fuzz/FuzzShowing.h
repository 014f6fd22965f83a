#pragma once
#include <cstdint>

#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

// One way of showing documents: a profile that cannot be written (the
// settings stay in effect all the same) with the display settings forced
// to `setting` (0 is the document's own).
struct Showing {
    explicit Showing(int32_t setting)
    {
        settings.SetDateOrderSetting(setting);
        settings.SetClockFormatSetting(setting);
        settings.SetUnitSetting(setting);
        settings.SetTargetSourceSetting(setting == 1 ? 1 : 0);
        prompter.messages.clear();
    }
    ProfileStore store{QStringLiteral("/nonexistent/kelvora-fuzz/KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
};
