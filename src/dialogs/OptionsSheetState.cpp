#include "dialogs/OptionsSheetState.h"

#include <algorithm>

#include "dialogs/HistoryPlace.h"
#include "dialogs/TargetSpinText.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"

namespace {
// What the spins can show: a hand-edited value beyond the range shows, and
// is then stored, as the nearest end of the range. The profile holds signed
// numbers, so a stored -5 lies below the range, not far above it.
uint32_t Clamped(uint32_t value, int maximum)
{
    return uint32_t(std::clamp(int32_t(value), 0, maximum));
}

TargetRange Clamped(TargetRange band, int maximum)
{
    return {Clamped(band.Low, maximum), Clamped(band.High, maximum)};
}
} // namespace

void OptionsPageState::Show()
{
    if (m_shown)
        return;
    Load();
    m_shown = true;
}

PortPageState::PortPageState(SettingsCache& settings) : m_settings(settings), m_store(settings.Store())
{
}

void PortPageState::Load()
{
    m_shownIndex = m_storedIndex = ReadPortNumber(m_store) - 1;
    for (int i = 0; i < SerialPortCount; ++i)
        m_shownDevices[size_t(i)] = m_storedDevices[size_t(i)] = ReadPortDevice(m_store, i + 1);
}

bool PortPageState::IsModified() const
{
    return m_shownIndex != m_storedIndex || m_shownDevices != m_storedDevices;
}

void PortPageState::Store()
{
    bool saved =
        WriteSetting(m_store, ProfileKey::Port, m_shownIndex + 1) || ReadPortNumber(m_store) == m_shownIndex + 1;
    m_storedIndex = m_shownIndex;
    // A device is written only when the user changed it, so that a port
    // left alone keeps following the usual mapping.
    for (int i = 0; i < SerialPortCount; ++i) {
        QString device = m_shownDevices[size_t(i)].trimmed();
        if (device.isEmpty())
            device = ProfileKey::DefaultPortDevice(i + 1);
        m_shownDevices[size_t(i)] = device;
        if (device == m_storedDevices[size_t(i)])
            continue;
        saved = m_store.WriteText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(i + 1), device) && saved;
        m_storedDevices[size_t(i)] = device;
    }
    // Unsaved, the next download would quietly use the old port.
    if (!saved)
        m_settings.ReportUnsaved(TextId::UnableToSaveSerialPort);
}

TargetPageState::TargetPageState(SettingsCache& settings)
    : m_settings(settings)
{
}

void TargetPageState::Load()
{
    m_mgdl = Clamped(m_settings.GetMgdlTarget(), MgdlTargetMaximum);
    m_mmol = Clamped(m_settings.GetMmolTarget(), MmolTargetMaximum);
}

void TargetPageState::SetShownMgdl(TargetRange band)
{
    m_mgdl = Clamped(band, MgdlTargetMaximum);
}

void TargetPageState::SetShownMmol(TargetRange band)
{
    m_mmol = Clamped(band, MmolTargetMaximum);
}

void TargetPageState::Store()
{
    // The cache refuses a reversed band with its own warning and keeps the
    // previous one; the other band still stores.
    m_settings.SetMgdlTarget(m_mgdl.Low, m_mgdl.High);
    m_settings.SetMmolTarget(m_mmol.Low, m_mmol.High);
    m_modified = false;
}

PrintPageState::PrintPageState(SettingsCache& settings)
    : m_settings(settings)
{
}

void PrintPageState::Load()
{
    m_shown = m_stored = m_settings.GetPrintChoice();
}

void PrintPageState::Store()
{
    m_settings.SetPrintChoice(m_shown);
    m_stored = m_shown;
}

DocLoadPageState::DocLoadPageState(SettingsCache& settings)
    : m_settings(settings)
{
}

void DocLoadPageState::Load()
{
    m_shown[DateFormat] = m_settings.GetDateOrderSetting();
    m_shown[TimeFormat] = m_settings.GetClockFormatSetting();
    m_shown[TargetSource] = m_settings.GetTargetSourceSetting();
    m_shown[UnitFormat] = m_settings.GetUnitSetting();
    m_shown[GraphReadings] = m_settings.GetGraphReadingsSetting();
    m_shown[StackedBarGroups] = m_settings.GetStackedBarGroupsSetting();
    m_stored = m_shown;
}

void DocLoadPageState::Store()
{
    // The order of the writes (unit before target) is the profile's own.
    m_settings.SetDateOrderSetting(m_shown[DateFormat]);
    m_settings.SetClockFormatSetting(m_shown[TimeFormat]);
    m_settings.SetUnitSetting(m_shown[UnitFormat]);
    m_settings.SetTargetSourceSetting(m_shown[TargetSource]);
    m_settings.SetGraphReadingsSetting(m_shown[GraphReadings]);
    m_settings.SetStackedBarGroupsSetting(m_shown[StackedBarGroups]);
    m_stored = m_shown;
}

