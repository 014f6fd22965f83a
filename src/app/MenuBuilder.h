#pragma once
#include <functional>

#include <QString>

#include "resources/CommandIds.h"

class QAction;
class QMenu;
class QWidget;
struct MenuEntry;

// Makes real menus from the menu tables. Every item carries its command
// number as the action's data and sends it to `run` when chosen.
//
// The recent-file list becomes a greyed "Recent File" item followed by one
// hidden item per possible entry; the main window shows and names them each
// time the menu opens.
QMenu* BuildMenu(const MenuEntry& entry, QWidget* parent, const std::function<void(CommandId)>& run);

// A menu table's text without the shortcut that follows its tab; the
// shortcut goes on the action as its shortcut.
QString MenuItemName(const QString& text);

// The command number an action sends; None for separators and submenus.
CommandId ActionCommand(const QAction* action);
// Marks an action as sending `command` (its data, read by ActionCommand).
void SetActionCommand(QAction* action, CommandId command);

// Marks on actions that the main window fills in when their menu opens.
inline constexpr char RecentFilePlaceholderMark[] = "kvrRecentFilePlaceholder";
inline constexpr char WindowListMark[] = "kvrWindowList";

// A menu text with a leading "&1 "-style number; '&' in `name` stays a
// letter, not a mnemonic.
QString NumberedMenuText(int number, const QString& name);
