#include "framework/FileCommands.h"

#include <utility>

#include "framework/DocumentManager.h"
#include "framework/RecentFileList.h"

FileCommands::FileCommands(DocumentManager& manager, std::function<Document*()> activeDocument)
    : m_manager(manager), m_activeDocument(std::move(activeDocument))
{
}

CommandState FileCommands::QueryCommand(int id) const
{
    const auto enabledIf = [](bool enabled) { return enabled ? CommandState::Enabled : CommandState::Disabled; };
    switch (id) {
    case Open: return CommandState::Enabled;
    case Close:
    case Save:
    case SaveAs: return enabledIf(m_activeDocument() != nullptr);
    default: break;
    }
    if (id >= RecentFileFirst && id < RecentFileFirst + RecentFileList::MaxEntries)
        return enabledIf(id - RecentFileFirst < m_manager.RecentFiles().Entries().size());
    return CommandState::NotHandled;
}

void FileCommands::OnCommand(int id)
{
    if (id == Open) {
        m_manager.OpenWithDialog();
        return;
    }
    if (id >= RecentFileFirst && id < RecentFileFirst + RecentFileList::MaxEntries) {
        m_manager.OpenRecentFile(id - RecentFileFirst);
        return;
    }
    Document* document = m_activeDocument();
    if (!document)
        return;
    switch (id) {
    case Close: m_manager.Close(*document); break;
    case Save: m_manager.Save(*document); break;
    case SaveAs: m_manager.SaveAs(*document); break;
    default: break;
    }
}
