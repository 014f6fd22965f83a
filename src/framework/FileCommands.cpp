/*
 * Reports the state of the file commands and carries them out by passing them on to the
 * DocumentManager. The active document is fetched through the stored function when a command needs
 * it, so no document pointer is kept between calls. Recent-file ids run consecutively, and an id's
 * distance from the first is its index in the recent list.
 */
#include "framework/FileCommands.h"

#include <utility>

#include "framework/DocumentManager.h"
#include "framework/RecentFileList.h"
#include "resources/CommandIds.h"

namespace {
bool IsRecentFile(CommandId id)
{
    // Half-open: the id MaxEntries steps after the first is already outside.
    return id >= CommandId::RecentFileFirst && id < Offset(CommandId::RecentFileFirst, RecentFileList::MaxEntries);
}
} // namespace

FileCommands::FileCommands(DocumentManager& manager, std::function<Document*()> activeDocument)
    : m_manager(manager), m_activeDocument(std::move(activeDocument))
{
}

CommandState FileCommands::QueryCommand(CommandId id) const
{
    const auto enabledIf = [](bool enabled) { return enabled ? CommandState::Enabled : CommandState::Disabled; };
    switch (id) {
    case CommandId::FileOpen: return CommandState::Enabled;
    case CommandId::FileClose:
    case CommandId::FileSave:
    case CommandId::FileSaveAs: return enabledIf(m_activeDocument() != nullptr);
    default: break;
    }
    // With three entries, steps 0 to 2 are enabled; step 3 is disabled rather than NotHandled.
    if (IsRecentFile(id))
        return enabledIf(StepsAfter(CommandId::RecentFileFirst, id) < m_manager.RecentFiles().Entries().size());
    return CommandState::NotHandled;
}

void FileCommands::OnCommand(CommandId id)
{
    if (id == CommandId::FileOpen) {
        m_manager.OpenWithDialog();
        return;
    }
    if (IsRecentFile(id)) {
        m_manager.OpenRecentFile(StepsAfter(CommandId::RecentFileFirst, id));
        return;
    }
    // Open and the recent files returned above because they work without an active document.
    Document* document = m_activeDocument();
    if (!document)
        return;
    switch (id) {
    case CommandId::FileClose: m_manager.Close(*document); break;
    case CommandId::FileSave: m_manager.Save(*document); break;
    case CommandId::FileSaveAs: m_manager.SaveAs(*document); break;
    default: break;
    }
}
