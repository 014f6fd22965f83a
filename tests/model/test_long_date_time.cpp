/*
 * Checks the long English date and time text, in 12-hour and 24-hour form, against a fixed "now"
 * so that the expected strings never change. The table covers ordinary moments, zeros that stand
 * for the present, and values past the end of a month, hour or year. Two further tests show that
 * the process locale has no influence and that the computer's clock steps in when no time is
 * passed.
 */
#include <QtTest>

#include <clocale>
#include <cstdint>
#include <ctime>
#include <locale>
#include <string>

#include "model/LongDateTime.h"

namespace {

// Tuesday, 22 December 2026, 01:05:09 local time.
std::tm FixedNow()
{
    // The braces set every field to zero, including the daylight saving flag.
    std::tm now{};
    // std::tm counts years from 1900 and months from 0, so 11 is December.
    now.tm_year = 2026 - 1900;
    now.tm_mon = 11;
    now.tm_mday = 22;
    now.tm_hour = 1;
    now.tm_min = 5;
    now.tm_sec = 9;
    now.tm_wday = 0; // deliberately wrong: the weekday comes from the date
    return now;
}

QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// A locale that would show itself in any stream or locale-aware formatting.
class OddNumbers : public std::numpunct<char> {
protected:
    // These overrides would turn up in any number written through a stream that uses the global
    // locale.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '#'; }
    // The string holds the byte 1, not the digit: groups of one digit. A year of 2000 written
    // under this locale would come out as 2#0#0#0.
    std::string do_grouping() const override { return "\1"; }
    std::string do_truename() const override { return "ja"; }
};

} // namespace

class TestLongDateTime : public QObject {
    Q_OBJECT

private slots:
    void format_data()
    {
        // Both are decimal digits packed into a number: 20000315 is 15 March 2000, and 1135 is
        // 11:35.
        QTest::addColumn<int32_t>("date");
        QTest::addColumn<int32_t>("time");
        QTest::addColumn<QByteArray>("clock12");
        QTest::addColumn<QByteArray>("clock24");
        QTest::newRow("morning") << 20000315 << 1135 << QByteArray("Wednesday, March 15, 2000, 11:35 AM")
                                 << QByteArray("Wednesday, March 15, 2000, 11:35");
        // The number 5 is 00:05. The 12-hour form shows hour 0 as 12 AM, and the 24-hour form
        // keeps 00.
        QTest::newRow("just after midnight") << 20000315 << 5 << QByteArray("Wednesday, March 15, 2000, 12:05 AM")
                                             << QByteArray("Wednesday, March 15, 2000, 00:05");
        // Noon is the other special case: 12 stays 12 but takes PM.
        QTest::newRow("noon") << 20000315 << 1200 << QByteArray("Wednesday, March 15, 2000, 12:00 PM")
                              << QByteArray("Wednesday, March 15, 2000, 12:00");
        QTest::newRow("afternoon") << 20000315 << 1305 << QByteArray("Wednesday, March 15, 2000, 01:05 PM")
                                   << QByteArray("Wednesday, March 15, 2000, 13:05");
        QTest::newRow("last minute") << 19991231 << 2359 << QByteArray("Friday, December 31, 1999, 11:59 PM")
                                     << QByteArray("Friday, December 31, 1999, 23:59");
        QTest::newRow("leap day") << 20000229 << 900 << QByteArray("Tuesday, February 29, 2000, 09:00 AM")
                                  << QByteArray("Tuesday, February 29, 2000, 09:00");
        QTest::newRow("first meter year") << 19800101 << 100 << QByteArray("Tuesday, January 01, 1980, 01:00 AM")
                                          << QByteArray("Tuesday, January 01, 1980, 01:00");
        QTest::newRow("last meter year") << 20791231 << 1800 << QByteArray("Sunday, December 31, 2079, 06:00 PM")
                                         << QByteArray("Sunday, December 31, 2079, 18:00");
        // A zero in either value replaces the whole moment, not just the missing half: the given
        // date of 2000 is dropped together with the time.
        QTest::newRow("time 0 shows now") << 20000315 << 0 << QByteArray("Tuesday, December 22, 2026, 01:05 AM")
                                          << QByteArray("Tuesday, December 22, 2026, 01:05");
        QTest::newRow("date 0 shows now") << 0 << 1135 << QByteArray("Tuesday, December 22, 2026, 01:05 AM")
                                          << QByteArray("Tuesday, December 22, 2026, 01:05");
        QTest::newRow("both 0 show now") << 0 << 0 << QByteArray("Tuesday, December 22, 2026, 01:05 AM")
                                         << QByteArray("Tuesday, December 22, 2026, 01:05");
        // February 2000 has 29 days, so day 30 is one too many and becomes 1 March. The weekday is
        // that of the resulting date.
        QTest::newRow("day 30 of February carries") << 20000230 << 1135
                                                    << QByteArray("Wednesday, March 01, 2000, 11:35 AM")
                                                    << QByteArray("Wednesday, March 01, 2000, 11:35");
        // Minute 60 makes 24:00, which carries through day and month into the next year.
        QTest::newRow("minute 60 carries") << 20001231 << 2360 << QByteArray("Monday, January 01, 2001, 12:00 AM")
                                           << QByteArray("Monday, January 01, 2001, 00:00");
        // Month 13 of 1999 is January 2000; the day stays the same.
        QTest::newRow("month 13 carries") << 19991315 << 1135 << QByteArray("Saturday, January 15, 2000, 11:35 AM")
                                          << QByteArray("Saturday, January 15, 2000, 11:35");
    }

