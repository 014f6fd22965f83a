#include "dialogs/DownloadLogTexts.h"

#include <limits>

#include "model/TextForms.h"

QString DownloadLogText(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    // The number is the text's leading digits (after blanks and a sign), as
    // the C library reads a long; no digits read as 0.
    int i = 0;
    while (i < stored.size() && stored[i].isSpace())
        ++i;
    bool negative = false;
    if (i < stored.size() && (stored[i] == u'-' || stored[i] == u'+'))
        negative = stored[i++] == u'-';
    qint64 number = 0;
    for (; i < stored.size() && stored[i] >= u'0' && stored[i] <= u'9'; ++i) {
        number = number * 10 + (stored[i].unicode() - u'0');
        // Beyond a 32-bit number it is no date: show the entry as it is.
        if (number > std::numeric_limits<int32_t>::max())
            return stored;
    }
    return QString::fromStdString(FormatDateText(int32_t(negative ? -number : number), DateOrder::MonthDayYear));
}

std::array<QString, ProfileKey::DownloadLogSize> DownloadLogTexts(const ProfileStore& store)
{
    std::array<QString, ProfileKey::DownloadLogSize> texts = ReadDownloadLog(store);
    for (QString& text : texts)
        text = DownloadLogText(text);
    return texts;
}
