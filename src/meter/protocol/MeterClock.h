#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The meter's clock: what the Set Clock dialog shows and sends, the command
// that matches the computer's clock, and the box that shows both clocks.

// Asks for the meter's clock.
inline constexpr char ShowClockCommand[] = "DMF";
// The reply to every clock command ("DMT..." and "DMF") is read by this length.
inline constexpr qsizetype ClockReplyLength = 31;

// The Set Clock dialog's values: a two-digit year and the 12-hour clock.
struct ClockDialogValues {
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31; the dialog refuses a day its month has not
    int year = 0;   // 0 to 99
    int hour = 12;  // 1 to 12
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59
    bool pm = false;
    friend bool operator==(const ClockDialogValues&, const ClockDialogValues&) = default;
};

// The year a two-digit year of the meter stands for: 1980 to 2079, as the
// download reads the meter's dates.
int MeterFullYear(int twoDigitYear);
// Whether the meter can be set to `date`: a real day from 1980 to 2079.
bool IsMeterClockDate(const QDate& date);
// Why the meter cannot be set to the dialog's values (the month has no such
// day, such as 31 February); empty when it can.
QString ClockDateRefusal(const ClockDialogValues& values);

// What the dialog opens with for the computer's clock `now`.
ClockDialogValues ClockDialogOpening(const QDateTime& now);
// "DMT%d/%d/%d %d:%d:%d\r" with the hour on the 24-hour clock, no leading zeros.
QByteArray SetClockCommand(const ClockDialogValues& values);
// "DMT" + `now` as "%m/%d/%y %H:%M:%S" + carriage return.
QByteArray MatchComputerClockCommand(const QDateTime& now);
// The meter's day, date and time as the reply has them beside the computer's
// clock `snapshot` (string 61461).
QString ClockResultText(const QByteArray& reply, const QDateTime& snapshot);

// Asks the user for the meter's new clock (the Set Clock dialog); nothing
// when cancelled.
class ClockChooser
{
public:
    virtual ~ClockChooser() = default;
    virtual std::optional<ClockDialogValues> ChooseClock(const ClockDialogValues& opening) = 0;
};
