/*
 * Checks the statistics in two steps: the figures computed from a document or a snapshot, and the
 * report lines that print them. Most comparisons are made on the printed lines, so rounding and
 * the number of decimals are covered along with the arithmetic. FigureLines gives the lines
 * obtained and Figures the lines expected, in the same order. The random median test compares the
 * number itself, against a plain sort of the same values.
 */
#include <QTest>

#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"

#include <algorithm>
#include <random>

namespace {
// Lines 13 to 17 of the report: the figures as the user reads them.
QStringList FigureLines(const CKvrDoc& doc, const StatisticsResult& result)
{
    // Line numbers count from 0, as in the loop of report(), so 13 is the range and 17 the
    // coefficient of variation.
    QStringList lines;
    for (int n = 13; n <= 17; ++n)
        lines.append(FormatStatisticsLine(doc, n, result));
    return lines;
}

QStringList Figures(const char* range, const char* mean, const char* median, const char* stdDev, const char* coefVar)
{
    // The arguments are texts with the decimals as printed: one for the range and median, two for
    // the others. The last % after the placeholder stays as a percent sign.
    return {QStringLiteral("Range (Min. - Max.):  %1").arg(QLatin1String(range)),
            QStringLiteral("Mean [Average]:  %1").arg(QLatin1String(mean)),
            QStringLiteral("Median:  %1").arg(QLatin1String(median)),
            QStringLiteral("Standard deviation:  %1").arg(QLatin1String(stdDev)),
            QStringLiteral("Coefficient of variation:  %1%").arg(QLatin1String(coefVar))};
}
} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void medianIsThatOfTheSortedValues();
    void selectionInAnyOrderGivesTheSameFigures();
    void emptySetGivesZeros();
    void report();
};

// The spread divides by the count less one. For 100 and 120 the mean is 110, the squares add up to
// 200, and the root of 200 / 1 is 14.14; divided by 110 that is 12.86%. A single reading has no
// such divisor and must give 0.00.
void TestStatistics::figures_data()
{
    QTest::addColumn<QList<uint32_t>>("values");
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("unitSetting");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one reading") << QList<uint32_t>{120} << 1 << 0
                                 << Figures("120.0 - 120.0", "120.00", "120.0", "0.00", "0.00");
    QTest::newRow("100 and 120") << QList<uint32_t>{100, 120} << 1 << 0
                                 << Figures("100.0 - 120.0", "110.00", "110.0", "14.14", "12.86");
    // Sorted, the values are 100, 110, 150, so the median is 110; taking the middle of the stored
    // order would give 100.
    QTest::newRow("odd count, unsorted") << QList<uint32_t>{150, 100, 110} << 1 << 0
                                         << Figures("100.0 - 150.0", "120.00", "110.0", "26.46", "22.05");
    QTest::newRow("even count, unsorted") << QList<uint32_t>{160, 100, 150, 110} << 1 << 0
                                          << Figures("100.0 - 160.0", "130.00", "130.0", "29.44", "22.65");
    // 99 mg/dL counts as 5.5 and 180 as 10.0; Min and Max are tenths / 10.
    QTest::newRow("stored mg/dL, shown mmol/L") << QList<uint32_t>{99, 180} << 1 << 2
                                                << Figures("5.5 - 10.0", "7.75", "7.8", "3.18", "41.06");
    QTest::newRow("stored mmol/L, shown mmol/L") << QList<uint32_t>{55, 123} << 0 << 0
                                                 << Figures("5.5 - 12.3", "8.90", "8.9", "4.81", "54.03");
    // The single-precision sums of equal inexact values must not give a
    // negative spread (a square root of it would print "nan").
    QTest::newRow("equal mmol/L values") << QList<uint32_t>{67, 67, 67, 67, 67, 67, 67} << 0 << 0
                                         << Figures("6.7 - 6.7", "6.70", "6.7", "0.00", "0.00");
    QTest::newRow("equal mg/dL values") << QList<uint32_t>{120, 120, 120} << 1 << 0
                                        << Figures("120.0 - 120.0", "120.00", "120.0", "0.00", "0.00");
    // Over-range readings (stored as 0) count at the meter's limit, never as 0.
    QTest::newRow("all over range") << QList<uint32_t>{0, 0} << 1 << 0
                                    << Figures("600.0 - 600.0", "600.00", "600.0", "0.00", "0.00");
    // Damaged files can hold values beyond any meter's: the median still
    // comes out right.
    QTest::newRow("values of a damaged file") << QList<uint32_t>{2000, 100, 1500} << 1 << 0
                                              << Figures("100.0 - 2000.0", "1200.00", "1500.0", "984.89", "82.07");
    // The stored 0 counts as 33.3, so the mean is (33.3 + 5.5) / 2 = 19.40. The coefficient of
    // variation may pass 100%.
    QTest::newRow("over range in mmol/L") << QList<uint32_t>{0, 55} << 0 << 0
                                          << Figures("5.5 - 33.3", "19.40", "19.4", "19.66", "101.33");
}

