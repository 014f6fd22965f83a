#include "document/DownloadTitle.h"

#include "model/TextForms.h"

QString ComposeDownloadTitle(const QString& serialNumber, int32_t meterDate, int32_t dateOrder,
                             int32_t meterTime, int32_t clockFormat)
{
    QString title = "(" + serialNumber + ")[" + QString::fromStdString(FormatDateText(meterDate, dateOrder)) +
                    "][" + QString::fromStdString(FormatTimeText(meterTime, clockFormat)) + "]";
    title.replace(' ', '_');
    title.replace(':', '+');
    return title;
}
