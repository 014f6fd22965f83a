#pragma once
#include <functional>
#include <map>

#include <QList>
#include <QObject>

#include "resources/CommandIds.h"

class CommandRouting;
class DocumentWindowArea;
class QMainWindow;
class QMenu;
class RecentFileList;

// The main window's three menu bars (no document, readings, graph), each
// built once from the menu tables; the one of the active window is shown. Each
// menu is brought up to date as it opens: greyed and checked items, the
// recent-file list, the Window menu's list of windows.
class MainMenuBar : public QObject
{
    Q_OBJECT

public:
    // Whether a checkable command (Toolbar, Status Bar) is on.
    using CheckedState = std::function<bool(CommandId command)>;

    MainMenuBar(QMainWindow& window, CommandRouting& commands, const RecentFileList& recentFiles,
                DocumentWindowArea& windows, CheckedState checked);

    // Shows menu bar `resource` (MenuResource).
    void Show(int resource);
    int CurrentResource() const { return m_current; }

private:
    const QList<QMenu*>& Menus(int resource);
    void UpdateMenu(QMenu* menu);
    void UpdateRecentFiles(QMenu* menu);
    void UpdateWindowList(QMenu* menu);

    QMainWindow& m_window;
    CommandRouting& m_commands;
    const RecentFileList& m_recentFiles;
    DocumentWindowArea& m_windows;
    CheckedState m_checked;
    std::map<int, QList<QMenu*>> m_menuBars; // menu resource -> its top-level menus
    int m_current = 0;
};