void TestStatistics::figures()
{
    QFETCH(QList<uint32_t>, values);
    QFETCH(int, storageUnit);
    QFETCH(int, unitSetting);
    QFETCH(QStringList, expected);

    ReadingsFixture f;
    f.ShowUnit(unitSetting);
    auto doc = f.NewDoc();
    // Room has to be made for the readings before they are added.
    doc->AllocateRecords(uint32_t(values.size()));
    for (uint32_t v : values)
        doc->AddReading(0, 19990413, 800, v, 0);
    doc->SetStorageUnit(storageUnit);
    // The display unit is set equal to the storage unit, so a unit setting of 0 shows values as
    // stored. Only a setting that forces the other unit, 2 in the mg/dL row, brings in a
    // conversion.
    doc->SetDisplayUnit(storageUnit);

    const StatisticsOutcome all = ComputeStatistics(*doc, StatisticsMode::AllReadings);
    QVERIFY(all.MedianComputed);
    QCOMPARE(FigureLines(*doc, all.Result), expected);
}

void TestStatistics::medianIsThatOfTheSortedValues()
{
    // The median as the figures have always been defined: sort the values
    // (in the shown unit, as single-precision numbers) and take the middle
    // one or the mean of the middle two. Sets of every size up to 40, both
    // units, over-range readings among them, and values beyond 1023.
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        // Sizes run from 1 to 40 and start over, ten times in all.
        const auto n = uint32_t(1 + round % 40);
        const bool mgdl = round % 2 == 0;
        // Every seventh round goes up to 5000, far past either meter limit, as a damaged file
        // might.
        const uint32_t largest = round % 7 == 0 ? 5000 : mgdl ? 600 : 333;
        ShownReadings shown;
        shown.Shown.Unit = mgdl ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
        std::vector<float> sorted;
        for (uint32_t i = 0; i < n; ++i) {
            ShownReading reading;
            reading.OverRange = random() % 5 == 0;
            // Values in range start at 1; over-range readings carry the limit itself, as a
            // snapshot made from a document does.
            reading.Value = reading.OverRange ? MeterLimit(shown.Shown.Unit) : 1 + uint32_t(random() % largest);
            shown.Readings.push_back(reading);
            // Uses the same single-precision division by 10 for mmol/L that the definition asks
            // for, so 67 becomes the float nearest 6.7 and not a tenth count.
            sorted.push_back(mgdl ? float(reading.Value) : float(reading.Value) / 10.0f);
        }
        std::sort(sorted.begin(), sorted.end());
        // For 5 values this is sorted[2]; for 4 it is the mean of sorted[1] and sorted[2].
        const float expected = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f;
        const StatisticsOutcome outcome = ComputeStatistics(shown);
        QVERIFY(outcome.MedianComputed);
        QCOMPARE(outcome.Result.Median, expected);
    }
}

