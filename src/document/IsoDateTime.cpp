/*
 * Splits packed decimal dates and times into zero-padded digit groups; the string form wraps the
 * buffer form.
 */
#include "document/IsoDateTime.h"

#include "model/TextForms.h"

char* WriteIsoDateTime(char* out, int32_t date, int32_t time)
{
    out = WriteDecimal(out, date / 10000, 4, '0');
    *out++ = '-';
    // Dividing 20000315 by 100 gives 200003, whose last two digits are month 03.
    out = WriteDecimal(out, date / 100 % 100, 2, '0');
    *out++ = '-';
    out = WriteDecimal(out, date % 100, 2, '0');
    *out++ = 'T';
    out = WriteDecimal(out, time / 100, 2, '0');
    *out++ = ':';
    return WriteDecimal(out, time % 100, 2, '0');
}

std::string FormatIsoDateTime(int32_t date, int32_t time)
{
    char text[TextFormRoom];
    return std::string(text, WriteIsoDateTime(text, date, time));
}
