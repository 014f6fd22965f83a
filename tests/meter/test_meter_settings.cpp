/*
 * Checks the settings table from three sides: the command found for a menu id, the words shown for
 * a reply, and the submenus of the menu bars. The first two run from data rows: Qt Test calls the
 * slot ending in _data, then runs the test slot of the same name on its rows. Replies are byte
 * strings written in the rows, so no meter or port takes part. The menu check pairs submenus and
 * settings by index, so the two must keep the same order.
 */
#include <QtTest>

#include "framework/Text.h"
#include "meter/protocol/MeterSettings.h"
#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace {
// The prefix must match in full. The message prints with %s, which reads up to a zero byte, so
// pass a view whose text ends in one, as the data of a QByteArray does.
const MeterSetting& SettingOf(std::string_view prefix)
{
    for (const MeterSetting& setting : MeterSettings()) {
        if (setting.prefix == prefix)
            return setting;
    }
    // Ends the whole run, so a mistyped prefix in a row cannot pass for a failed result, and no
    // return is needed after the loop.
    qFatal("no setting %s", prefix.data());
}

// Searches depth first, testing an entry before its children, and gives the first match or null.
// The pointer refers into the given entries and lasts only as long as they do.
const MenuEntry* FindSubmenu(const std::vector<MenuEntry>& entries, TextId text)
{
    for (const MenuEntry& entry : entries) {
        // Skips plain items and separators even if their text matches, since the caller goes on to
        // read the children.
        if (entry.Kind != MenuEntryKind::Submenu)
            continue;
        if (entry.Text == text)
            return &entry;
        // Null only means that this branch has no match; the loop then goes on with the next
        // sibling.
        if (const MenuEntry* inner = FindSubmenu(entry.Items, text))
            return inner;
    }
    return nullptr;
}
} // namespace

// The settings table against the meter's commands: what each menu id sends,
// how long its reply is, and what a reply says.
class TestMeterSettings : public QObject
{
    Q_OBJECT

private slots:
    void commandTexts_data();
    void commandTexts();
    void otherIdsAreNoSetting();
    void results_data();
    void results();
    void menusFollowTheTable();
};

void TestMeterSettings::commandTexts_data()
{
    // Ids and captions travel as plain int, a type Qt Test can store and print without further
    // registration. The column names must equal those given to QFETCH and QTEST.
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("replyLength");
    QTest::addColumn<int>("caption");
    using enum CommandId;
    // The last character of a command is the value's index, counted 0 to 9 and then from A: id 210
    // is 210 - 200 = 10, so A. The id after the last value asks for the current setting with a
    // question mark. Languages break the count once: 247 is index 17, H, but 248 is index 18 and
    // sends J.
    const struct {
        const char* name;
        int id;
        const char* text;
        int length;
        TextId caption;
    } rows[] = {
        {"CODE 1", 200, "DMSS0", 11, TextId::CaptionStripCode},
        {"CODE 10", 209, "DMSS9", 11, TextId::CaptionStripCode},
        {"CODE 11", 210, "DMSSA", 11, TextId::CaptionStripCode},
        {"CODE 16", 215, "DMSSF", 11, TextId::CaptionStripCode},
        {"current code", 216, "DMSS?", 11, TextId::CaptionStripCode},
        {"beeper on", 220, "DMSB0", 11, TextId::CaptionBeep},
        {"beeper off", 221, "DMSB1", 11, TextId::CaptionBeep},
        {"beeper", 222, "DMSB?", 11, TextId::CaptionBeep},
        {"English", 230, "DMSL0", 12, TextId::CaptionLanguage},
        {"Danish", 239, "DMSL9", 12, TextId::CaptionLanguage},
        {"Finnish", 240, "DMSLA", 12, TextId::CaptionLanguage},
        {"Russian", 247, "DMSLH", 12, TextId::CaptionLanguage},
        {"British is J, not I", 248, "DMSLJ", 12, TextId::CaptionLanguage},
        {"language", 249, "DMSL?", 12, TextId::CaptionLanguage},
        {"AM/PM", 250, "DMST0", 11, TextId::CaptionTimeFormat},
        {"24 hour", 251, "DMST1", 11, TextId::CaptionTimeFormat},
        {"time format", 252, "DMST?", 11, TextId::CaptionTimeFormat},
        {"month first", 270, "DMSD0", 12, TextId::CaptionDateFormat},
        {"day first", 271, "DMSD1", 12, TextId::CaptionDateFormat},
        {"date format", 272, "DMSD?", 12, TextId::CaptionDateFormat},
        {"mg/dL", 290, "DMSU0", 11, TextId::CaptionGlucoseUnits},
        {"mmol/L", 291, "DMSU1", 11, TextId::CaptionGlucoseUnits},
        {"units", 292, "DMSU?", 11, TextId::CaptionGlucoseUnits},
        {"decimal point", 300, "DMSP0", 8, TextId::CaptionPunctuation},
        {"comma", 301, "DMSP1", 8, TextId::CaptionPunctuation},
        {"punctuation", 302, "DMSP?", 8, TextId::CaptionPunctuation},
    };
    // The text is wrapped because the column holds a QByteArray; a bare literal would be stored as
    // a QString and fail the column's type check.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.id << QByteArray(row.text) << row.length << int(row.caption);
}