    void format()
    {
        QFETCH(int32_t, date);
        QFETCH(int32_t, time);
        QFETCH(QByteArray, clock12);
        QFETCH(QByteArray, clock24);
        // Each row is formatted twice from the same input, so the two forms cannot drift apart
        // unnoticed.
        QCOMPARE(Bytes(FormatLongDateTime(date, time, ClockFormat::AmPm, FixedNow())), clock12);
        QCOMPARE(Bytes(FormatLongDateTime(date, time, ClockFormat::TwentyFourHour, FixedNow())), clock24);
    }

    // The names stay English and the numbers plain whatever locale the
    // process runs in.
    void localeIsNotConsulted()
    {
        // The name is copied at once, because a later setlocale call may overwrite the buffer that
        // the pointer refers to.
        const std::string cLocale = std::setlocale(LC_ALL, nullptr);
        // A default-constructed locale is a copy of the current global one, kept here for
        // restoring.
        const std::locale streamLocale;
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", "ru_RU.UTF-8"}) {
            // setlocale returns null for a locale that is not installed, so the first available
            // one is used. If there is none, the stream locale below still puts the formatting to
            // the test.
            if (std::setlocale(LC_ALL, name)) {
                qInfo("running under %s", name);
                break;
            }
        }
        // The locale takes over the facet and deletes it with its last copy, so the new needs no
        // delete.
        std::locale::global(std::locale(std::locale::classic(), new OddNumbers));

        const QByteArray withNow = Bytes(FormatLongDateTime(0, 0, ClockFormat::AmPm, FixedNow()));
        const QByteArray withDate = Bytes(FormatLongDateTime(20000315, 1135, ClockFormat::TwentyFourHour, FixedNow()));

        // The stream locale goes back first, because setting a named global locale also calls
        // setlocale; the C locale saved above therefore has to be restored last.
        std::locale::global(streamLocale);
        std::setlocale(LC_ALL, cLocale.c_str());
        // The comparisons wait until both locales are restored: a failing QCOMPARE returns at once
        // and would leave the odd locale to the following tests.
        QCOMPARE(withNow, QByteArray("Tuesday, December 22, 2026, 01:05 AM"));
        QCOMPARE(withDate, QByteArray("Wednesday, March 15, 2000, 11:35"));
    }

    // Without an injected clock the computer's clock fills in.
    void systemClockGivesTheSameShape()
    {
        // The present moment is unknown, so only the form can be checked. The weekday names are
        // split before their common ending, as in "Wednes" and "day".
        const QRegularExpression shape(
            "^(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, (January|February|March|April|May|June|July"
            "|August|September|October|November|December) \\d\\d, \\d{4}, \\d\\d:\\d\\d (AM|PM)$");
        const QString text = QString::fromStdString(FormatLongDateTime(0, 0, ClockFormat::AmPm));
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        // With both values given the clock plays no part, so the exact text can be expected even
        // here.
        QCOMPARE(Bytes(FormatLongDateTime(20000315, 1135, ClockFormat::AmPm)),
                 QByteArray("Wednesday, March 15, 2000, 11:35 AM"));
    }
};

// The formatter works on plain values, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestLongDateTime)
#include "test_long_date_time.moc"
