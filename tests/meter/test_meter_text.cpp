/*
 * Feeds short field texts to the meter's parsers and compares the numbers they return. Dates come
 * back as year, month and day in one decimal number, times as hour and minute. Unreadable numbers
 * and values, and unknown day and language names, give 0 and no error, so a caller can't tell them
 * from a real 0, Sunday or English. All tests but the event one run from data rows.
 */
#include <QTest>

#include <string>

#include "meter/protocol/MeterText.h"

// The readers of the meter's fields, on the texts the meter can send.
class TestMeterText : public QObject
{
    Q_OBJECT

private slots:
    // Leading blanks are skipped, one sign may follow, and digits are read up to the first other
    // character.
    void number_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("digits") << QByteArray("123") << 123;
        QTest::newRow("leading blanks") << QByteArray("  7") << 7;
        QTest::newRow("leading zeros") << QByteArray("007") << 7;
        QTest::newRow("sign") << QByteArray(" -12") << -12;
        QTest::newRow("plus") << QByteArray("+5") << 5;
        QTest::newRow("stops at a letter") << QByteArray("12A4") << 12;
        QTest::newRow("stops at an inner blank") << QByteArray("1 5") << 1;
        QTest::newRow("letters first") << QByteArray("HIGH") << 0;
        // The blank after the sign ends the number before any digit is read.
        QTest::newRow("sign alone") << QByteArray("- 5") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        // A number too large stops at the highest signed 32-bit value and does not wrap round.
        QTest::newRow("held within 32 bits") << QByteArray("99999999999999") << 2147483647;
    }
    void number()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QCOMPARE(MeterNumber(text.toStdString()), expected);
    }

    // An order of 1 reads the month first, 0 the day first. The result is year * 10000 + month *
    // 100 + day: 2000, 3 and 15 give 20000315. Both slashes and dots pass as separators.
    void date_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("dateOrder");
        QTest::addColumn<int>("expected");
        QTest::newRow("month first") << QByteArray("03/15/00") << 1 << 20000315;
        QTest::newRow("day first") << QByteArray("15.03.00") << 0 << 20000315;
        // Two-digit years cover 1980 to 2079, so this row and the next hold the two sides of the
        // turn.
        QTest::newRow("year 79 is 2079") << QByteArray("12/31/79") << 1 << 20791231;
        QTest::newRow("year 80 is 1980") << QByteArray("01/01/80") << 1 << 19800101;
        QTest::newRow("year 99") << QByteArray("12/31/99") << 1 << 19991231;
        QTest::newRow("month with a leading blank") << QByteArray(" 3/15/00") << 1 << 20000315;
        QTest::newRow("day with a leading blank") << QByteArray(" 5/ 3/05") << 0 << 20050305;
    }
    void date()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, dateOrder);
        QFETCH(int, expected);
        QCOMPARE(ParseMeterDate(text.toStdString(), dateOrder), expected);
    }

    // The result is hour * 100 + minute, with the seconds dropped and not rounded: 11:59:59 PM is
    // 2359.
    void time_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        // At 12 AM the hour becomes 0, leaving 5. At 12 PM it stays 12, while other PM hours gain
        // 12: 1:15 PM is 13 * 100 + 15 = 1315.
        QTest::newRow("12:05 AM is just after midnight") << QByteArray("12:05:00 AM") << 5;
        QTest::newRow("12:30 PM is noon") << QByteArray("12:30:00 PM") << 1230;
        QTest::newRow("01:15 PM") << QByteArray("01:15:00 PM") << 1315;
        QTest::newRow("11:59 PM") << QByteArray("11:59:59 PM") << 2359;
        QTest::newRow("09:05 AM") << QByteArray("09:05:00 AM") << 905;
        // Blanks in place of AM or PM mean that the hour is taken as it stands.
        QTest::newRow("24-hour clock") << QByteArray("23:59:59   ") << 2359;
        QTest::newRow("24-hour midnight") << QByteArray("00:00:00   ") << 0;
        QTest::newRow("24-hour noon stays") << QByteArray("12:10:00   ") << 1210;
    }
    void time()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QCOMPARE(ParseMeterTime(text.toStdString()), expected);
    }

    // The decimal form is returned in tenths, so 5.4 becomes 54, with a point or a comma. The
    // other form is returned as a whole number.
    void value_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decimalForm");
        // The column is unsigned, so the expected numbers need their u suffix to pass Qt Test's
        // type check.
        QTest::addColumn<uint>("expected");
        QTest::newRow("mg/dL") << QByteArray("  85") << false << 85u;
        QTest::newRow("mg/dL three digits") << QByteArray(" 600") << false << 600u;
        QTest::newRow("mmol/L one digit") << QByteArray(" 5.4") << true << 54u;
        QTest::newRow("mmol/L two digits") << QByteArray("12.3") << true << 123u;
        QTest::newRow("mmol/L with a comma") << QByteArray(" 5,4") << true << 54u;
        QTest::newRow("letters in mg/dL") << QByteArray("HIGH") << false << 0u;
        QTest::newRow("letters in mmol/L") << QByteArray("HIGH") << true << 0u;
    }
    void value()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, decimalForm);
        QFETCH(uint, expected);
        QCOMPARE(ParseMeterValue(text.toStdString(), decimalForm), expected);
    }

    // Larger numbers lose their high bits and are not held at 255: 300 becomes 44. Blanks on
    // either side do no harm.
    void eventKeepsEightBits()
    {
        QCOMPARE(ParseMeterEvent("  9"), uint8_t(9));
        QCOMPARE(ParseMeterEvent("15 "), uint8_t(15));
        QCOMPARE(ParseMeterEvent("300"), uint8_t(300 - 256));
    }

    // Days count from 0 for Sunday to 6 for Saturday, and the language index chooses the list of
    // names.
    void day_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("expected");
        QTest::newRow("English Wednesday") << QByteArray("WED") << 0 << 3;
        QTest::newRow("Dutch names end in a blank") << QByteArray("DI ") << 4 << 2;
        QTest::newRow("German Saturday") << QByteArray("SAM") << 7 << 6;
        // "MAR" is Tuesday in Spanish: the first match in week order wins.
        QTest::newRow("Spanish Tuesday") << QByteArray("MAR") << 1 << 2;
        // The digit in the symbolic name is not the result: 7 stands for Sunday, which is day 0.
        QTest::newRow("symbolic Sunday") << QByteArray("-7-") << 8 << 0;
        QTest::newRow("later languages use the English names") << QByteArray("FRI") << 12 << 5;
        QTest::newRow("unknown name is Sunday") << QByteArray("XYZ") << 0 << 0;
        // Only the given language's names are tried, so the German MIT is not found under English.
        QTest::newRow("another language's name is unknown") << QByteArray("MIT") << 0 << 0;
    }
    void day()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, language);
        QFETCH(int, expected);
        QCOMPARE(int(ParseMeterDay(text.toStdString(), language)), expected);
    }

    // These indexes match the order of the language commands: British is 18 here and 248 - 230 =
    // 18 there. An unknown name gives English here, while the settings display shows nothing for
    // one.
    void language_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("English") << QByteArray("ENGL  ") << 0;
        QTest::newRow("Portuguese") << QByteArray("PORT  ") << 5;
        QTest::newRow("Symbolic fills the field") << QByteArray("OXOOXO") << 8;
        QTest::newRow("Greek") << QByteArray("E^^/KA") << 16;
        QTest::newRow("British") << QByteArray("BRIT  ") << 18;
        QTest::newRow("unknown is English") << QByteArray("KLINGO") << 0;
    }
    void language()
    {
        QFETCH(QByteArray, field);
        QFETCH(int, expected);
        QCOMPARE(ParseMeterLanguage(field.toStdString()), expected);
    }
};

// Runs without an application object, so code tested here can't rely on an event loop.
QTEST_APPLESS_MAIN(TestMeterText)
#include "test_meter_text.moc"
