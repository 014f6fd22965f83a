/*
 * Checks the writers that turn packed times, packed dates and glucose values into fixed-width
 * text. Tables of known texts pin the expected forms first. A sweep over thousands of numbers then
 * compares the writers with reference functions built on snprintf, and a last pair of slots feeds
 * in negative and extreme numbers and checks the lengths. A time is packed as hours times 100 plus
 * minutes, a date as year, month and day digits, so the references only have to insert separators
 * at places counted from the right.
 */
#include <QtTest>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "model/TextForms.h"

Q_DECLARE_METATYPE(GlucoseUnit)

namespace {

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// The format must hold exactly one conversion for a 64-bit integer, since callers' numbers are
// widened to long long. The count that snprintf returns becomes the length of the array. The
// 32-bit numbers used here need at most 11 characters, well within the buffer.
QByteArray Printf(const char* format, long long number)
{
    char text[64];
    return QByteArray(text, std::snprintf(text, sizeof text, format, number));
}

// The texts as the printf formats that define them write them.
QByteArray ReferenceTime24(int32_t time)
{
    // Padding to four places ensures there are two digits to put the colon in front of. 905
    // becomes " 905" and then " 9:05".
    QByteArray digits = Printf("%4lld", time);
    digits.insert(digits.size() - 2, ':');
    // Index 0 is left out so that a one-digit hour keeps its leading blank. 5 goes from "   5" to
    // "  : 5" and ends as " 0:05".
    for (qsizetype i = 1; i < digits.size(); ++i)
        if (digits[i] == ' ')
            digits[i] = '0';
    return digits;
}

QByteArray ReferenceTime12(int32_t time)
{
    // The hour after midnight is shown as 12, so 5 becomes 1205. From 1300 on 12 hours come off,
    // so 1345 becomes 145, while 1200 to 1259 stay as they are. A time of day therefore gives at
    // least 100 here, and no zeros need filling in as in ReferenceTime24.
    const long long clock = time < 100 ? time + 1200LL : time >= 1300 ? time - 1200LL : time;
    QByteArray digits = Printf("%4lld", clock);
    digits.insert(digits.size() - 2, ':');
    // The half of the day comes from the time as passed in, because clock no longer tells 0030
    // from 1230.
    return (time < 1200 ? "AM " : "PM ") + digits;
}

QByteArray ReferenceDate(int32_t date, bool monthFirst)
{
    // Zeros fill the number to eight places, and day and month are then cut from the right end.
    // 20000315 gives 15, 03 and 2000. With nine digits the extra one goes to the year, so
    // 123456789 gives 89, 67 and 12345.
    const QByteArray digits = Printf("%08lld", date);
    const QByteArray day = digits.right(2);
    const QByteArray month = digits.mid(digits.size() - 4, 2);
    return (monthFirst ? month + "-" + day : day + "-" + month) + "-" + digits.left(digits.size() - 4);
}

QByteArray ReferenceValue(uint32_t value, bool mgdl)
{
    // In the mmol/L form the last digit is the tenth: 85 becomes " 85" and then " 8.5". A single
    // digit leaves only blanks before the point, so 5 reads "  .5".
    QByteArray digits = Printf("%3llu", value);
    if (mgdl)
        return digits + ".0";
    digits.insert(digits.size() - 1, '.');
    return digits;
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
        // The two clocks differ in hour 0, which the first writes as 0 behind a blank and the
        // second as 12.
        QTest::newRow("midnight") << 0 << QByteArray(" 0:00") << QByteArray("AM 12:00");
        QTest::newRow("0005") << 5 << QByteArray(" 0:05") << QByteArray("AM 12:05");
        QTest::newRow("0045") << 45 << QByteArray(" 0:45") << QByteArray("AM 12:45");
        QTest::newRow("0100") << 100 << QByteArray(" 1:00") << QByteArray("AM  1:00");
        QTest::newRow("0905") << 905 << QByteArray(" 9:05") << QByteArray("AM  9:05");
        QTest::newRow("0930") << 930 << QByteArray(" 9:30") << QByteArray("AM  9:30");
        QTest::newRow("1000") << 1000 << QByteArray("10:00") << QByteArray("AM 10:00");
        QTest::newRow("1159") << 1159 << QByteArray("11:59") << QByteArray("AM 11:59");
        // Noon to 1259 keep the hour 12 and only change to PM. 1300 is the first time whose hour
        // is reduced.
        QTest::newRow("noon") << 1200 << QByteArray("12:00") << QByteArray("PM 12:00");
        QTest::newRow("1259") << 1259 << QByteArray("12:59") << QByteArray("PM 12:59");
        QTest::newRow("1300") << 1300 << QByteArray("13:00") << QByteArray("PM  1:00");
        QTest::newRow("1330") << 1330 << QByteArray("13:30") << QByteArray("PM  1:30");
        QTest::newRow("1345") << 1345 << QByteArray("13:45") << QByteArray("PM  1:45");
        QTest::newRow("2359") << 2359 << QByteArray("23:59") << QByteArray("PM 11:59");
        // A number too wide for the field makes the text longer and loses no digits. The 12-hour
        // form still takes off 1200, so 12345 becomes 11145 and reads 111:45.
        QTest::newRow("five digits grow") << 12345 << QByteArray("123:45") << QByteArray("PM 111:45");
    }

