#pragma once
#include <cstdint>
#include <vector>

#include "model/TargetRange.h"
#include "resources/StringTable.h"

class ProfileStore;
class Prompter;
struct ProfileIntKey;

// The settings read once at start-up and changed only through the setters
// below. Each setter keeps the new value in effect even when writing it to
// the profile fails; the failure is shown as a warning. A failed write of a
// value the profile already reads as loses nothing and is not reported.
class SettingsCache
{
public:
    SettingsCache(ProfileStore& store, Prompter& prompter);

    // Reads the eleven cached settings in their start-up order, as stored.
    void Load();

    TargetRange GetMgdlTarget() const { return m_mgdlTarget; }
    TargetRange GetMmolTarget() const { return m_mmolTarget; }
    int32_t GetPrintChoice() const { return m_printChoice; }
    int32_t GetDateOrderSetting() const { return m_dateOrderSetting; }
    int32_t GetClockFormatSetting() const { return m_clockFormatSetting; }
    int32_t GetUnitSetting() const { return m_unitSetting; }
    int32_t GetTargetSourceSetting() const { return m_targetSourceSetting; }
    int32_t GetGraphReadingsSetting() const { return m_graphReadingsSetting; }
    int32_t GetStackedBarGroupsSetting() const { return m_stackedBarGroupsSetting; }

    void SetMgdlTarget(uint32_t low, uint32_t high);
    void SetMmolTarget(uint32_t low, uint32_t high);
    void SetPrintChoice(int32_t value);
    void SetDateOrderSetting(int32_t value);
    void SetClockFormatSetting(int32_t value);
    void SetUnitSetting(int32_t value);
    void SetTargetSourceSetting(int32_t value);
    void SetGraphReadingsSetting(int32_t value);
    void SetStackedBarGroupsSetting(int32_t value);

    ProfileStore& Store() const { return m_store; }

    // While a list is given, a setting that could not be saved adds its
    // warning's text id there instead of showing it, so that whoever stores
    // many settings at once says once what was not saved.
    void GatherUnsaved(std::vector<TextId>* failureTexts) { m_unsaved = failureTexts; }
    // A setting that could not be saved: its warning, shown or gathered.
    void ReportUnsaved(TextId failureText);

private:
    void SetTarget(TargetRange& cached, TargetRange band, const ProfileIntKey& lowKey, const ProfileIntKey& highKey,
                   TextId refusedText, TextId failureText);
    void SetSetting(int32_t& cached, int32_t value, const ProfileIntKey& key, TextId failureText);

    ProfileStore& m_store;
    Prompter& m_prompter;
    std::vector<TextId>* m_unsaved = nullptr;
    TargetRange m_mgdlTarget{80, 120};
    TargetRange m_mmolTarget{44, 66};
    int32_t m_printChoice = 0;
    int32_t m_dateOrderSetting = 0;
    int32_t m_clockFormatSetting = 0;
    int32_t m_unitSetting = 0;
    int32_t m_targetSourceSetting = 0;
    int32_t m_graphReadingsSetting = 0;
    int32_t m_stackedBarGroupsSetting = 0;
};
