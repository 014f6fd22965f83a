/*
 * Moves readings between open documents and the SQLite history file. Both ways in, KeepDownload
 * and AddToHistory, meet in Keep, which opens the store, imports the document and reports the
 * outcome. OpenHistory goes the other way: it lists the meters, asks for one and a period, and
 * exports the readings into a new document. The store is opened afresh for each operation, and
 * windows and the status bar are reached only through the hooks.
 */
#include "app/HistoryCommands.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileInfo>

#include "dialogs/HistoryPlace.h"
#include "dialogs/OpenHistoryDlg.h"
#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "history/HistoryDocument.h"
#include "history/SqliteHistory.h"
#include "resources/CommandIds.h"
#include "settings/ProfileKeys.h"

namespace {
// A document from a file is traced to the bytes it was read from.
HistorySource SourceOf(const CKvrDoc& document)
{
    // A document without a path has never been tied to a file, so it counts as a download.
    if (document.GetPathName().isEmpty())
        return HistorySource::Download();
    // The bytes are read from disk now, so unsaved changes in the document are not part of them.
    QFile file(document.GetPathName());
    if (file.open(QIODevice::ReadOnly))
        return HistorySource::File(file.readAll());
    // If the file cannot be opened, the source is still marked as a file, only without its
    // contents to trace it by.
    return {HistorySource::Kind::File, QString()};
}

QString Joined(const QString& message, const QString& more)
{
    return message + QStringLiteral("\n\n") + more;
}
} // namespace

HistoryCommands::HistoryCommands(ProfileStore& profile, Prompter& prompter, Hooks hooks)
    : m_profile(profile), m_prompter(prompter), m_hooks(std::move(hooks))
{
}

void HistoryCommands::KeepDownload(const CKvrDoc& document)
{
    // The profile setting governs only this automatic path; AddToHistory works regardless of it.
    if (ReadKeepDownloadsInHistory(m_profile))
        Keep(document, HistorySource::Download(), TextId::HistoryDownloadNotKept);
}

void HistoryCommands::Keep(const CKvrDoc& document, const HistorySource& source, TextId notKeptText)
{
    OpenedHistory opened = OpenSqliteHistory(HistoryPath(m_profile));
    // Starts as the result of opening and is replaced by the import's failure, so one warning
    // below serves both cases.
    HistoryFailure failure = opened.failure;
    if (opened.store) {
        const ImportOutcome outcome = ImportDocument(*opened.store, document, source);
        if (outcome.failure.Ok()) {
            m_hooks.ShowStatus(ImportSummaryText(outcome));
            return;
        }
        failure = outcome.failure;
    }
    // Clears the status bar, so that the summary of an earlier success does not stand beside the
    // warning.
    m_hooks.ShowStatus(QString());
    m_prompter.Warning(Joined(failure.message, Text(notKeptText)), failure.detail);
}

void HistoryCommands::AddToHistory(const CKvrDoc& document)
{
    Keep(document, SourceOf(document), TextId::HistoryDocumentNotKept);
}

void HistoryCommands::OpenHistory()
{
    const QString path = HistoryPath(m_profile);
    // Read only: looking at the history never creates, upgrades or writes it.
    OpenedHistory opened = OpenSqliteHistory(path, HistoryAccess::ReadOnly);
    if (!opened.store) {
        m_prompter.Warning(opened.failure.message, opened.failure.detail);
        return;
    }
    MetersOutcome meters = opened.store->ListMeters();
    if (!meters.failure.Ok()) {
        m_prompter.Warning(meters.failure.message, meters.failure.detail);
        return;
    }
    if (meters.meters.empty()) {
        m_prompter.Information(Text(TextId::HistoryEmpty).arg(path));
        return;
    }
    const QDate today = QDate::currentDate();
    // Packs the date into one integer whose order is the order of dates: month 3 and day 7 add 307
    // to the year times 10000.
    OpenHistoryState state(std::move(meters.meters), today.year() * 10000 + today.month() * 100 + today.day());
    COpenHistoryDlg dialog(state, m_prompter, m_hooks.Owner());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString serial = state.SerialNumber();
    const HistoryPeriod period = state.Period();
    // Declared outside the callback because the units message below needs it after the callback
    // has ended.
    ExportOutcome exported;
    // The callback captures locals by reference, so the hook must run it before returning and must
    // not keep it. Returning false rejects the new document, after the reason has been shown.
    CKvrDoc* document = m_hooks.NewDocument([&](CKvrDoc& made) {
        exported = ExportDocument(*opened.store, serial, period, made);
        if (!exported.failure.Ok()) {
            m_prompter.Warning(exported.failure.message, exported.failure.detail);
            return false;
        }
        if (made.GetReadingCount() == 0) {
            // A bound above zero means the period was limited, so the message also gives the first
            // and last dates from the export; with neither set, it names only the meter.
            if (period.from > 0 || period.to > 0)
                m_prompter.Information(
                    Text(TextId::HistoryPeriodEmpty)
                        .arg(serial, IsoDateText(exported.firstDate), IsoDateText(exported.lastDate)));
            else
                m_prompter.Information(Text(TextId::HistoryMeterEmpty).arg(serial));
            return false;
        }
        return true;
    });
    // Said only once the document exists, so a rejected export gives no second message.
    if (document && exported.unitsConverted)
        m_prompter.Information(UnitsConvertedText(exported));
}

CommandState HistoryCommands::QueryCommand(CommandId id) const
{
    switch (id) {
    case CommandId::AddToHistory:
        // The cast yields null both without an active document and for one of another kind, such
        // as a graph.
        return dynamic_cast<CKvrDoc*>(m_hooks.ActiveDocument()) ? CommandState::Enabled : CommandState::Disabled;
    case CommandId::OpenHistory:
        // Nothing to open before the first download was kept.
        return QFileInfo::exists(HistoryPath(m_profile)) ? CommandState::Enabled : CommandState::Disabled;
    default: return CommandState::NotHandled;
    }
}

void HistoryCommands::OnCommand(CommandId id)
{
    if (id == CommandId::AddToHistory) {
        // The active document is looked up again here, since it may have changed after the
        // command's state was queried.
        if (auto* document = dynamic_cast<CKvrDoc*>(m_hooks.ActiveDocument()))
            AddToHistory(*document);
    } else if (id == CommandId::OpenHistory) {
        OpenHistory();
    }
}
