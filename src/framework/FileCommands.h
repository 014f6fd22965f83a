#pragma once
#include <functional>

#include "framework/CommandTarget.h"

class Document;
class DocumentManager;

// The framework's file commands for the application's command route:
// Open, Close, Save, Save As and the recent files (CommandId numbers), on
// the active document.
class FileCommands : public CommandTarget
{
public:
    FileCommands(DocumentManager& manager, std::function<Document*()> activeDocument);

    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    DocumentManager& m_manager;
    std::function<Document*()> m_activeDocument;
};
