/*
 * Checks the tables of menus, shortcuts and toolbar buttons directly, without opening the main
 * window. Small helpers flatten a menu tree, find an entry by its text id, or turn a menu into
 * lines of text, so that a whole menu compares with a list of strings. The readings File menu is
 * spelled out in full; other bars are largely checked by comparing them with the readings bar.
 */
#include <QtTest>

#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <set>

#include "framework/Text.h"
#include "resources/CommandIds.h"
#include "resources/Commands.h"
#include "resources/Menus.h"

namespace {
// Depth first: a submenu's own entry comes before its items. The pointers lead into the table
// itself, so the table must outlive the collected list.
void Collect(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& out)
{
    for (const MenuEntry& entry : entries) {
        out.push_back(&entry);
        Collect(entry.Items, out);
    }
}

std::vector<const MenuEntry*> AllEntries(int resource)
{
    std::vector<const MenuEntry*> entries;
    Collect(MenuBar(resource), entries);
    return entries;
}

// Searches one level only and returns the first match, or null. An entry inside a submenu takes a
// second call on the Items of the first result, as the meter clock check does.
const MenuEntry* Find(const std::vector<MenuEntry>& entries, TextId text)
{
    for (const MenuEntry& entry : entries)
        if (entry.Text == text)
            return &entry;
    return nullptr;
}

// The menu as lines: "text (command)", "-", and submenus indented.
QStringList Outline(const std::vector<MenuEntry>& entries, const QString& indent = QString())
{
    QStringList lines;
    for (const MenuEntry& entry : entries) {
        switch (entry.Kind) {
        case MenuEntryKind::Separator: lines << indent + "-"; break;
        case MenuEntryKind::RecentFiles: lines << indent + "[recent files]"; break;
        case MenuEntryKind::Command:
            // The command number is part of the line, so a correct text bound to the wrong command
            // fails the comparison too.
            lines << indent + QString("%1 (%2)").arg(Text(entry.Text)).arg(static_cast<int>(entry.Command));
            break;
        case MenuEntryKind::Submenu:
            lines << indent + Text(entry.Text) + ":";
            lines << Outline(entry.Items, indent + "  ");
            break;
        }
    }
    return lines;
}

const int Bars[] = {MenuResource::NoDocument, MenuResource::Readings, MenuResource::Graph};
} // namespace

class TestAppTables : public QObject
{
    Q_OBJECT
private slots:
    void everyMenuTextExists();
    void readingsFileMenuInFull();
    void graphMenuIsTheReadingsMenuWithoutItsOwnItems();
    void optionsAndHelpAlikeInAllBars();
    void meterModeSubmenusEndWithTheirDisplayItem();
    void acceleratorsAreValidKeys();
    void toolbarButtonsHavePicturesAndTips();
};

void TestAppTables::everyMenuTextExists()
{
    for (int bar : Bars) {
        for (const MenuEntry* entry : AllEntries(bar)) {
            // Separators alone are exempt: the recent files entry must have a text as well.
            if (entry->Kind == MenuEntryKind::Separator)
                continue;
            QVERIFY2(!Text(entry->Text).isEmpty(), qPrintable(QString("text %1").arg(static_cast<int>(entry->Text))));
        }
    }
}

void TestAppTables::readingsFileMenuInFull()
{
    // Each line pins the wording, the underlined letter, the key after the tab, the command number
    // and the place in the menu. A deliberate change to the menu has to be repeated here.
    const QStringList expected{"&New (Meter Download)\tCtrl+N (57600)",
                               "&Open...\tCtrl+O (57601)",
                               "&Close (57602)",
                               "&Save\tCtrl+S (57603)",
                               "Save &As... (57604)",
                               "-",
                               "Add To &History (33110)",
                               "Open Histor&y... (33111)",
                               "-",
                               "Sen&d... (57612)",
                               "-",
                               "&Log Book Format:",
                               "  &Export... (32794)",
                               "  &Print... (32795)",
                               "-",
                               "&Export To Comma-Delimited:",
                               "  &Newest First (108)",
                               "  &Oldest First (109)",
                               "Export To Text (ASC&II)... (32781)",
                               "Export &To CSV... (33101)",
                               "-",
                               "&Print...\tCtrl+P (57607)",
                               "Print Pre&view (57609)",
                               "P&rint Setup... (57606)",
                               "-",
                               "[recent files]",
                               "-",
                               "E&xit (57665)"};
    QCOMPARE(Outline(Find(MenuBar(MenuResource::Readings), TextId::MenuFile)->Items), expected);
}

void TestAppTables::graphMenuIsTheReadingsMenuWithoutItsOwnItems()
{
    QStringList readingsFile = Outline(Find(MenuBar(MenuResource::Readings), TextId::MenuFile)->Items);
    const int logbook = readingsFile.indexOf("&Log Book Format:");
    readingsFile.remove(logbook, 4); // the submenu, its two items and the separator after it
    QCOMPARE(Outline(Find(MenuBar(MenuResource::Graph), TextId::MenuFile)->Items), readingsFile);

    // The graph's View menu is written out literally, while its Edit and Window menus below must
    // equal those of the readings bar.
    QCOMPARE(Outline(Find(MenuBar(MenuResource::Graph), TextId::MenuView)->Items),
             (QStringList{"&Chart Properties (32787)", "Chart &Data... (33120)", "-", "T&oolbar (59392)",
                          "St&atus Bar (59393)"}));
    for (TextId menu : {TextId::MenuEdit, TextId::MenuWindow})
        QCOMPARE(Outline(Find(MenuBar(MenuResource::Graph), menu)->Items),
                 Outline(Find(MenuBar(MenuResource::Readings), menu)->Items));
}

