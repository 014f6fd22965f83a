#include <QtTest>

#include <cstdint>
#include <limits>

#include "model/TextForms.h"

Q_DECLARE_METATYPE(GlucoseUnit)

namespace {

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

class TestTextForms : public QObject {
    Q_OBJECT

private slots:
    void timeText_data()
    {
        QTest::addColumn<int32_t>("time");
        QTest::addColumn<QByteArray>("clock24");
        QTest::addColumn<QByteArray>("clock12");
        QTest::newRow("midnight") << 0 << QByteArray(" 0:00") << QByteArray("AM 12:00");
        QTest::newRow("0005") << 5 << QByteArray(" 0:05") << QByteArray("AM 12:05");
        QTest::newRow("0045") << 45 << QByteArray(" 0:45") << QByteArray("AM 12:45");
        QTest::newRow("0100") << 100 << QByteArray(" 1:00") << QByteArray("AM  1:00");
        QTest::newRow("0905") << 905 << QByteArray(" 9:05") << QByteArray("AM  9:05");
        QTest::newRow("0930") << 930 << QByteArray(" 9:30") << QByteArray("AM  9:30");
        QTest::newRow("1000") << 1000 << QByteArray("10:00") << QByteArray("AM 10:00");
        QTest::newRow("1159") << 1159 << QByteArray("11:59") << QByteArray("AM 11:59");
        QTest::newRow("noon") << 1200 << QByteArray("12:00") << QByteArray("PM 12:00");
        QTest::newRow("1259") << 1259 << QByteArray("12:59") << QByteArray("PM 12:59");
        QTest::newRow("1300") << 1300 << QByteArray("13:00") << QByteArray("PM  1:00");
        QTest::newRow("1330") << 1330 << QByteArray("13:30") << QByteArray("PM  1:30");
        QTest::newRow("1345") << 1345 << QByteArray("13:45") << QByteArray("PM  1:45");
        QTest::newRow("2359") << 2359 << QByteArray("23:59") << QByteArray("PM 11:59");
        QTest::newRow("five digits grow") << 12345 << QByteArray("123:45") << QByteArray("PM 111:45");
    }

    void timeText()
    {
        QFETCH(int32_t, time);
        QFETCH(QByteArray, clock24);
        QFETCH(QByteArray, clock12);
        QCOMPARE(Bytes(FormatTimeText(time, 0)), clock24);
        QCOMPARE(Bytes(FormatTimeText(time, 1)), clock12);
        QCOMPARE(Bytes(FormatTimeText(time, 2)), clock24); // any other format is 24 hour
    }

    void dateText_data()
    {
        QTest::addColumn<int32_t>("date");
        QTest::addColumn<QByteArray>("monthFirst");
        QTest::addColumn<QByteArray>("dayFirst");
        QTest::newRow("15 March 2000") << 20000315 << QByteArray("03-15-2000") << QByteArray("15-03-2000");
        QTest::newRow("31 December 1999") << 19991231 << QByteArray("12-31-1999") << QByteArray("31-12-1999");
        QTest::newRow("1 January 1980") << 19800101 << QByteArray("01-01-1980") << QByteArray("01-01-1980");
        QTest::newRow("zero") << 0 << QByteArray("00-00-0000") << QByteArray("00-00-0000");
        QTest::newRow("nine digits grow") << 123456789 << QByteArray("67-89-12345")
                                          << QByteArray("89-67-12345");
    }

    void dateText()
    {
        QFETCH(int32_t, date);
        QFETCH(QByteArray, monthFirst);
        QFETCH(QByteArray, dayFirst);
        QCOMPARE(Bytes(FormatDateText(date, 1)), monthFirst);
        QCOMPARE(Bytes(FormatDateText(date, 0)), dayFirst);
        QCOMPARE(Bytes(FormatDateText(date, 2)), dayFirst); // any other order is day first
    }

