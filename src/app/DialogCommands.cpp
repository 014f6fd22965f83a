/*
 * Builds a dialog on the stack when a command asks for it and runs it with exec(), so it is gone
 * when the call returns. QueryCommand and OnCommand serve the program-wide commands, InstallOn
 * ties the properties dialog to one document, and AskLogbookRanges hands a dialog's result back to
 * its caller. The parent window is fetched through m_owner at the moment of opening, so it need
 * not exist earlier.
 */
#include "app/DialogCommands.h"

#include "dialogs/DocPropertiesDlg.h"
#include "dialogs/DownloadLogDlg.h"
#include "dialogs/GraphRangesDlg.h"
#include "dialogs/OptionsPropertySheet.h"
#include "dialogs/SerialDevices.h"
#include "dialogs/TimeRangesDlg.h"
#include "document/KvrDoc.h"
#include "resources/CommandIds.h"
#include "settings/SettingsCache.h"

DialogCommands::DialogCommands(SettingsCache& settings, Prompter& prompter, std::function<QWidget*()> owner,
                               std::function<void()> refreshReadingViews)
    : m_settings(settings)
    , m_prompter(prompter)
    , m_owner(std::move(owner))
    , m_refreshReadingViews(std::move(refreshReadingViews))
{
}

void DialogCommands::InstallOn(CKvrDoc& document)
{
    // The stored action keeps this object and the document by reference, so both must still exist
    // whenever it runs.
    document.SetCommandAction(CommandId::Properties, [this, &document] {
        CDocPropertiesDlg dialog(document, m_prompter, m_owner());
        dialog.exec();
    });
}

std::optional<LogbookRanges> DialogCommands::AskLogbookRanges()
{
    CTimeRangesDlg dialog(m_settings.Store(), m_prompter, m_owner());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Ranges();
}

CommandState DialogCommands::QueryCommand(CommandId id) const
{
    // Keep these cases in step with OnCommand, which silently ignores an id it has no branch for.
    switch (id) {
    case CommandId::ViewDownloadLog:
    case CommandId::TimeRanges:
    case CommandId::GraphGlucoseRanges:
    case CommandId::ChangeSettings:
        return CommandState::Enabled;
    default:
        return CommandState::NotHandled;
    }
}

void DialogCommands::OnCommand(CommandId id)
{
    if (id == CommandId::ViewDownloadLog) {
        CDownloadLogDlg dialog(m_settings.Store(), m_owner());
        dialog.exec();
    } else if (id == CommandId::TimeRanges) {
        CTimeRangesDlg dialog(m_settings.Store(), m_prompter, m_owner());
        dialog.exec();
    } else if (id == CommandId::GraphGlucoseRanges) {
        CGraphRangesDlg dialog(m_settings.Store(), m_prompter, m_owner());
        dialog.exec();
    } else if (id == CommandId::ChangeSettings) {
        COptionsPropertySheet sheet(m_settings, m_prompter, m_refreshReadingViews, SystemSerialDevices(), m_owner());
        sheet.exec();
    }
}
