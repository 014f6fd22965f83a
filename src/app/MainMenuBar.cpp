/*
 * Builds menu bars on demand, swaps them into the window and refreshes a menu at the moment it
 * opens. Show takes a resource's top-level menus from Menus, which builds them once and keeps
 * them. Each menu's aboutToShow leads to UpdateMenu, which asks the routing and the checked-state
 * callback, then updates the recent files and the window list. Items from the menu tables run
 * through CommandRouting, while window-list items activate their window directly.
 */
#include "app/MainMenuBar.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "app/CommandRouting.h"
#include "app/DocumentFrame.h"
#include "app/DocumentWindowArea.h"
#include "app/MenuBuilder.h"
#include "framework/RecentFileList.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace {
// In pixels: a longer path loses its middle, so that both ends stay readable.
constexpr int RecentFileTextWidth = 420;
} // namespace

MainMenuBar::MainMenuBar(QMainWindow& window, CommandRouting& commands, const RecentFileList& recentFiles,
                         DocumentWindowArea& windows, CheckedState checked)
    : QObject(&window),
      m_window(window),
      m_commands(commands),
      m_recentFiles(recentFiles),
      m_windows(windows),
      m_checked(std::move(checked))
{
}

const QList<QMenu*>& MainMenuBar::Menus(int resource)
{
    // A start with no document shows only the first bar, so each is built
    // when it is first shown.
    const auto built = m_menuBars.find(resource);
    if (built != m_menuBars.end())
        return built->second;
    const auto run = [this](CommandId command) { m_commands.Run(command); };
    // Creates the empty list that the loop fills. Map elements do not move when others are added,
    // so the returned reference outlasts the building of further bars.
    QList<QMenu*>& menus = m_menuBars[resource];
    for (const MenuEntry& entry : MenuBar(resource)) {
        QMenu* menu = BuildMenu(entry, &m_window, run);
        menus.append(menu);
        // Submenus are brought up to date as they open, too.
        const auto track = [this](QMenu* m, const auto& self) -> void {
            connect(m, &QMenu::aboutToShow, this, [this, m] { UpdateMenu(m); });
            for (QAction* action : m->actions())
                if (action->menu())
                    self(action->menu(), self);
        };
        // The lambda is handed to itself because its auto type cannot be used inside its own body.
        track(menu, track);
    }
    return menus;
}

void MainMenuBar::Show(int resource)
{
    if (resource == m_current)
        return;
    const QList<QMenu*>& menus = Menus(resource);
    QMenuBar* bar = m_window.menuBar();
    bar->clear(); // removes the menus' actions; the menus themselves stay ours
    for (QMenu* menu : menus)
        bar->addMenu(menu);
    m_current = resource;
}

void MainMenuBar::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const CommandId command = ActionCommand(action);
        if (command == CommandId::None)
            continue;
        action->setEnabled(m_commands.IsEnabled(command));
        if (action->isCheckable())
            action->setChecked(m_checked(command));
    }
    UpdateRecentFiles(menu);
    UpdateWindowList(menu);
}

void MainMenuBar::UpdateRecentFiles(QMenu* menu)
{
    const QStringList entries = m_recentFiles.Entries();
    for (QAction* action : menu->actions()) {
        if (action->property(RecentFilePlaceholderMark).toBool()) {
            action->setVisible(entries.isEmpty());
            continue;
        }
        // With three entries, index 2 is shown with a text starting "&3" and index 3 is hidden.
        const int index = StepsAfter(CommandId::RecentFileFirst, ActionCommand(action));
        if (index < 0 || index >= RecentFileList::MaxEntries)
            continue;
        action->setVisible(index < entries.size());
        if (index < entries.size()) {
            const QString path = QDir::toNativeSeparators(entries[index]);
            action->setText(NumberedMenuText(
                index + 1, menu->fontMetrics().elidedText(path, Qt::ElideMiddle, RecentFileTextWidth)));
        }
    }
}

void MainMenuBar::UpdateWindowList(QMenu* menu)
{
    // The same mark serves twice: BuildMenu sets it on the menu that gets the list, and the code
    // below on each action it adds.
    if (!menu->property(WindowListMark).toBool())
        return;
    // actions() returns a copy, so deleting an action, which also takes it out of the menu, does
    // not disturb the loop.
    for (QAction* action : menu->actions())
        if (action->property(WindowListMark).toBool())
            delete action;
    if (m_windows.Frames().empty())
        return;
    // Marked like the window items, or a further separator would pile up at each opening.
    menu->addSeparator()->setProperty(WindowListMark, true);
    int number = 0;
    for (DocumentFrame* frame : m_windows.Frames()) {
        QAction* action = menu->addAction(NumberedMenuText(++number, frame->windowTitle()));
        action->setProperty(WindowListMark, true);
        action->setCheckable(true);
        action->setChecked(frame == m_windows.ActiveFrame());
        // The action outlives the menu's closing, so its window may be gone when it fires; the
        // pointer is then null.
        QPointer<DocumentFrame> target(frame);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target)
                m_windows.setActiveSubWindow(target);
        });
    }
}