    void valueText_data()
    {
        QTest::addColumn<uint32_t>("value");
        QTest::addColumn<QByteArray>("mgdl");
        QTest::addColumn<QByteArray>("mmoll");
        QTest::newRow("0") << 0u << QByteArray("  0.0") << QByteArray("  .0");
        QTest::newRow("5") << 5u << QByteArray("  5.0") << QByteArray("  .5");
        QTest::newRow("55") << 55u << QByteArray(" 55.0") << QByteArray(" 5.5");
        QTest::newRow("85") << 85u << QByteArray(" 85.0") << QByteArray(" 8.5");
        QTest::newRow("123") << 123u << QByteArray("123.0") << QByteArray("12.3");
        QTest::newRow("333") << 333u << QByteArray("333.0") << QByteArray("33.3");
        QTest::newRow("600") << 600u << QByteArray("600.0") << QByteArray("60.0");
        QTest::newRow("999") << 999u << QByteArray("999.0") << QByteArray("99.9");
        QTest::newRow("1000 grows") << 1000u << QByteArray("1000.0") << QByteArray("100.0");
        QTest::newRow("largest grows") << 4294967295u << QByteArray("4294967295.0")
                                       << QByteArray("429496729.5");
    }

    void valueText()
    {
        QFETCH(uint32_t, value);
        QFETCH(QByteArray, mgdl);
        QFETCH(QByteArray, mmoll);
        QCOMPARE(Bytes(FormatValueText(value, GlucoseUnit::MgdL)), mgdl);
        QCOMPARE(Bytes(FormatValueText(value, GlucoseUnit::MmolL)), mmoll);
        QCOMPARE(Bytes(FormatValueText(value, static_cast<GlucoseUnit>(7))), mmoll);
    }

    void dateParts_data()
    {
        QTest::addColumn<int32_t>("date");
        QTest::addColumn<QByteArray>("day");
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<QByteArray>("year");
        QTest::newRow("15 March 2000") << 20000315 << QByteArray("15") << QByteArray("03") << QByteArray("2000");
        QTest::newRow("1 December 2079") << 20791201 << QByteArray("01") << QByteArray("12") << QByteArray("2079");
        QTest::newRow("zero") << 0 << QByteArray("00") << QByteArray("00") << QByteArray("0");
    }

    void dateParts()
    {
        QFETCH(int32_t, date);
        QFETCH(QByteArray, day);
        QFETCH(QByteArray, month);
        QFETCH(QByteArray, year);
        QCOMPARE(Bytes(DayPart(date)), day);
        QCOMPARE(Bytes(MonthPart(date)), month);
        QCOMPARE(Bytes(YearPart(date)), year);
    }

    void timeParts_data()
    {
        QTest::addColumn<int32_t>("time");
        QTest::addColumn<QByteArray>("hour");
        QTest::addColumn<QByteArray>("minute");
        QTest::newRow("midnight") << 0 << QByteArray("  ") << QByteArray("00");
        QTest::newRow("0005") << 5 << QByteArray("  ") << QByteArray("05");
        QTest::newRow("0045") << 45 << QByteArray("  ") << QByteArray("45");
        QTest::newRow("0905") << 905 << QByteArray(" 9") << QByteArray("05");
        QTest::newRow("1200") << 1200 << QByteArray("12") << QByteArray("00");
        QTest::newRow("2359") << 2359 << QByteArray("23") << QByteArray("59");
        QTest::newRow("five digits grow") << 12345 << QByteArray("123") << QByteArray("45");
    }

    void timeParts()
    {
        QFETCH(int32_t, time);
        QFETCH(QByteArray, hour);
        QFETCH(QByteArray, minute);
        QCOMPARE(Bytes(HourPart(time)), hour);
        QCOMPARE(Bytes(MinutePart(time)), minute);
    }

    // Damaged fields must still give text without reading outside it.
    void damagedFieldsStayInBounds_data()
    {
        QTest::addColumn<int32_t>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("-5") << -5;
        QTest::newRow("-20000315") << -20000315;
        QTest::newRow("most negative") << std::numeric_limits<int32_t>::min();
        QTest::newRow("largest") << std::numeric_limits<int32_t>::max();
    }

    void damagedFieldsStayInBounds()
    {
        QFETCH(int32_t, number);
        QVERIFY(FormatDateText(number, 1).size() >= 10);
        QVERIFY(FormatDateText(number, 0).size() >= 10);
        QVERIFY(FormatTimeText(number, 0).size() >= 5);
        QVERIFY(FormatTimeText(number, 1).size() >= 8);
        QCOMPARE(DayPart(number).size(), size_t(2));
        QCOMPARE(MonthPart(number).size(), size_t(2));
        QVERIFY(!YearPart(number).empty());
        QCOMPARE(MinutePart(number).size(), size_t(2));
        QVERIFY(HourPart(number).size() >= 2);
    }
};

QTEST_APPLESS_MAIN(TestTextForms)
#include "test_text_forms.moc"
