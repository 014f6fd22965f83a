/*
 * Holds the string table to its contract: LoadText gives the right characters for a listed id and
 * an empty text for other numbers. Two tests walk the whole list from AllTextIds, one for order
 * and presence, one for the bytes used. The others work on chosen ids, comparing either the raw
 * text or the text after its placeholders are filled through snprintf. Both ways read the table
 * through the small Text helper.
 */
#include <QtTest>

#include <climits>
#include <cstdio>
#include <string>

#include "resources/StringTable.h"

Q_DECLARE_METATYPE(std::string)

namespace {
// The copy owns its characters and ends in a null, which Format needs to hand it to snprintf as a
// C string.
std::string Text(TextId id)
{
    return std::string(LoadText(id));
}

// printf into a std::string, for checking the placeholders of a text.
template <typename... Args> std::string Format(TextId id, Args... args)
{
    // The format is known only at run time, so each caller must pass arguments of exactly the
    // number and types its placeholders take.
    const std::string format = Text(id);
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
    // snprintf returns the length the full text needs, not what it wrote: a result of 600
    // characters gives n = 600 with 511 in the buffer, so the length is capped there. A negative n
    // means failure and gives an empty string.
    return (n < 0) ? std::string() : std::string(buffer, std::min<std::size_t>(n, sizeof buffer - 1));
}
} // namespace

// Qt Test pairs slots by name: a slot ending in _data fills the table, then its partner runs once
// per row.
class TestStringTable : public QObject
{
    Q_OBJECT
private slots:
    void everyIdHasOneText();
    void textsArePlainAscii();
    void trickyTexts_data();
    void trickyTexts();
    void placeholdersFormatAsShown();
    void unknownIdsGiveEmptyText_data();
    void unknownIdsGiveEmptyText();
};

// Strictly ascending ids also rule out duplicates; the lookup relies on it.
void TestStringTable::everyIdHasOneText()
{
    const auto ids = AllTextIds();
    // With an empty list the loops below would pass without checking a thing.
    QVERIFY(!ids.empty());
    for (std::size_t i = 1; i < ids.size(); ++i)
        QVERIFY2(ids[i - 1] < ids[i], qPrintable(QString("id %1 out of order").arg(ids[i])));
    // An empty text can't be told from an unknown id, so a listed id must have at least one
    // character.
    for (int id : ids)
        QVERIFY2(!LoadText(TextId(id)).empty(), qPrintable(QString("id %1 has no text").arg(id)));
}

// A pasted typographic quote or dash would show as garbage in 8-bit files.
void TestStringTable::textsArePlainAscii()
{
    for (int id : AllTextIds()) {
        for (char c : LoadText(TextId(id))) {
            // Plain char may be signed: byte 0x96 would then be reported as -106 instead of 150.
            const auto u = static_cast<unsigned char>(c);
            QVERIFY2((u >= 0x20 && u < 0x7f) || c == '\n' || c == '\t',
                     qPrintable(QString("id %1 holds byte %2").arg(id).arg(u)));
        }
    }
}

