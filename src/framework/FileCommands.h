#pragma once
#include <functional>

#include "framework/CommandTarget.h"

class Document;
class DocumentManager;

// The framework's file commands for the application's command route:
// Open, Close, Save, Save As and the recent files, on the active document.
class FileCommands : public CommandTarget
{
public:
    enum : int {
        Open = 57601,
        Close = 57602,
        Save = 57603,
        SaveAs = 57604,
        RecentFileFirst = 57616, // the recent files are 57616 to 57620
    };

    FileCommands(DocumentManager& manager, std::function<Document*()> activeDocument);

    CommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

private:
    DocumentManager& m_manager;
    std::function<Document*()> m_activeDocument;
};