void TestMeterSettings::commandTexts()
{
    QFETCH(int, id);
    QFETCH(QByteArray, text);
    const std::optional<SettingCommand> command = FindSettingCommand(CommandId(id));
    // A failed check leaves the slot here, before the empty optional is dereferenced below.
    QVERIFY(command);
    QCOMPARE(command->Text(), text);
    // QTEST fetches the expected value from the named column itself, so these two columns have no
    // QFETCH.
    QTEST(int(command->setting->replyLength), "replyLength");
    QTEST(int(command->setting->caption), "caption");
}

// Most of these ids sit right at the edge of a setting's range, such as 199 before the first code
// or 223 after the beeper query at 222, where a range check that is off by one would show.
void TestMeterSettings::otherIdsAreNoSetting()
{
    // The gaps between the rows, and the commands beside them in the menu.
    for (int id : {199, 217, 219, 223, 229, 253, 255, 269, 273, 289, 293, 299, 303, 181, 182, 32771})
        QVERIFY2(!FindSettingCommand(CommandId(id)), qPrintable(QString::number(id)));
}

void TestMeterSettings::results_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown"); // null: nothing is shown
    const QString none;
    // Replies are as long as the reply length expected above, line end included: 11 characters for
    // a code, 8 for punctuation.
    QTest::newRow("code as received") << QByteArray("DMSS") << QByteArray("S CODE = 07") << "07";
    // The last two characters are shown whatever the nine before them hold.
    QTest::newRow("code, any reply") << QByteArray("DMSS") << QByteArray("xxxxxxxxxAB") << "AB";
    QTest::newRow("code, no reply") << QByteArray("DMSS") << QByteArray() << none;
    // The expected words come from the string table, so these two rows follow a change of wording
    // there.
    QTest::newRow("beep on") << QByteArray("DMSB") << QByteArray("B  BEEP  \r\n") << Text(TextId::BeepOn);
    // NOBEEP contains BEEP, so a plain search for the shorter word would report this reply as on.
    QTest::newRow("NOBEEP is off, not on") << QByteArray("DMSB") << QByteArray("B NOBEEP \r\n") << Text(TextId::BeepOff);
    QTest::newRow("beep unknown") << QByteArray("DMSB") << QByteArray("B  BEE   \r\n") << none;
    QTest::newRow("AM/PM") << QByteArray("DMST") << QByteArray("T AM/PM  \r\n") << "A.M./P.M.";
    QTest::newRow("24 hour") << QByteArray("DMST") << QByteArray("T 24:00  \r\n") << "24 hour.";
    QTest::newRow("time unknown") << QByteArray("DMST") << QByteArray("T 12:00  \r\n") << none;
    QTest::newRow("M.D.Y.") << QByteArray("DMSD") << QByteArray("D M.D.Y.  \r\n") << "M/D/Y";
    QTest::newRow("D.M.Y.") << QByteArray("DMSD") << QByteArray("D D.M.Y.  \r\n") << "D/M/Y";
    QTest::newRow("date unknown") << QByteArray("DMSD") << QByteArray("D Y.M.D.  \r\n") << none;
    QTest::newRow("mg/dL") << QByteArray("DMSU") << QByteArray("U MG/DL  \r\n") << "mg/dL";
    QTest::newRow("mmol/L") << QByteArray("DMSU") << QByteArray("U MMOL/L \r\n") << "mmol/L";
    QTest::newRow("units unknown") << QByteArray("DMSU") << QByteArray("U MG/L   \r\n") << none;
    QTest::newRow("decimal point") << QByteArray("DMSP") << QByteArray("P DEC \r\n") << "Decimal point.";
    QTest::newRow("comma") << QByteArray("DMSP") << QByteArray("P COM \r\n") << "Comma.";
    QTest::newRow("punctuation unknown") << QByteArray("DMSP") << QByteArray("P DOT \r\n") << none;
    QTest::newRow("English") << QByteArray("DMSL") << QByteArray("L ENGL    \r\n") << "English";
    QTest::newRow("British") << QByteArray("DMSL") << QByteArray("L BRIT    \r\n") << "British";
    QTest::newRow("Greek") << QByteArray("DMSL") << QByteArray("L E^^/KA  \r\n") << "Greek";
    // BRIT stands first in the reply, yet English wins: the names are tried in table order, not by
    // their place in the text.
    QTest::newRow("first in index order") << QByteArray("DMSL") << QByteArray("L BRITENGL\r\n") << "English";
    QTest::newRow("language unknown") << QByteArray("DMSL") << QByteArray("L KLINGON \r\n") << none;
    QTest::newRow("language, no reply") << QByteArray("DMSL") << QByteArray() << none;
}

