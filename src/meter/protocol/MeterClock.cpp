/*
 * Converts between the computer's clock, the dialog's 12-hour values and the meter's command text,
 * and lays out a clock reply for display. ClockDialogOpening fills the values, ClockDateRefusal
 * tests them and SetClockCommand formats them. SetClockCommand does not test the date again, so
 * the refusal has to be asked for first. Nothing here keeps state or sends anything.
 */
#include "meter/protocol/MeterClock.h"

#include <QLocale>

#include "document/PrintfText.h"
#include "framework/Text.h"
#include "framework/Windows1252.h"

int MeterFullYear(int twoDigitYear)
{
    return twoDigitYear > 79 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

bool IsMeterClockDate(const QDate& date)
{
    // These bounds match MeterFullYear, where 80 gives 1980 and 79 gives 2079, so two digits
    // always name one year.
    return date.isValid() && date.year() >= 1980 && date.year() <= 2079;
}

QString ClockDateRefusal(const ClockDialogValues& values)
{
    const int year = MeterFullYear(values.year);
    if (IsMeterClockDate(QDate(year, values.month, values.day)))
        return QString();
    // The first exists in every real month, so this test separates a bad day from a bad month. For
    // 30 February of year 24 the text gets February 2024, 30 and 29.
    const QDate month(year, values.month, 1);
    if (!IsMeterClockDate(month))
        return QString(); // no such month: the spins never give one
    return Text(TextId::SetClockNoSuchDay)
        .arg(QLocale::c().toString(month, QStringLiteral("MMMM yyyy")))
        .arg(values.day)
        .arg(month.daysInMonth());
}

ClockDialogValues ClockDialogOpening(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    ClockDialogValues values;
    values.month = date.month();
    values.day = date.day();
    values.year = date.year() >= 2000 ? date.year() - 2000 : date.year() - 1900;
    const int hour = time.hour();
    // Hour 0 shows as 12 with pm false, 12 stays 12 with pm true, and 15 becomes 3.
    values.hour = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
    values.minute = time.minute();
    values.second = time.second();
    values.pm = hour >= 12;
    return values;
}

QByteArray SetClockCommand(const ClockDialogValues& values)
{
    int hour = values.hour;
    // Undoes the dialog's 12-hour form: 3 PM gives 15, 12 PM stays 12 and 12 AM gives 0.
    if (values.pm && hour != 12)
        hour += 12;
    else if (!values.pm && hour == 12)
        hour = 0;
    const std::string date = PrintfText("%d/%d/%d", values.month, values.day, values.year);
    const std::string time = PrintfText("%d:%d:%d", hour, values.minute, values.second);
    return QByteArray::fromStdString(PrintfText("DMT%s %s\r", date.c_str(), time.c_str()));
}

QByteArray MatchComputerClockCommand(const QDateTime& now)
{
    return "DMT" + QLocale::c().toString(now, QStringLiteral("MM/dd/yy HH:mm:ss")).toLatin1() + '\r';
}

QString ClockResultText(const QByteArray& reply, const QDateTime& snapshot)
{
    const QLocale c = QLocale::c();
    const QByteArray format = Text(TextId::MeterAndComputerClock).toLatin1();
    // The fields sit at fixed offsets; the time's 11 characters from 20 end exactly at
    // ClockReplyLength, 31.
    const QByteArray day = reply.mid(3, 3);
    const QByteArray date = reply.mid(9, 8);
    const QByteArray time = reply.mid(20, 11);
    const QByteArray computerDate = c.toString(snapshot, QStringLiteral("dddd, MMMM dd, yyyy")).toLatin1();
    const QByteArray computerTime = c.toString(snapshot, QStringLiteral("HH:mm:ss")).toLatin1();
    return FromWindows1252(QByteArray::fromStdString(
        PrintfText(format.constData(), day.constData(), date.constData(), time.constData(),
                   computerDate.constData(), computerTime.constData())));
}
