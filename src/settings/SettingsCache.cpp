/*
 * Keeps the user's settings in memory and passes each change through to the profile. Load fills
 * the fields from the store, and the public setters then go through two shared paths: SetTarget
 * for a low and high pair, SetSetting for a single number. Both update the field first, then
 * write, and on a failed write read the profile back to decide whether anything was lost. Losses
 * end in ReportUnsaved, which shows a warning or adds to the caller's list.
 */
#include "settings/SettingsCache.h"

#include "framework/Prompter.h"
#include "framework/Text.h"
#include "settings/ProfileKeys.h"

SettingsCache::SettingsCache(ProfileStore& store, Prompter& prompter)
    : m_store(store)
    , m_prompter(prompter)
{
}

// Fills the fields directly instead of through the setters, so loading writes nothing back and a
// stored low above its high is kept without a warning.
void SettingsCache::Load()
{
    // Taken as stored: a hand-edited value out of range is interpreted by
    // whoever uses it.
    m_mgdlTarget.Low = static_cast<uint32_t>(ReadSetting(m_store, ProfileKey::MgdlTargetLow));
    // The cast wraps a negative number: a stored -1 becomes 4294967295 here.
    m_mgdlTarget.High = static_cast<uint32_t>(ReadSetting(m_store, ProfileKey::MgdlTargetHigh));
    m_mmolTarget.Low = static_cast<uint32_t>(ReadSetting(m_store, ProfileKey::MmolTargetLow));
    m_mmolTarget.High = static_cast<uint32_t>(ReadSetting(m_store, ProfileKey::MmolTargetHigh));
    m_printChoice = ReadSetting(m_store, ProfileKey::PrintChoice);
    m_dateOrderSetting = ReadSetting(m_store, ProfileKey::DateOrderSetting);
    m_clockFormatSetting = ReadSetting(m_store, ProfileKey::ClockFormatSetting);
    m_unitSetting = ReadSetting(m_store, ProfileKey::UnitSetting);
    m_targetSourceSetting = ReadSetting(m_store, ProfileKey::TargetSourceSetting);
    m_graphReadingsSetting = ReadSetting(m_store, ProfileKey::GraphReadingsSetting);
    m_stackedBarGroupsSetting = ReadSetting(m_store, ProfileKey::StackedBarGroupsSetting);
}

// Changes this band alone; the mmol band is neither converted nor rewritten to match.
void SettingsCache::SetMgdlTarget(uint32_t low, uint32_t high)
{
    SetTarget(m_mgdlTarget, {low, high}, ProfileKey::MgdlTargetLow, ProfileKey::MgdlTargetHigh,
              TextId::MgdlTargetNotChanged, TextId::UnableToSaveMgdlTarget);
}

void SettingsCache::SetMmolTarget(uint32_t low, uint32_t high)
{
    SetTarget(m_mmolTarget, {low, high}, ProfileKey::MmolTargetLow, ProfileKey::MmolTargetHigh,
              TextId::MmolTargetNotChanged, TextId::UnableToSaveMmolTarget);
}

void SettingsCache::SetPrintChoice(int32_t value)
{
    SetSetting(m_printChoice, value, ProfileKey::PrintChoice, TextId::UnableToSavePrintOption);
}

void SettingsCache::SetDateOrderSetting(int32_t value)
{
    SetSetting(m_dateOrderSetting, value, ProfileKey::DateOrderSetting, TextId::UnableToSaveDateFormat);
}

void SettingsCache::SetClockFormatSetting(int32_t value)
{
    SetSetting(m_clockFormatSetting, value, ProfileKey::ClockFormatSetting, TextId::UnableToSaveTimeFormat);
}

void SettingsCache::SetUnitSetting(int32_t value)
{
    SetSetting(m_unitSetting, value, ProfileKey::UnitSetting, TextId::UnableToSaveUnitFormat);
}

void SettingsCache::SetTargetSourceSetting(int32_t value)
{
    SetSetting(m_targetSourceSetting, value, ProfileKey::TargetSourceSetting, TextId::UnableToSaveDocTargetFormat);
}

void SettingsCache::SetGraphReadingsSetting(int32_t value)
{
    SetSetting(m_graphReadingsSetting, value, ProfileKey::GraphReadingsSetting, TextId::UnableToSaveGraphDisplay);
}

void SettingsCache::SetStackedBarGroupsSetting(int32_t value)
{
    SetSetting(m_stackedBarGroupsSetting, value, ProfileKey::StackedBarGroupsSetting,
               TextId::UnableToSaveStackedXAxis);
}

void SettingsCache::SetTarget(TargetRange& cached, TargetRange band, const ProfileIntKey& lowKey,
                              const ProfileIntKey& highKey, TextId refusedText, TextId failureText)
{
    // Equal bounds pass, so 100 to 100 is accepted. A refused band leaves both field and profile
    // as they were, and its warning is shown at once even while failures are being gathered.
    if (band.High < band.Low) {
        m_prompter.Warning(Text(refusedText));
        return;
    }
    cached = band;
    // The high key is written only after the low one, so that a failure leaves
    // at most the low boundary new in the file.
    const bool saved = WriteSetting(m_store, lowKey, static_cast<int>(band.Low))
        && WriteSetting(m_store, highKey, static_cast<int>(band.High));
    // Both keys are compared because a failed low write skips the high one. With 80 and 120
    // stored, a failed save of 80 and 130 still finds 120, so it counts as lost.
    const bool lost = ReadSetting(m_store, lowKey) != static_cast<int>(band.Low) ||
                      ReadSetting(m_store, highKey) != static_cast<int>(band.High);
    if (!saved && lost)
        ReportUnsaved(failureText);
}

// Takes any value without a range check, as Load does.
void SettingsCache::SetSetting(int32_t& cached, int32_t value, const ProfileIntKey& key, TextId failureText)
{
    cached = value;
    // The profile is read back only when the write fails.
    if (!WriteSetting(m_store, key, value) && ReadSetting(m_store, key) != value)
        ReportUnsaved(failureText);
}

void SettingsCache::ReportUnsaved(TextId failureText)
{
    // The list belongs to the caller and must stay alive until GatherUnsaved is given null or
    // another list. Repeated failures add repeated ids.
    if (m_unsaved)
        m_unsaved->push_back(failureText);
    else
        m_prompter.Warning(Text(failureText));
}
