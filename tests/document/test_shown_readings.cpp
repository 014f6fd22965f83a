// The readings snapshot: what it takes from a document, and the builders
// that work from it alone (literal snapshots, no document, no profile).
#include <QTest>

#include "document/CommaDelimitedExport.h"
#include "document/ReadingLine.h"
#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/ShownValueText.h"
#include "document/Statistics.h"

// Checks a snapshot of a document from two sides. The first tests fill a document and the
// application's settings through the fixture, take a snapshot and compare its decoded settings,
// counts and readings with expected ones. The later tests build readings by hand and pass them to
// the functions that mark, format, export and summarise, so no document is involved. Settings have
// to be in place before a snapshot is taken, because it holds the results of decoding them.
Q_DECLARE_METATYPE(GlucoseUnit)
Q_DECLARE_METATYPE(TargetRange)
Q_DECLARE_METATYPE(ReadingMark)

namespace {
// Date, time, weekday and event are fixed, so a test's result varies with the number, value and
// flag it passes. 15 March 2000 was a Wednesday, which matches weekday 3 when 0 is Sunday. The
// stored value is left unset.
ShownReading Literal(ReadingIndex number, uint32_t value, bool overRange = false)
{
    ShownReading reading;
    reading.Number = number;
    reading.Date = 20000315;
    reading.Time = 905;
    reading.Value = value;
    reading.DayOfWeek = 3;
    reading.Event = 9;
    reading.OverRange = overRange;
    return reading;
}
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestShownReadings : public QObject
{
    Q_OBJECT

private slots:
    void madeFromTheDocumentInTheRowsOrder();
    void settingsAreDecodedOnce_data();
    void settingsAreDecodedOnce();
    void marks_data();
    void marks();
    void valueTexts_data();
    void valueTexts();
    void buildersTakeALiteralSnapshot();
};

void TestShownReadings::madeFromTheDocumentInTheRowsOrder()
{
    // Stored in mmol/L, shown in mg/dL by the application; reading 1 over range.
    ReadingsFixture f;
    // Each row gives weekday, date, time, stored value and event; its position gives the reading's
    // number. The final 0 makes the storage unit mmol/L, so 100 means 10.0.
    auto doc = f.DocWith({{2, 19990413, 930, 55, 2}, {1, 19990412, 0, 0, 0}, {0, 19990411, 1745, 100, 12}}, 0);
    doc->SetSerialNumber(QStringLiteral("S1"));
    doc->SetFirstName(QStringLiteral("Ann"));
    doc->SetMeterLanguage(4);
    doc->SetExtendedEvents(1);
    doc->SetHighCount(1);
    doc->SetCheckStripCount(2);
    f.ShowUnit(1);

    // The list names readings by number, and the snapshot must keep its order: 2 comes before 1.
    const ShownReadings shown = MakeShownReadings(*doc, {2, 1});
    // Only the unit was chosen above; the date order, clock and band are what the fixture starts
    // with.
    QCOMPARE(shown.Shown, (ShownSettings{DateOrder::MonthDayYear, ClockFormat::AmPm, GlucoseUnit::MgdL, {80, 120}}));
    QCOMPARE(shown.StorageUnit, GlucoseUnit::MmolL);
    QCOMPARE(shown.SerialNumber, QStringLiteral("S1"));
    QCOMPARE(shown.FirstName, QStringLiteral("Ann"));
    QCOMPARE(shown.MeterLanguage, 4);
    QVERIFY(shown.ExtendedEvents);
    // Counts are the document's, whichever readings were taken.
    QCOMPARE(shown.ReadingCount, 3u);
    QCOMPARE(shown.HighCount, 1u);
    QCOMPARE(shown.CheckStripCount, 2u);

    ShownReading third{2, 19990411, 1745, 180, 0, 12, false, 100}; // 10.0 mmol/L is 180 mg/dL
    // Stored stays 0 while the value becomes 600, so the flag has to be looked at before any
    // conversion.
    ShownReading second{1, 19990412, 0, 600, 1, 0, true, 0};       // the meter's limit, not 0 converted
    QCOMPARE(shown.Readings, (std::vector<ShownReading>{third, second}));

    // Without a list, all the readings are taken, starting from number 0.
    QCOMPARE(MakeShownReadings(*doc).Readings.size(), size_t(3));
    QCOMPARE(MakeShownReadings(*doc).Readings[0].Number, 0u);
    QVERIFY(MakeShownHeader(*doc).Readings.empty());
}

void TestShownReadings::settingsAreDecodedOnce_data()
{
    QTest::addColumn<int>("documentField"); // the document's date order, clock and unit
    QTest::addColumn<int>("setting");       // the application's three display settings
    QTest::addColumn<int>("targetSetting");
    QTest::addColumn<bool>("ones");         // month first, A.M./P.M., mg/dL
    QTest::addColumn<TargetRange>("target");

    // Document bands 70-140 / 39-78; application bands 90-130 / 50-72.
    QTest::newRow("the document's 1s") << 1 << 0 << 0 << true << TargetRange{70, 140};
    QTest::newRow("the document's 0s") << 0 << 0 << 0 << false << TargetRange{39, 78};
    // Only 1 selects the first choice; 7 must not be taken as "not zero, so 1".
    QTest::newRow("a damaged field reads as 0") << 7 << 0 << 0 << false << TargetRange{39, 78};
    QTest::newRow("1 forces the 1s") << 0 << 1 << 0 << true << TargetRange{70, 140};
    QTest::newRow("2 forces the 0s") << 1 << 2 << 0 << false << TargetRange{39, 78};
    QTest::newRow("a hand-edited 5 acts as 2") << 1 << 5 << 0 << false << TargetRange{39, 78};
    // The band's source is set apart from the unit: the shown unit still picks which of the
    // application's two bands applies.
    QTest::newRow("the application's band") << 1 << 0 << 1 << true << TargetRange{90, 130};
    QTest::newRow("a hand-edited target 2 is the document's") << 0 << 0 << 2 << false << TargetRange{39, 78};
}

void TestShownReadings::settingsAreDecodedOnce()
{
    QFETCH(int, documentField);
    QFETCH(int, setting);
    QFETCH(int, targetSetting);
    QFETCH(bool, ones);
    QFETCH(TargetRange, target);

    ReadingsFixture f;
    auto doc = f.NewDoc();
    doc->SetDateOrder(documentField);
    doc->SetClockFormat(documentField);
    doc->SetDisplayUnit(documentField);
    // The first pair is in mg/dL and the second in tenths of mmol/L, so 39 to 78 is 3.9 to 7.8.
    doc->SetTargets({70, 140}, {39, 78});
    f.settings.SetMgdlTarget(90, 130);
    f.settings.SetMmolTarget(50, 72);
    // One value drives all three settings, so each row checks that date order, clock and unit
    // follow the same rule: 0 takes the document's field, 1 forces the 1s, other values act as 2.
    f.settings.SetDateOrderSetting(setting);
    f.settings.SetClockFormatSetting(setting);
    f.settings.SetUnitSetting(setting);
    f.settings.SetTargetSourceSetting(targetSetting);

    const ShownSettings shown = ShownSettingsOf(*doc);
    QCOMPARE(shown.Order, ones ? DateOrder::MonthDayYear : DateOrder::DayMonthYear);
    QCOMPARE(shown.Clock, ones ? ClockFormat::AmPm : ClockFormat::TwentyFourHour);
    QCOMPARE(shown.Unit, ones ? GlucoseUnit::MgdL : GlucoseUnit::MmolL);
    QCOMPARE(shown.Target, target);
    // The document's numbers say the same.
    QCOMPARE(doc->GetShownDateOrder(), ones ? 1 : 0);
    QCOMPARE(doc->GetShownUnit(), ones ? 1 : 0);
    QCOMPARE(doc->GetShownTarget(), target);
}

void TestShownReadings::marks_data()
{
    QTest::addColumn<uint32_t>("value");
    QTest::addColumn<bool>("overRange");
    QTest::addColumn<TargetRange>("band");
    QTest::addColumn<ReadingMark>("mark");

    // Both ends of the band belong to it: 80 and 120 are on target, 79 and 121 are not.
    QTest::newRow("below") << 79u << false << TargetRange{80, 120} << ReadingMark::Low;
    QTest::newRow("at low") << 80u << false << TargetRange{80, 120} << ReadingMark::Target;
    QTest::newRow("at high") << 120u << false << TargetRange{80, 120} << ReadingMark::Target;
    QTest::newRow("above") << 121u << false << TargetRange{80, 120} << ReadingMark::High;
    // Over range: above every band, even one that reaches past the limit.
    QTest::newRow("over range") << 600u << true << TargetRange{80, 120} << ReadingMark::High;
    // By number alone 600 would lie inside 80 to 999; the flag has to decide first.
    QTest::newRow("over range, band to 999") << 600u << true << TargetRange{80, 999} << ReadingMark::High;
}

void TestShownReadings::marks()
{
    QFETCH(uint32_t, value);
    QFETCH(bool, overRange);
    QFETCH(TargetRange, band);
    QFETCH(ReadingMark, mark);
    QCOMPARE(MarkOf(Literal(0, value, overRange), band), mark);
}

void TestShownReadings::valueTexts_data()
{
    QTest::addColumn<uint32_t>("value");
    QTest::addColumn<bool>("overRange");
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<QByteArray>("text");

    // Texts are padded on the left to a width fixed by the unit, five characters for mg/dL and
    // four for mmol/L, so columns line up. A mmol/L value counts tenths: 55 gives 5.5.
    QTest::newRow("mg/dL") << 85u << false << GlucoseUnit::MgdL << QByteArray(" 85.0");
    QTest::newRow("mmol/L") << 55u << false << GlucoseUnit::MmolL << QByteArray(" 5.5");
    // A value equal to the limit is still a number; the flag, not the value, turns the text into
    // HIGH.
    QTest::newRow("the limit itself, mg/dL") << 600u << false << GlucoseUnit::MgdL << QByteArray("600.0");
    QTest::newRow("over range, mg/dL") << 600u << true << GlucoseUnit::MgdL << QByteArray(" HIGH");
    QTest::newRow("over range, mmol/L") << 333u << true << GlucoseUnit::MmolL << QByteArray("HIGH");
}

void TestShownReadings::valueTexts()
{
    QFETCH(uint32_t, value);
    QFETCH(bool, overRange);
    QFETCH(GlucoseUnit, unit);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(FormatShownValueText(Literal(0, value, overRange), unit)), text);
}

