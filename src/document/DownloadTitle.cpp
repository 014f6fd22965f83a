/*
 * Joins serial number, date and time into one bracketed title.
 */
#include "document/DownloadTitle.h"

#include "model/TextForms.h"

QString ComposeDownloadTitle(const QString& serialNumber, int32_t meterDate, DateOrder dateOrder,
                             int32_t meterTime, ClockFormat clock)
{
    QString title = "(" + serialNumber + ")[" + QString::fromStdString(FormatDateText(meterDate, dateOrder)) +
                    "][" + QString::fromStdString(FormatTimeText(meterTime, clock)) + "]";
    // Both replacements cover the whole title, so blanks and colons in the serial number change
    // too.
    title.replace(' ', '_');
    title.replace(':', '+');
    return title;
}