    void timeText()
    {
        QFETCH(int32_t, time);
        QFETCH(QByteArray, clock24);
        QFETCH(QByteArray, clock12);
        QCOMPARE(Bytes(FormatTimeText(time, ClockFormat::TwentyFourHour)), clock24);
        QCOMPARE(Bytes(FormatTimeText(time, ClockFormat::AmPm)), clock12);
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
        QCOMPARE(Bytes(FormatDateText(date, DateOrder::MonthDayYear)), monthFirst);
        QCOMPARE(Bytes(FormatDateText(date, DateOrder::DayMonthYear)), dayFirst);
    }

    void valueText_data()
    {
        QTest::addColumn<uint32_t>("value");
        QTest::addColumn<QByteArray>("mgdl");
        QTest::addColumn<QByteArray>("mmoll");
        // The u suffix is needed because the column was declared as uint32_t, and Qt Test stops on
        // a row value of another type.
        QTest::newRow("0") << 0u << QByteArray("  0.0") << QByteArray("  .0");
        QTest::newRow("5") << 5u << QByteArray("  5.0") << QByteArray("  .5");
        QTest::newRow("55") << 55u << QByteArray(" 55.0") << QByteArray(" 5.5");
        QTest::newRow("85") << 85u << QByteArray(" 85.0") << QByteArray(" 8.5");
        QTest::newRow("123") << 123u << QByteArray("123.0") << QByteArray("12.3");
        QTest::newRow("333") << 333u << QByteArray("333.0") << QByteArray("33.3");
        QTest::newRow("600") << 600u << QByteArray("600.0") << QByteArray("60.0");
        QTest::newRow("999") << 999u << QByteArray("999.0") << QByteArray("99.9");
        QTest::newRow("1000 grows") << 1000u << QByteArray("1000.0") << QByteArray("100.0");
        // This value does not fit in a signed 32-bit integer, so a writer that went through
        // int32_t would print a negative number.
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
        // The cast value 7 must take the mmol/L form, so mg/dL has to be asked for by its own
        // value and is not the fallback.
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
        // YearPart gives the bare number, so year zero is a single "0", while the full date text
        // pads it to "0000". Day and month keep two digits.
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
        // Below 0100 the hour part is two blanks, unlike the full 24-hour text, which shows a 0
        // there. The minutes keep their leading zero.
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

    // The writers build the texts without printf; over every time of the
    // day, the values of the meter's range and damaged numbers of every
    // size, they give what the printf formats give.
    void writersMatchPrintf()
    {
        // Kept as 64-bit numbers so that each can be cast to both a signed and an unsigned 32-bit
        // value in the loop below.
        std::vector<int64_t> numbers;
        // This range takes in the times from 0 to 2359, numbers of up to five digits, and negative
        // ones.
        for (int64_t n = -2500; n <= 13000; ++n)
            numbers.push_back(n);
        for (int64_t n : {19800101LL, 20000315LL, 20791231LL, 99999999LL, 100000000LL, 123456789LL,
                          -1234567LL, -12345678LL, 2147483647LL, -2147483648LL})
            numbers.push_back(n);
        // Adds the numbers made of nines, from 9 up to 999999999, and their negatives. These are
        // the last before one more digit is needed, where a wrong digit count would show.
        for (int64_t scale = 10; scale < 10000000000LL; scale *= 10) {
            numbers.push_back(scale - 1);
            numbers.push_back(-scale + 1);
        }
        for (int64_t n : numbers) {
            const auto number = int32_t(n);
            // A negative number wraps to a large unsigned one, for example -1 to 4294967295, so
            // the value writers are also tried near the top of their range.
            const auto value = uint32_t(n);
            QCOMPARE(Bytes(FormatTimeText(number, ClockFormat::TwentyFourHour)), ReferenceTime24(number));
            QCOMPARE(Bytes(FormatTimeText(number, ClockFormat::AmPm)), ReferenceTime12(number));
            QCOMPARE(Bytes(FormatDateText(number, DateOrder::MonthDayYear)), ReferenceDate(number, true));
            QCOMPARE(Bytes(FormatDateText(number, DateOrder::DayMonthYear)), ReferenceDate(number, false));
            // The division cuts toward zero, so -1234567 has the year -123 and YearPart must
            // agree.
            QCOMPARE(Bytes(YearPart(number)), Printf("%lld", number / 10000));
            QCOMPARE(Bytes(FormatValueText(value, GlucoseUnit::MgdL)), ReferenceValue(value, true));
            QCOMPARE(Bytes(FormatValueText(value, GlucoseUnit::MmolL)), ReferenceValue(value, false));
            char text[TextFormRoom];
            // WriteDecimal returns the place after the last character it wrote. The length is
            // taken from that pointer, so the check does not depend on a closing zero byte.
            QCOMPARE(QByteArray(text, WriteDecimal(text, number, 4) - text), Printf("%4lld", number));
            QCOMPARE(QByteArray(text, WriteDecimal(text, number, 8, '0') - text), Printf("%08lld", number));
            // Passes the unsigned value, so that a number above the signed maximum is written as a
            // positive one.
            QCOMPARE(QByteArray(text, WriteDecimal(text, value, 3) - text), Printf("%3llu", value));
        }
    }

    // Damaged fields must still give text without reading outside it.
    void damagedFieldsStayInBounds_data()
    {
        QTest::addColumn<int32_t>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("-5") << -5;
        QTest::newRow("-20000315") << -20000315;
        // This number has no positive counterpart in 32 bits, so a writer that simply negates its
        // argument would overflow on it.
        QTest::newRow("most negative") << std::numeric_limits<int32_t>::min();
        QTest::newRow("largest") << std::numeric_limits<int32_t>::max();
    }

    void damagedFieldsStayInBounds()
    {
        QFETCH(int32_t, number);
        // The limits are the shortest regular forms: eight digits and two dashes make 10, four
        // digits and a colon make 5, and "AM " in front makes 8. A minus sign or more digits may
        // lengthen the text.
        QVERIFY(FormatDateText(number, DateOrder::MonthDayYear).size() >= 10);
        QVERIFY(FormatDateText(number, DateOrder::DayMonthYear).size() >= 10);
        QVERIFY(FormatTimeText(number, ClockFormat::TwentyFourHour).size() >= 5);
        QVERIFY(FormatTimeText(number, ClockFormat::AmPm).size() >= 8);
        // Day, month and minute are exactly two characters whatever the number is. Hour and year
        // take up the remaining digits, so only a least length is checked for them.
        QCOMPARE(DayPart(number).size(), size_t(2));
        QCOMPARE(MonthPart(number).size(), size_t(2));
        QVERIFY(!YearPart(number).empty());
        QCOMPARE(MinutePart(number).size(), size_t(2));
        QVERIFY(HourPart(number).size() >= 2);
    }
};

QTEST_APPLESS_MAIN(TestTextForms)
#include "test_text_forms.moc"
