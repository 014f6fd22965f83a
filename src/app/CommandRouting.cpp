/*
 * Gathers the targets a command can reach, in order, and uses that list both to run commands and
 * to enable the followed actions. The list is built anew for each question, so no target of a
 * former window is kept. The actions show a change only once UpdateStates has run.
 */
#include "app/CommandRouting.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "app/DocumentFrame.h"
#include "app/MenuBuilder.h"
#include "framework/CommandRoute.h"
#include "framework/Document.h"
#include "framework/View.h"

CommandRouting::CommandRouting(std::function<DocumentFrame*()> activeFrame, CommandTarget& mainWindow,
                               QObject* parent)
    : QObject(parent), m_activeFrame(std::move(activeFrame)), m_mainWindow(mainWindow)
{
    // Paste and its kind follow what the clipboard holds.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CommandRouting::UpdateStates);
}

void CommandRouting::SetApplicationTargets(std::vector<CommandTarget*> targets)
{
    m_applicationTargets = std::move(targets);
    UpdateStates();
}

void CommandRouting::AddApplicationTarget(CommandTarget* target)
{
    m_applicationTargets.push_back(target);
    UpdateStates();
}

void CommandRouting::RemoveApplicationTarget(CommandTarget* target)
{
    // Drops every entry of the target; one that is not listed changes nothing.
    std::erase(m_applicationTargets, target);
}

std::vector<CommandTarget*> CommandRouting::Route() const
{
    std::vector<CommandTarget*> targets;
    // Without an active window the route holds just the main window and the application's targets.
    if (DocumentFrame* frame = m_activeFrame()) {
        if (View* view = frame->GetActiveView())
            targets.push_back(view);
        targets.push_back(frame->GetDocument());
        targets.push_back(frame);
    }
    targets.push_back(&m_mainWindow);
    targets.insert(targets.end(), m_applicationTargets.begin(), m_applicationTargets.end());
    return targets;
}

bool CommandRouting::IsEnabled(CommandId id) const
{
    return CommandRoute(Route()).IsEnabled(id);
}

bool CommandRouting::Run(CommandId id)
{
    const bool ran = CommandRoute(Route()).Run(id);
    // A command may open, close or change what the others act on.
    UpdateStates();
    return ran;
}

void CommandRouting::Follow(QAction* action)
{
    // Held as a QPointer, which turns null when the action is deleted, so that UpdateStates can
    // skip it.
    m_followed.emplace_back(action);
    action->setEnabled(IsEnabled(ActionCommand(action)));
}

void CommandRouting::UpdateStates()
{
    for (const QPointer<QAction>& action : m_followed)
        if (action)
            action->setEnabled(IsEnabled(ActionCommand(action)));
}