void TestAppTables::optionsAndHelpAlikeInAllBars()
{
    for (TextId menu : {TextId::MenuOptions, TextId::MenuHelp}) {
        const QStringList readings = Outline(Find(MenuBar(MenuResource::Readings), menu)->Items);
        QCOMPARE(Outline(Find(MenuBar(MenuResource::NoDocument), menu)->Items), readings);
        QCOMPARE(Outline(Find(MenuBar(MenuResource::Graph), menu)->Items), readings);
    }
    // Two searches, since the clock entry is not on the bar itself but inside the Options menu.
    const QStringList clock = Outline(
        Find(Find(MenuBar(MenuResource::Readings), TextId::MenuOptions)->Items, TextId::MenuMeterClock)->Items);
    QCOMPARE(clock, (QStringList{"&Set Meter Clock (32771)", "S&et Meter Clock To Match Computer's (181)", "-",
                                 "&Display Meter And Computer Clock Settings (182)"}));
}

void TestAppTables::meterModeSubmenusEndWithTheirDisplayItem()
{
    const MenuEntry* mode =
        Find(Find(MenuBar(MenuResource::NoDocument), TextId::MenuOptions)->Items, TextId::MenuMeterMode);
    QVERIFY(mode);
    const std::vector<std::pair<int, int>> expected{// first command, display command
                                                    {200, 216}, {220, 222}, {250, 252}, {270, 272},
                                                    {290, 292}, {300, 302}, {230, 249}};
    // Compared before the loop because the loop indexes mode->Items by the length of the expected
    // list; a failed comparison leaves the test here.
    QCOMPARE(mode->Items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::vector<MenuEntry>& items = mode->Items[i].Items;
        QCOMPARE(items.front().Command, CommandId(expected[i].first));
        QCOMPARE(items.back().Command, CommandId(expected[i].second));
        // Each submenu ends with a separator and its display command, so the loop below stops two
        // entries short of the end. Its condition adds 2 to k rather than subtracting 2 from the
        // unsigned size, which could wrap round.
        QCOMPARE(items[items.size() - 2].Kind, MenuEntryKind::Separator);
        // Consecutive numbers up to the separator.
        for (std::size_t k = 0; k + 2 < items.size(); ++k)
            QCOMPARE(items[k].Command, Offset(CommandId(expected[i].first), int(k)));
    }
    // The last submenu starts at command 230, so index 18 is 230 + 18 = 248, the last one before
    // the separator and the display command 249.
    const std::vector<MenuEntry>& languages = mode->Items.back().Items;
    QCOMPARE(Text(languages[0].Text), QStringLiteral("&English"));
    QCOMPARE(Text(languages[18].Text), QStringLiteral("&British"));
    QCOMPARE(languages[18].Command, CommandId(248));
    QCOMPARE(Text(mode->Items.front().Items[15].Text), QStringLiteral("CODE 16"));
}

void TestAppTables::acceleratorsAreValidKeys()
{
    std::set<QString> keys;
    for (const Accelerator& accelerator : Accelerators()) {
        const QKeySequence sequence(QString::fromLatin1(accelerator.Keys));
        // One key combination per entry, not a sequence of several. The count is tested first, so
        // sequence[0] is read only when it exists.
        QVERIFY2(sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown, accelerator.Keys);
        // The set holds the normalised text, so the same keys spelled in two ways still count as a
        // duplicate.
        QVERIFY2(keys.insert(sequence.toString()).second, accelerator.Keys);
    }
    // Catches an entry dropped from the table, which the loop alone would not notice.
    QCOMPARE(keys.size(), std::size_t(18)); // the table of the menus and Ctrl+Q
}

void TestAppTables::toolbarButtonsHavePicturesAndTips()
{
    for (CommandId command : ToolbarButtons()) {
        if (command == ToolbarSeparator)
            continue;
        // Must be known not to be null before the file name is built from it.
        const char* icon = CommandIcon(command);
        QVERIFY2(icon, qPrintable(QString::number(static_cast<int>(command))));
        const QString file = QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon));
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // Existing is not enough: drawing a pixmap also shows that the picture can be read and
        // rendered.
        QVERIFY2(!QIcon(file).pixmap(24, 24).isNull(), qPrintable(file));
        // A prompt without a line break fails, even when it is not empty.
        QVERIFY2(Text(CommandPrompt(command)).contains('\n'), qPrintable(QString::number(static_cast<int>(command))));
    }
    // These commands are checked for a picture by name, whether or not the toolbar table lists
    // them; a tip is not asked of them here.
    for (CommandId command :
         {CommandId::WindowNew, CommandId::WindowCascade, CommandId::WindowTile, CommandId::WebPage})
        QVERIFY(QFile::exists(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(CommandIcon(command)))));
}

QTEST_MAIN(TestAppTables)
#include "test_app_tables.moc"
