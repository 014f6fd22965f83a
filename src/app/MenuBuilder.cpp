#include "app/MenuBuilder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/CommandPictures.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "resources/Menus.h"

namespace {
// The key the menu shows beside an item: the one its text names after the
// tab, else the window's first key for the command.
QKeySequence ShownShortcut(CommandId command, const QString& keys)
{
    if (!keys.isEmpty())
        return QKeySequence(keys, QKeySequence::PortableText);
    for (const Accelerator& accelerator : Accelerators())
        if (accelerator.Command == command)
            return QKeySequence(QString::fromLatin1(accelerator.Keys), QKeySequence::PortableText);
    return QKeySequence();
}

void AddCommand(QMenu* menu, CommandId command, const QString& text, const std::function<void(CommandId)>& run)
{
    // The name is the text and the shortcut the shortcut: a tab in the text
    // would reach a screen reader as part of the name.
    QAction* action = menu->addAction(MenuItemName(text));
    action->setShortcut(ShownShortcut(command, text.section(u'\t', 1)));
    // The main window's keys send the commands; the menu's own copy of a
    // key would make it ambiguous there.
    action->setShortcutContext(Qt::WidgetShortcut);
    SetActionCommand(action, command);
    action->setIcon(CommandPicture(command));
    if (const TextId prompt = CommandPrompt(command); prompt != TextId::None)
        action->setStatusTip(Text(prompt).section(u'\n', 0, 0));
    if (command == CommandId::ViewToolbar || command == CommandId::ViewStatusBar)
        action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, menu, [run, command] { run(command); });
}

void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, const std::function<void(CommandId)>& run)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.Kind) {
        case MenuEntryKind::Command: AddCommand(menu, entry.Command, Text(entry.Text), run); break;
        case MenuEntryKind::Separator: menu->addSeparator(); break;
        case MenuEntryKind::Submenu: menu->addMenu(BuildMenu(entry, menu, run)); break;
        case MenuEntryKind::RecentFiles: {
            QAction* placeholder = menu->addAction(Text(entry.Text));
            placeholder->setEnabled(false);
            placeholder->setProperty(RecentFilePlaceholderMark, true);
            for (int i = 0; i < RecentFileList::MaxEntries; ++i) {
                AddCommand(menu, Offset(entry.Command, i), QString(), run);
                menu->actions().constLast()->setVisible(false);
            }
            break;
        }
        }
    }
}
} // namespace

QMenu* BuildMenu(const MenuEntry& entry, QWidget* parent, const std::function<void(CommandId)>& run)
{
    auto* menu = new QMenu(Text(entry.Text), parent);
    if (entry.Text == TextId::MenuWindow)
        menu->setProperty(WindowListMark, true);
    AddEntries(menu, entry.Items, run);
    return menu;
}

CommandId ActionCommand(const QAction* action)
{
    return action->menu() ? CommandId::None : CommandId(action->data().toInt());
}

void SetActionCommand(QAction* action, CommandId command)
{
    action->setData(static_cast<int>(command));
}

QString MenuItemName(const QString& text)
{
    return text.section(u'\t', 0, 0);
}

QString NumberedMenuText(int number, const QString& name)
{
    QString escaped = name;
    escaped.replace(u'&', QStringLiteral("&&"));
    // The name goes in last, so a "%1" within it is not replaced. Number 2 with "A&B.txt" gives
    // "&2 A&&B.txt".
    return QStringLiteral("&%1 %2").arg(number).arg(escaped);
}
