#pragma once
#include <functional>
#include <optional>

#include "document/Logbook.h"

#include "framework/CommandTarget.h"

class CKvrDoc;
class Prompter;
class QWidget;
class SettingsCache;

// The commands that open the settings dialogs: "Change Settings...", "View
// Download Log", "Display/Set Time Ranges..." and "Display/Set Graph Blood
// Glucose Ranges..." for the whole program, "Document Properties" for a
// readings document. Each dialog is modal over the main window.
class DialogCommands : public CommandTarget
{
public:
    DialogCommands(SettingsCache& settings, Prompter& prompter, std::function<QWidget*()> owner,
                   std::function<void()> refreshReadingViews);

    // Gives a readings document its "Document Properties" command.
    void InstallOn(CKvrDoc& document);

    // The time ranges dialog at the start of a logbook: its ranges after
    // OK, nothing after Cancel.
    std::optional<LogbookRanges> AskLogbookRanges();

    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

private:
    SettingsCache& m_settings;
    Prompter& m_prompter;
    std::function<QWidget*()> m_owner;
    std::function<void()> m_refreshReadingViews;
};