void TestStringTable::trickyTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<std::string>("expected");

    QTest::newRow("port warning: double blank, line break")
        << int(TextId::ComPortOpenFailed)
        << std::string("WARNING!  Unable to open the Com-Port.\nIs another session active?");
    QTest::newRow("clock result: tabs and blank lines")
        << int(TextId::MeterAndComputerClock)
        << std::string("METER CLOCK\n\nToday is:\t\t%s, %s\nCurrent time is:\t%s\n\n\nCOMPUTER CLOCK"
                       "\n\nToday is:\t\t%s\nCurrent time is:\t%s");
    QTest::newRow("overlap message keeps its wording")
        << int(TextId::TimeRangeOverlap)
        << std::string("Invalid range(s) (range overlaps).  Please ensure that time ranges do no "
                       "overlap into other time range.\n\nFor example:\n\n6:00 A.M. TO 9:00 A.M. "
                       "and 11:00 A.M. TO 2:00 P.M. [CORRECT]\n\n6:00 A.M. TO 9:00 A.M. and "
                       "8:00 A.M. TO 11:00 A.M. [INCORRECT]");
    QTest::newRow("clear question: apostrophe")
        << int(TextId::ClearMeterQuestion)
        << std::string("If you continue, the meter's memory will be completely erased!  "
                       "Do you wish to continue?");
    QTest::newRow("no real readings: single quotes")
        << int(TextId::NoRealReadings)
        << std::string("Meter does not contain any 'real' readings.");
    QTest::newRow("target legend: two line breaks")
        << int(TextId::TargetLegend) << std::string("Low (-)\nTarget (o)\nHigh (+)");
    // The row holds the raw format, so the percent sign is still doubled; only formatting turns it
    // into one.
    QTest::newRow("coefficient line: escaped percent")
        << int(TextId::StatCoefVar) << std::string("Coefficient of variation:  %.2f%%");
    QTest::newRow("set clock labels: runs of blanks")
        << int(TextId::SetClockDateLabel) << std::string("Month  /   Day   /   Year");
    QTest::newRow("set clock labels: leading blanks")
        << int(TextId::SetClockTimeLabel) << std::string("  Hours :  Minutes : Seconds");
    QTest::newRow("mmol/L target refused")
        << int(TextId::MmolTargetNotChanged)
        << std::string("Low boundary is greater than high boundary - mmol/L target was not "
                       "changed!  Check low and high boundary settings.");
    QTest::newRow("settings caption, the low number")
        << int(TextId::SettingsCaption) << std::string("Settings...");
    QTest::newRow("application name") << int(TextId::AppTitle) << std::string("Kelvora");
}

void TestStringTable::trickyTexts()
{
    QFETCH(int, id);
    QFETCH(std::string, expected);
    QCOMPARE(Text(TextId(id)), expected);
}

// The placeholders of the format texts, filled as their users fill them.
void TestStringTable::placeholdersFormatAsShown()
{
    const std::string header =
        Format(TextId::ReadingColumnHeader, " ", "MM-DD-YYYY", "mg/dL", " ");
    QCOMPARE(header, std::string(" No.     DOW   MM-DD-YYYY   Time       mg/dL      Event/Insulin Type "));
    QCOMPARE(header.size(), std::size_t(69));

    // One text fills another here, so a change to MeterLimitMmol fails this line too. The
    // temporary string lives until the comparison ends, which keeps its c_str() valid.
    QCOMPARE(Format(TextId::StatReadingsGreater, Text(TextId::MeterLimitMmol).c_str(), 3u),
             std::string("Readings greater than 33.3 mmol/L:  3"));
    QCOMPARE(Format(TextId::TargetChartSubtitle, 5u, " 80.0", "120.0", "mg/dL"),
             std::string("Readings: 5;  Target: ( 80.0-120.0) mg/dL"));
    QCOMPARE(Format(TextId::ChartTitleFormat, "Last", "First", "123456789"),
             std::string("Last, First [123456789]"));
    // Five separators part the six columns, each passed as a character of its own.
    QCOMPARE(Format(TextId::LogbookHeader, "MM-DD-YY", '\\', '\\', '\\', '\\', '\\'),
             std::string("Day MM-DD-YY\\Breakfast   \\Lunch       \\Dinner      \\Bedtime     \\Other"));
    QCOMPARE(Format(TextId::AboutDiskFreeKb, 1024lu, 'C'), std::string("1024 KB Free on C:"));
}

void TestStringTable::unknownIdsGiveEmptyText_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("negative") << -1;
    QTest::newRow("zero") << 0;
    // The fixed numbers in these rows must stay unused; giving one of them a text means choosing
    // another number here.
    QTest::newRow("below the lowest") << 105;
    QTest::newRow("gap between numbers") << 61464;
    QTest::newRow("after the last numbered") << 61568;
    // Taken from the list, so it moves along when texts are added; it is past the end only because
    // the ids ascend.
    QTest::newRow("after the last of all") << AllTextIds().back() + 1;
    QTest::newRow("largest int") << INT_MAX;
    QTest::newRow("smallest int") << INT_MIN;
}

void TestStringTable::unknownIdsGiveEmptyText()
{
    QFETCH(int, id);
    QVERIFY(LoadText(TextId(id)).empty());
}

QTEST_APPLESS_MAIN(TestStringTable)
#include "test_string_table.moc"