void TestStatistics::selectionInAnyOrderGivesTheSameFigures()
{
    ReadingsFixture f;
    auto doc = f.DocWithValues({140, 100, 180, 90, 120});
    const StatisticsOutcome all = ComputeStatistics(*doc, StatisticsMode::AllReadings);

    // The rows of a list sorted by value, and a selection of part of it.
    const FixedSelection sorted({3, 1, 4, 0, 2});
    const StatisticsOutcome selected = ComputeStatistics(*doc, StatisticsMode::SelectedRows, &sorted);
    QCOMPARE(FigureLines(*doc, selected.Result), FigureLines(*doc, all.Result));

    // Picks 120 and 140: the mean is 130 and the spread the root of 200, 14.14.
    const FixedSelection part({4, 0});
    QCOMPARE(FigureLines(*doc, ComputeStatistics(*doc, StatisticsMode::SelectedRows, &part).Result),
             Figures("120.0 - 140.0", "130.00", "130.0", "14.14", "10.88"));
}

void TestStatistics::emptySetGivesZeros()
{
    ReadingsFixture f;
    auto empty = f.DocWithValues({});
    // With no readings there is nothing to divide by, and the lines must still show zeros and not
    // "nan".
    const QStringList zeros = Figures("0.0 - 0.0", "0.00", "0.0", "0.00", "0.00");

    const StatisticsOutcome all = ComputeStatistics(*empty, StatisticsMode::AllReadings);
    QVERIFY(all.MedianComputed);
    QCOMPARE(FigureLines(*empty, all.Result), zeros);

    auto doc = f.DocWithValues({100, 200});
    const FixedSelection none({});
    QCOMPARE(FigureLines(*doc, ComputeStatistics(*doc, StatisticsMode::SelectedRows, &none).Result), zeros);
    // No selection at all counts as an empty one, not as a request for all readings.
    QCOMPARE(FigureLines(*doc, ComputeStatistics(*doc, StatisticsMode::SelectedRows, nullptr).Result), zeros);
}

void TestStatistics::report()
{
    ReadingsFixture f;
    // The figures set further down do not fit 100 and 120, so a report that computed its own would
    // be noticed.
    auto doc = f.DocWithValues({100, 120});
    doc->SetSerialNumber(QStringLiteral("ABC123456"));
    // Only dates are set for the two clocks, so the weekday names in the report have to be worked
    // out from them.
    doc->SetComputerDate(20000315);
    doc->SetComputerTime(1135);
    doc->SetMeterDate(19990413);
    doc->SetMeterTime(930);
    doc->SetCheckStripCount(3);
    doc->SetControlCount(4);
    doc->SetHighCount(5);
    doc->SetSuspectCount(6);
    doc->SetClockFormat(0); // the clock lines follow the shown clock

    // Lines 13 to 17 show the result given, whatever the document holds.
    StatisticsResult result;
    result.Min = 1.5f;
    result.Max = 2.3f;
    result.Mean = 3.14f;
    result.Median = 4.5f;
    result.StdDev = 5.0f;
    result.CoefVar = 6.0f;

    QStringList lines;
    // Blank lines have numbers too, so the expected list below must hold an entry for each and end
    // with an empty one.
    for (int n = 0; n < StatisticsLineCount; ++n)
        lines.append(FormatStatisticsLine(*doc, n, result));
    const QStringList expected = {
        "Meter serial number:  ABC123456",
        "",
        "Computer's clock at time of download:  Wednesday, March 15, 2000, 11:35",
        "Meter's clock at time of download:  Tuesday, April 13, 1999, 09:30",
        "",
        "Readings downloaded:  9", // readings, check strips and control results
        "Checkstrip readings omitted:  3",
        "Control solution readings omitted:  4",
        "",
        "Readings used:  2",
        "Readings greater than 600.0 mg/dL:  5",
        "Suspect readings:  6",
        "",
        "Range (Min. - Max.):  1.5 - 2.3",
        "Mean [Average]:  3.14",
        "Median:  4.5",
        "Standard deviation:  5.00",
        "Coefficient of variation:  6.00%",
        "",
    };
    // The total of 9 is 2 readings + 3 check strips + 4 control results; the high and suspect
    // counts are not added to it.
    QCOMPARE(lines, expected);

    // The same document now shows mmol/L: the limit in the text changes to 33.3 while the count of
    // 5 stays.
    f.ShowUnit(2);
    QCOMPARE(FormatStatisticsLine(*doc, 10, result), QStringLiteral("Readings greater than 33.3 mmol/L:  5"));
}

// A QCoreApplication is enough, since the report is compared as text and nothing is drawn.
QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
