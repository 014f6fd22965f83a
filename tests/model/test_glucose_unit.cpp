/*
 * Checks the conversion between mg/dL and mmol/L on whole numbers, where mmol/L is held in tenths:
 * 100 stands for 10.0 mmol/L. A table covers known pairs, equal and unknown units and the top of
 * the 32-bit range, and a sweep then compares every value up to 100000 with the same rule in
 * floating point.
 */
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/GlucoseUnit.h"

Q_DECLARE_METATYPE(GlucoseUnit)

class TestGlucoseUnit : public QObject {
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<uint32_t>("value");
        QTest::addColumn<GlucoseUnit>("from");
        QTest::addColumn<GlucoseUnit>("to");
        QTest::addColumn<uint32_t>("expected");

        const GlucoseUnit mg = GlucoseUnit::MgdL;
        const GlucoseUnit mmol = GlucoseUnit::MmolL;
        // A value outside the enumerators, as a cast from stored data could give; the rows below
        // expect it to count as mmol/L.
        const GlucoseUnit unknown = static_cast<GlucoseUnit>(7);
        const uint32_t max = std::numeric_limits<uint32_t>::max();
        QTest::newRow("10.0 mmol/L is 180 mg/dL") << 100u << mmol << mg << 180u;
        QTest::newRow("180 mg/dL is 10.0 mmol/L") << 180u << mg << mmol << 100u;
        QTest::newRow("0.5 mmol/L is 9 mg/dL") << 5u << mmol << mg << 9u;
        QTest::newRow("1 mg/dL is 0.1 mmol/L") << 1u << mg << mmol << 1u;
        // 600 / 1.8 is 333.3, so 333. The way back in the next row gives 333 * 1.8 = 599.4, so
        // 599: a round trip may lose one.
        QTest::newRow("600 mg/dL is 33.3 mmol/L") << 600u << mg << mmol << 333u;
        QTest::newRow("33.3 mmol/L is 599 mg/dL") << 333u << mmol << mg << 599u;
        QTest::newRow("zero mmol/L") << 0u << mmol << mg << 0u;
        QTest::newRow("zero mg/dL") << 0u << mg << mmol << 0u;
        QTest::newRow("equal units mg/dL") << 123u << mg << mg << 123u;
        QTest::newRow("equal units mmol/L") << 55u << mmol << mmol << 55u;
        QTest::newRow("unknown unit is mmol/L, to mmol/L") << 55u << unknown << mmol << 55u;
        QTest::newRow("unknown unit is mmol/L, to mg/dL") << 100u << unknown << mg << 180u;
        QTest::newRow("mg/dL to unknown unit") << 180u << mg << unknown << 100u;
        QTest::newRow("largest mg/dL") << max << mg << mmol << 2386092942u;
        // The product would be 7730941131, too large for 32 bits, so the result stays at the
        // maximum instead of wrapping round.
        QTest::newRow("largest mmol/L is held at the top") << max << mmol << mg << max;
    }

    void convert()
    {
        QFETCH(uint32_t, value);
        QFETCH(GlucoseUnit, from);
        QFETCH(GlucoseUnit, to);
        QFETCH(uint32_t, expected);
        QCOMPARE(ConvertGlucose(value, from, to), expected);
    }

    // The conversions must agree with "times or divided by 1.8, add one
    // half, drop the fraction" done in floating point.
    void convertAgreesWithFloatingPointRounding()
    {
        // Results fall on fifths when multiplying and on ninths when dividing, never on exactly
        // one half, so small floating-point errors cannot tip the rounding in this range.
        for (uint32_t value = 0; value <= 100000; ++value) {
            const auto toMg = static_cast<uint32_t>(std::floor(value * 1.8 + 0.5));
            const auto toMmol = static_cast<uint32_t>(std::floor(value / 1.8 + 0.5));
            if (ConvertGlucose(value, GlucoseUnit::MmolL, GlucoseUnit::MgdL) != toMg
                || ConvertGlucose(value, GlucoseUnit::MgdL, GlucoseUnit::MmolL) != toMmol)
                QFAIL(qPrintable(QStringLiteral("value %1").arg(value)));
        }
    }
};

QTEST_APPLESS_MAIN(TestGlucoseUnit)
#include "test_glucose_unit.moc"
