// The keyboard's way through every menu: each item has one mnemonic, no
// two items of a menu share one, and a shortcut shown in a menu text is a
// key the main window takes for that command.
#include <QSet>
#include <QTest>

#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "resources/Menus.h"
#include "resources/StringTable.h"

namespace {
QString MenuText(TextId id)
{
    return QString::fromLatin1(LoadText(id).data());
}

// The mnemonic letter, lower case; empty without one or with more than one.
QString Mnemonic(const QString& text)
{
    QString found;
    int count = 0;
    const QString label = text.section(u'\t', 0, 0);
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&')
            continue;
        if (label[i + 1] == u'&') {
            ++i;
            continue;
        }
        found = label[i + 1].toLower();
        ++count;
    }
    return count == 1 ? found : QString();
}

void AddMenus(const std::vector<MenuEntry>& entries, const QString& path)
{
    for (const MenuEntry& entry : entries) {
        if (entry.Kind != MenuEntryKind::Submenu)
            continue;
        const QString name = path + u'/' + MenuText(entry.Text).remove(u'&');
        QTest::newRow(qPrintable(name)) << &entry;
        AddMenus(entry.Items, name);
    }
}
} // namespace

Q_DECLARE_METATYPE(const MenuEntry*)

class TestMenuKeys : public QObject
{
    Q_OBJECT

private slots:
    void everyItemHasItsOwnMnemonic_data();
    void everyItemHasItsOwnMnemonic();
    void shownShortcutsAreTheWindowsKeys();
};

void TestMenuKeys::everyItemHasItsOwnMnemonic_data()
{
    QTest::addColumn<const MenuEntry*>("menu");
    struct Bar {
        int Resource;
        const char* Name;
    };
    // Each bar is a menu of its top-level names, too.
    static MenuEntry bars[3];
    int n = 0;
    for (const Bar& bar : {Bar{MenuResource::NoDocument, "no document"}, Bar{MenuResource::Readings, "readings"},
                           Bar{MenuResource::Graph, "graph"}}) {
        MenuEntry& top = bars[n++];
        top.Kind = MenuEntryKind::Submenu;
        top.Items = MenuBar(bar.Resource);
        QTest::newRow(bar.Name) << static_cast<const MenuEntry*>(&top);
        AddMenus(MenuBar(bar.Resource), QString::fromLatin1(bar.Name));
    }
}

void TestMenuKeys::everyItemHasItsOwnMnemonic()
{
    QFETCH(const MenuEntry*, menu);
    QStringList problems;
    QSet<QString> taken;
    QStringList without;
    for (const MenuEntry& item : menu->Items) {
        if (item.Kind != MenuEntryKind::Command && item.Kind != MenuEntryKind::Submenu)
            continue;
        const QString text = MenuText(item.Text);
        const QString letter = Mnemonic(text);
        if (letter.isEmpty())
            without.append(text);
        else if (taken.contains(letter))
            problems.append(QStringLiteral("mnemonic taken twice: ") + text);
        taken.insert(letter);
    }
    // Only an item whose every letter and digit is another item's goes
    // without ("CODE 14" to "CODE 16" among sixteen codes).
    for (const QString& text : without) {
        for (QChar c : text.section(u'\t', 0, 0))
            if (c.isLetterOrNumber() && !taken.contains(QString(c.toLower()))) {
                problems.append(QStringLiteral("no mnemonic: ") + text);
                break;
            }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestMenuKeys::shownShortcutsAreTheWindowsKeys()
{
    QStringList problems;
    const auto check = [&](const std::vector<MenuEntry>& entries, const auto& self) -> void {
        for (const MenuEntry& entry : entries) {
            if (entry.Kind == MenuEntryKind::Submenu)
                self(entry.Items, self);
            if (entry.Kind != MenuEntryKind::Command)
                continue;
            const QString text = MenuText(entry.Text);
            if (!text.contains(u'\t'))
                continue;
            const QString keys = text.section(u'\t', 1);
            bool found = false;
            for (const Accelerator& accelerator : Accelerators())
                found =
                    found || (QString::fromLatin1(accelerator.Keys) == keys && accelerator.Command == entry.Command);
            if (!found)
                problems.append(text);
        }
    };
    for (int resource : {MenuResource::NoDocument, MenuResource::Readings, MenuResource::Graph})
        check(MenuBar(resource), check);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Quitting is Ctrl+Q on this desktop.
    bool quits = false;
    for (const Accelerator& accelerator : Accelerators())
        quits =
            quits || (QString::fromLatin1(accelerator.Keys) == "Ctrl+Q" && accelerator.Command == CommandId::AppExit);
    QVERIFY(quits);
}

QTEST_GUILESS_MAIN(TestMenuKeys)
#include "test_menu_keys.moc"
