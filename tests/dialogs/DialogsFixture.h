#pragma once
#include <memory>

#include "document/KvrDoc.h"
#include "framework/View.h"
#include "settings/ProfileFixture.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

// A profile of its own whose writes are recorded (and one key may be made
// to fail), the settings cache on it, and a prompter that records messages.
struct DialogsFixture {
    // `profileText`: the profile as the program finds it.
    explicit DialogsFixture(const QString& failingKey = QString(), const QByteArray& profileText = QByteArray())
        : store(WithText(profile, profileText), failingKey)
    {
        settings.Load();
    }

    static QString WithText(const ProfileFixture& profile, const QByteArray& text)
    {
        if (!text.isEmpty())
            profile.Write(text);
        return profile.Path();
    }

    ProfileFixture profile;
    FaultyProfileStore store;
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
    int refreshes = 0;

    std::function<void()> Refresh()
    {
        return [this] { ++refreshes; };
    }

    std::unique_ptr<CKvrDoc> Document()
    {
        auto doc = std::make_unique<CKvrDoc>(settings, prompter);
        doc->SetStorageUnit(1);
        doc->SetDisplayUnit(1);
        doc->SetDateOrder(1);
        doc->SetClockFormat(1);
        doc->SetTargets({80, 120}, {44, 66});
        return doc;
    }
};

// A view that counts how often its document asks it to redraw.
class CountingView : public View
{
public:
    void OnUpdate() override { ++updates; }
    int updates = 0;
};