void TestMeterSettings::results()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, reply);
    QFETCH(QString, shown);
    const std::optional<QString> result =
        SettingResult(SettingOf(std::string_view(prefix.constData(), size_t(prefix.size()))), reply);
    // Tests for null, not for empty: a row expecting an empty text would still require a result.
    if (shown.isNull()) {
        QVERIFY2(!result, qPrintable(result.value_or(QString())));
    } else {
        QVERIFY(result);
        QCOMPARE(*result, shown);
    }
}

void TestMeterSettings::menusFollowTheTable()
{
    // Each setting's submenu: its values in order, a separator, then the item
    // that shows the setting. The same in every menu bar.
    for (int bar : {int(MenuResource::NoDocument), int(MenuResource::Readings), int(MenuResource::Graph)}) {
        const MenuEntry* mode = FindSubmenu(MenuBar(bar), TextId::MenuMeterMode);
        QVERIFY(mode);
        // Must hold before the loop, which uses one index for both lists.
        QCOMPARE(mode->Items.size(), MeterSettings().size());
        for (size_t i = 0; i < MeterSettings().size(); ++i) {
            const MeterSetting& setting = MeterSettings()[i];
            const std::vector<MenuEntry>& items = mode->Items[i].Items;
            const size_t values = setting.values.size();
            // The two extra items are the separator and the query. The strip code has 16 values,
            // so 18 items: values at 0 to 15, the separator at 16 and id 216 at 17.
            QCOMPARE(items.size(), values + 2);
            for (size_t v = 0; v < values; ++v) {
                // The ids of a setting's values run on without gaps from its first one.
                QCOMPARE(items[v].Command, Offset(setting.firstCommand, int(v)));
            }
            QCOMPARE(items[values].Kind, MenuEntryKind::Separator);
            QCOMPARE(items[values + 1].Command, setting.displayCommand);
        }
    }
}

// Creates a core application without a GUI; the menus are compared as plain data.
QTEST_GUILESS_MAIN(TestMeterSettings)
#include "test_meter_settings.moc"