HistoryPageState::HistoryPageState(SettingsCache& settings) : m_settings(settings), m_store(settings.Store())
{
}

void HistoryPageState::Load()
{
    m_shownKeep = m_storedKeep = ReadKeepDownloadsInHistory(m_store);
    m_shownFile = m_storedFile = ReadHistoryFile(m_store);
}

QString HistoryPageState::FileInUse() const
{
    return HistoryPathFor(m_shownFile);
}

bool HistoryPageState::IsModified() const
{
    return m_shownKeep != m_storedKeep || m_shownFile.trimmed() != m_storedFile;
}

void HistoryPageState::Store()
{
    bool saved = true;
    if (m_shownKeep != m_storedKeep) {
        saved = WriteSetting(m_store, ProfileKey::KeepDownloadsInHistory, m_shownKeep ? 1 : 0);
        m_storedKeep = m_shownKeep;
    }
    m_shownFile = m_shownFile.trimmed();
    if (m_shownFile != m_storedFile) {
        saved = m_store.WriteText(QLatin1String(ProfileKey::History), QLatin1String(ProfileKey::HistoryFile),
                                  m_shownFile) &&
                saved;
        m_storedFile = m_shownFile;
    }
    if (!saved)
        m_settings.ReportUnsaved(TextId::UnableToSaveHistory);
}

QString UnsavedSettingsMessage(const std::vector<TextId>& failureTexts)
{
    if (failureTexts.size() == 1)
        return Text(failureTexts.front());
    static constexpr std::pair<TextId, TextId> Names[] = {
        {TextId::UnableToSaveSerialPort, TextId::UnsavedSerialPort},
        {TextId::UnableToSaveMgdlTarget, TextId::UnsavedMgdlTarget},
        {TextId::UnableToSaveMmolTarget, TextId::UnsavedMmolTarget},
        {TextId::UnableToSavePrintOption, TextId::UnsavedPrintOption},
        {TextId::UnableToSaveDateFormat, TextId::UnsavedDateFormat},
        {TextId::UnableToSaveTimeFormat, TextId::UnsavedTimeFormat},
        {TextId::UnableToSaveUnitFormat, TextId::UnsavedUnitFormat},
        {TextId::UnableToSaveDocTargetFormat, TextId::UnsavedDocTargetFormat},
        {TextId::UnableToSaveGraphDisplay, TextId::UnsavedGraphDisplay},
        {TextId::UnableToSaveStackedXAxis, TextId::UnsavedStackedXAxis},
        {TextId::UnableToSaveHistory, TextId::UnsavedHistory},
    };
    QString message = Text(TextId::UnableToSaveTheseSettings) + u'\n';
    for (TextId failure : failureTexts) {
        const auto name = std::find_if(std::begin(Names), std::end(Names),
                                       [failure](const std::pair<TextId, TextId>& n) { return n.first == failure; });
        message += u'\n' + (name != std::end(Names) ? Text(name->second) : Text(failure));
    }
    // The port is read from the profile at every link; the others live in
    // the settings cache until the program ends.
    const bool port =
        std::find(failureTexts.begin(), failureTexts.end(), TextId::UnableToSaveSerialPort) != failureTexts.end();
    return message + QStringLiteral("\n\n") +
           Text(port ? TextId::UnsavedPortAndSettingsInEffect : TextId::UnsavedSettingsInEffect);
}

OptionsSheetState::OptionsSheetState(SettingsCache& settings, Prompter& prompter,
                                     std::function<void()> refreshReadingViews)
    : m_settings(settings),
      m_prompter(prompter),
      m_port(settings),
      m_target(settings),
      m_print(settings),
      m_docLoad(settings),
      m_history(settings),
      m_refreshReadingViews(std::move(refreshReadingViews))
{
}

OptionsPageState& OptionsSheetState::PageState(Page page)
{
    switch (page) {
    case PortPage: return m_port;
    case TargetPage: return m_target;
    case PrintPage: return m_print;
    case HistoryPage: return m_history;
    default: return m_docLoad;
    }
}

bool OptionsSheetState::IsApplyEnabled()
{
    for (int page = 0; page < PageCount; ++page)
        if (PageState(Page(page)).IsModified())
            return true;
    return false;
}

void OptionsSheetState::StoreShownPages()
{
    // A profile that cannot be written fails every setting: one message, not ten.
    std::vector<TextId> unsaved;
    m_settings.GatherUnsaved(&unsaved);
    bool refresh = false;
    for (int page = 0; page < PageCount; ++page) {
        OptionsPageState& state = PageState(Page(page));
        if (!state.WasShown())
            continue;
        state.Store();
        refresh = refresh || state.ChangesReadingViews();
    }
    m_settings.GatherUnsaved(nullptr);
    if (!unsaved.empty())
        m_prompter.Warning(UnsavedSettingsMessage(unsaved));
    // Once for both pages: each redraw of a converted list warns again.
    if (refresh && m_refreshReadingViews)
        m_refreshReadingViews();
}
