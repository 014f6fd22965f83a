/*
 * Checks the language, day name and event name tables by their sizes, by spot values, and by rules
 * that hold across whole rows. DayName and EventName are tried with numbers inside and just
 * outside their ranges, and a number outside gives an empty text. The tables are also read
 * directly where a rule covers entries that EventName does not hand out. In each pair of slots,
 * the one ending in _data fills the rows and Qt Test runs its partner once per row.
 */
#include <QtTest>

#include <string>

#include "model/EventNames.h"
#include "model/MeterLanguages.h"

namespace {
// Copies by length because a string_view need not end in a zero byte. An empty view becomes an
// empty array, which compares equal to the QByteArray() of the out-of-range rows.
QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}
} // namespace

class TestMeterTables : public QObject {
    Q_OBJECT

private slots:
    void tableSizes()
    {
        QCOMPARE(MeterLanguageTable.size(), size_t(19));
        // 19 languages times 7 days give 133, and 19 times 16 event codes give the 304 below. A
        // language added to one table has to be added to all three.
        QCOMPARE(DayNameTable.size(), size_t(133));
        QCOMPARE(EventNameTable.size(), size_t(304));
    }

    void languages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("displayName");
        QTest::newRow("first") << 0 << QByteArray("ENGL") << QByteArray("English");
        QTest::newRow("Dutch") << 4 << QByteArray("NEDER") << QByteArray("Dutch");
        QTest::newRow("symbolic") << 8 << QByteArray("OXOOXO") << QByteArray("Symbolic");
        QTest::newRow("Greek") << 16 << QByteArray("E^^/KA") << QByteArray("Greek");
        QTest::newRow("last") << 18 << QByteArray("BRIT") << QByteArray("British");
    }

    void languages()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, displayName);
        const MeterLanguage& language = MeterLanguageTable[size_t(index)];
        QCOMPARE(QByteArray(language.Token.data(), qsizetype(language.Token.size())), token);
        QCOMPARE(QByteArray(language.DisplayName.data(), qsizetype(language.DisplayName.size())),
                 displayName);
    }

    void everyDayNameHasThreeCharacters()
    {
        for (std::string_view name : DayNameTable)
            QCOMPARE(name.size(), size_t(3));
    }

    void laterLanguagesUseTheEnglishDays()
    {
        // Languages 9 to 18 must match row 0 day for day. Two empty results would match as well,
        // so the fixed texts in dayName_data are needed beside this loop.
        for (int language = 9; language < MeterLanguageCount; ++language)
            for (int day = 0; day < DaysPerWeek; ++day)
                QCOMPARE(DayName(language, day), DayName(0, day));
    }

    void dayName_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("day");
        QTest::addColumn<QByteArray>("expected");
        // The Dutch name is two letters and a blank, which keeps it three characters wide.
        // Trimming it would break this row and the length check above.
        QTest::newRow("Dutch Tuesday keeps its blank") << 4 << 2 << QByteArray("DI ");
        QTest::newRow("Polish Sunday") << 12 << 0 << QByteArray("SUN");
        QTest::newRow("English Saturday") << 0 << 6 << QByteArray("SAT");
        QTest::newRow("Spanish Wednesday") << 1 << 3 << QByteArray("MIE");
        QTest::newRow("Swedish Saturday") << 6 << 6 << QByteArray("LOR");
        QTest::newRow("German Wednesday") << 7 << 3 << QByteArray("MIT");
        QTest::newRow("symbolic Sunday") << 8 << 0 << QByteArray("-7-");
        QTest::newRow("symbolic Saturday") << 8 << 6 << QByteArray("-6-");
        QTest::newRow("British Saturday") << 18 << 6 << QByteArray("SAT");
        // Day and language have to be checked separately. In a flat table of seven names a
        // language, language 0 with day 7 would land on the next language's Sunday, and language 1
        // with day -1 on English Saturday.
        QTest::newRow("day 7 is no day") << 0 << 7 << QByteArray();
        QTest::newRow("day 255 is no day") << 18 << 255 << QByteArray();
        QTest::newRow("negative day") << 1 << -1 << QByteArray();
        QTest::newRow("language 19 is no language") << 19 << 0 << QByteArray();
        QTest::newRow("negative language") << -1 << 6 << QByteArray();
    }

    void dayName()
    {
        QFETCH(int, language);
        QFETCH(int, day);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bytes(DayName(language, day)), expected);
    }

    void eventName_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("0") << 0 << QByteArray("None");
        QTest::newRow("1") << 1 << QByteArray("Fasting");
        QTest::newRow("8") << 8 << QByteArray("Different Food");
        QTest::newRow("15") << 15 << QByteArray("Other");
        // Codes run in blocks of 16, so 16 is entry 0 of block 1. That entry is empty here, while
        // code 0 gives "None".
        QTest::newRow("16 Spanish none") << 16 << QByteArray();
        QTest::newRow("17 Spanish") << 17 << QByteArray("Ayunas");
        QTest::newRow("31 Spanish last") << 31 << QByteArray("Otros");
        QTest::newRow("32 French none") << 32 << QByteArray();
        QTest::newRow("41 French") << 41 << QByteArray("Heure Du Couchr");
        QTest::newRow("47 French last") << 47 << QByteArray("Autres");
        QTest::newRow("50 Italian") << 50 << QByteArray("Prima Di Colaz");
        QTest::newRow("63 Italian last") << 63 << QByteArray("Altro");
        QTest::newRow("64 English none") << 64 << QByteArray();
        QTest::newRow("65 English") << 65 << QByteArray("Fasting");
        QTest::newRow("240 last block reached") << 240 << QByteArray();
        // 255 is block 15, entry 15. 256 would still lie inside the 304 entries, yet EventName
        // must refuse it, so its limit is the code range and not the table size.
        QTest::newRow("255 last code") << 255 << QByteArray("Other");
        QTest::newRow("256 is no code") << 256 << QByteArray();
        QTest::newRow("negative") << -1 << QByteArray();
    }

    void eventName()
    {
        QFETCH(int, event);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bytes(EventName(event)), expected);
    }

    // Blocks 4 to 17 repeat the English names without "None"; block 18 is
    // block 0 again, "None" included.
    void englishBlocks()
    {
        for (int block = 4; block < MeterLanguageCount; ++block) {
            const size_t first = size_t(block * EventCodesPerBlock);
            QCOMPARE(EventNameTable[first], std::string_view(block == 18 ? "None" : ""));
            // Starts at 1 because entry 0 differs between blocks and has its own check above.
            for (size_t code = 1; code < size_t(EventCodesPerBlock); ++code)
                QCOMPARE(EventNameTable[first + code], EventNameTable[code]);
        }
        // 288 is 18 times 16 and 303 is the last entry. Both lie beyond what EventName accepts, so
        // they are read from the table itself.
        QCOMPARE(EventNameTable[288], std::string_view("None"));
        QCOMPARE(EventNameTable[303], std::string_view("Other"));
    }
};

QTEST_APPLESS_MAIN(TestMeterTables)
#include "test_meter_tables.moc"