void TestShownReadings::buildersTakeALiteralSnapshot()
{
    ShownReadings shown;
    shown.Shown = {DateOrder::DayMonthYear, ClockFormat::TwentyFourHour, GlucoseUnit::MmolL, {44, 66}};
    shown.MeterLanguage = 2; // French day names
    // Numbers count from 0 but are printed from 1, so 4 and 0 appear as 5 and 1 in the lines
    // below.
    shown.Readings = {Literal(4, 67), Literal(0, 333, true)};

    QCOMPARE(FormatReadingLines(shown),
             QStringLiteral("  5      MER   15-03-2000    9:05       6.7        9 )  Bedtime\n"
                            "  1      MER   15-03-2000    9:05      HIGH        9 )  Bedtime\n"));
    // The export writes an over-range reading as 00.0, where the reading lines say HIGH.
    QCOMPARE(BuildCommaDelimitedExport(shown), QByteArray("\r\n[3,20000315,0905,06.7,1,09]"
                                                          "\r\n[3,20000315,0905,00.0,1,09]"));
    // The over-range reading enters the statistics at 33.3, so the median is (6.7 + 33.3) / 2 =
    // 20.0, a mean of two values that does not carry the flag.
    const StatisticsOutcome outcome = ComputeStatistics(shown);
    QCOMPARE(outcome.Result.Min, 6.7f);
    QCOMPARE(outcome.Result.Max, 33.3f);
    QVERIFY(!outcome.MinOverRange);
    QVERIFY(outcome.MaxOverRange);
    QVERIFY(!outcome.MedianOverRange); // the mean of 6.7 and the limit
    // The line prints 0 although one reading is flagged: it does not count the flags in the list.
    QCOMPARE(FormatStatisticsLine(shown, 10, outcome.Result), QStringLiteral("Readings greater than 33.3 mmol/L:  0"));
}

// Creates a QCoreApplication without a GUI, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestShownReadings)
#include "test_shown_readings.moc"
