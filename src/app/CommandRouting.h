#pragma once
#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

#include "resources/CommandIds.h"

class CommandTarget;
class DocumentFrame;
class QAction;

// Where a command goes: the active window's view, its document, the window
// itself, then the main window and the application's own targets. A
// command nobody handles is greyed.
//
// The actions it follows (the toolbar's buttons) are greyed and enabled as
// the program's state changes, from the signals that change it: another
// active window, a new selection or pane, the clipboard, a command that ran.
// Menus are brought up to date as they open.
class CommandRouting : public QObject
{
    Q_OBJECT

public:
    CommandRouting(std::function<DocumentFrame*()> activeFrame, CommandTarget& mainWindow, QObject* parent);

    // The application's own command targets, asked after the main window.
    void SetApplicationTargets(std::vector<CommandTarget*> targets);
    void AddApplicationTarget(CommandTarget* target);
    // Before `target` goes: the main window may still route commands while it closes.
    void RemoveApplicationTarget(CommandTarget* target);

    bool IsEnabled(CommandId id) const;
    // Runs the command where it is handled; false when it is greyed.
    bool Run(CommandId id);

    // `action` sends its data as a command and is enabled while that command
    // can run.
    void Follow(QAction* action);
    // Brings every followed action in line with what can run now.
    void UpdateStates();

private:
    std::vector<CommandTarget*> Route() const;

    std::function<DocumentFrame*()> m_activeFrame;
    CommandTarget& m_mainWindow;
    std::vector<CommandTarget*> m_applicationTargets;
    std::vector<QPointer<QAction>> m_followed;
};
