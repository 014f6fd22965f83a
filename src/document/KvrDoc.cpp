/*
 * Holds one meter download as parallel columns, one entry per reading, and answers for it to views
 * and commands. A new document is handed to the download runner, which makes room once, appends
 * the records and sets the meter facts before the completion step stamps clock, targets, log and
 * title. The shown getters work the display settings out afresh on each call and store nothing
 * here. A few commands go to the first view that takes them, the rest to the base class.
 */
#include "document/KvrDoc.h"

#include <new>

#include "document/DownloadRunner.h"
#include "document/DownloadTitle.h"
#include "document/ShownReadings.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/View.h"
#include "model/GlucoseUnit.h"
#include "model/MeterResult.h"
#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "settings/ProfileKeys.h"
#include "settings/SettingsCache.h"

namespace {
bool IsForwardedToList(CommandId id)
{
    return id == CommandId::FilePrint || id == CommandId::FilePrintPreview || id == CommandId::EditCopy ||
           id == CommandId::EditSelectAll;
}
} // namespace

CKvrDoc::CKvrDoc(SettingsCache& settings, Prompter& prompter, DownloadRunner* download)
    : m_settings(settings), m_prompter(prompter), m_download(download)
{
}

bool CKvrDoc::OnNewDocument()
{
    if (!Document::OnNewDocument())
        return false;
    // Only a positive result keeps the document; without a runner the result is 0 and follows the
    // same path as a failed download.
    const int result = m_download ? m_download->RunDownload(*this) : 0;
    if (result > 0)
        return true;
    // A code that has no message text ends the command silently.
    if (const TextId text = MeterResultText(result); text != TextId::None)
        m_prompter.Information(Text(text));
    return false;
}

bool CKvrDoc::AllocateRecords(uint32_t n)
{
    // A flag, not the capacity, records the first call, since n may be 0.
    if (m_allocated)
        return false;
    // Either every column gets its room or none does: a failure part way releases what was already
    // reserved and leaves the flag unset, so the call can be repeated.
    try {
        m_daysOfWeek.reserve(n);
        m_dates.reserve(n);
        m_times.reserve(n);
        m_values.reserve(n);
        m_events.reserve(n);
        m_insulin.reserve(n);
    } catch (const std::bad_alloc&) {
        m_daysOfWeek = {};
        m_dates = {};
        m_times = {};
        m_values = {};
        m_events = {};
        m_insulin = {};
        return false;
    }
    m_allocated = true;
    // The add methods compare with the n asked for, because reserve may give a vector more room
    // than that.
    m_capacity = n;
    return true;
}

bool CKvrDoc::AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event)
{
    // The date column stands for all five, which grow together so that one index names the same
    // reading in each. Before room is made the capacity is 0 and every reading is refused.
    if (m_dates.size() >= m_capacity)
        return false;
    m_daysOfWeek.push_back(dayOfWeek);
    m_dates.push_back(date);
    m_times.push_back(time);
    m_values.push_back(value);
    m_events.push_back(event);
    return true;
}

bool CKvrDoc::AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t code)
{
    // Insulin records are counted apart from readings against the same limit, so n of each fit.
    if (m_insulin.size() >= m_capacity)
        return false;
    m_insulin.push_back({dayOfWeek, date, time, value, code});
    return true;
}

void CKvrDoc::CopyTargetsFromSettings()
{
    m_targetMgdl = m_settings.GetMgdlTarget();
    m_targetMmol = m_settings.GetMmolTarget();
}

void CKvrDoc::AddDownloadLogEntry(int32_t date)
{
    // The oldest entry falls off the end; a failed write is not reported.
    std::array<QString, ProfileKey::DownloadLogSize> log = ReadDownloadLog(m_settings.Store());
    // Runs from the end to the front so that each entry is copied on before it is overwritten; the
    // other way would spread entry 0 over the whole log.
    for (size_t i = log.size() - 1; i > 0; --i)
        log[i] = log[i - 1];
    log[0] = QString::number(date);
    WriteDownloadLog(m_settings.Store(), log);
}

void CKvrDoc::CompleteDownload(const QDateTime& computerClock)
{
    const QDate day = computerClock.date();
    const QTime time = computerClock.time();
    // 15 March 2000 packs to 20000000 + 300 + 15 = 20000315, and five past nine to 905.
    m_computerDate = day.year() * 10000 + day.month() * 100 + day.day();
    m_computerTime = time.hour() * 100 + time.minute();
    CopyTargetsFromSettings();
    AddDownloadLogEntry(m_meterDate);
    // The title is built from the stored meter facts, so they must be set before this step.
    SetTitle(ComposeDownloadTitle(m_serialNumber, m_meterDate, DateOrderOf(m_dateOrder), m_meterTime,
                                  ClockFormatOf(m_clockFormat)));
    SetModifiedFlag(true);
}

void CKvrDoc::SetTargets(TargetRange mgdl, TargetRange mmol)
{
    m_targetMgdl = mgdl;
    m_targetMmol = mmol;
}

Reading CKvrDoc::GetReading(ReadingIndex i) const
{
    return {m_daysOfWeek[i], m_dates[i], m_times[i], m_values[i], m_events[i]};
}

const ReadingSelection* CKvrDoc::FindSelection() const
{
    for (View* view : GetViews()) {
        // The cast passes over views that are not reading lists; the first one that is answers for
        // the document.
        if (const auto* selection = dynamic_cast<const ReadingSelection*>(view))
            return selection;
    }
    return nullptr;
}

uint32_t CKvrDoc::GetSelectedCount() const
{
    const ReadingSelection* selection = FindSelection();
    return selection ? selection->SelectedCount() : 0;
}

std::vector<ReadingIndex> CKvrDoc::GetSelectedReadings() const
{
    const ReadingSelection* selection = FindSelection();
    return selection ? selection->SelectedReadings() : std::vector<ReadingIndex>();
}

int32_t CKvrDoc::GetShownDateOrder() const
{
    return int32_t(ShownSettingsOf(*this).Order);
}

int32_t CKvrDoc::GetShownClockFormat() const
{
    return int32_t(ShownSettingsOf(*this).Clock);
}

int32_t CKvrDoc::GetShownUnit() const
{
    return int32_t(ShownSettingsOf(*this).Unit);
}

TargetRange CKvrDoc::GetShownTarget() const
{
    return ShownSettingsOf(*this).Target;
}

uint32_t CKvrDoc::GetShownValue(ReadingIndex i) const
{
    return ShownReadingOf(*this, ShownSettingsOf(*this).Unit, i).Value;
}

bool CKvrDoc::KnowsCommand(CommandId id) const
{
    return ReadingsDocumentAnswers(id);
}

CommandTarget* CKvrDoc::FindViewFor(CommandId id) const
{
    for (View* view : GetViews()) {
        // A view that reports the command as disabled still claims it, and the search stops there.
        if (view->QueryCommand(id) != CommandState::NotHandled)
            return view;
    }
    return nullptr;
}

CommandState CKvrDoc::QueryCommand(CommandId id) const
{
    if (IsForwardedToList(id)) {
        const CommandTarget* view = FindViewFor(id);
        return view ? view->QueryCommand(id) : CommandState::Disabled;
    }
    return Document::QueryCommand(id);
}

void CKvrDoc::OnCommand(CommandId id)
{
    if (IsForwardedToList(id)) {
        if (CommandTarget* view = FindViewFor(id))
            view->OnCommand(id);
        // Returns even when no view took the command, so a forwarded command never reaches the
        // base class.
        return;
    }
    Document::OnCommand(id);
}
