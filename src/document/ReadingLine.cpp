#include "document/ReadingLine.h"

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

QString FormatReadingLine(const CKvrDoc& document, ReadingIndex r)
{
    const int32_t date = document.GetDate(r);
    const int clock = document.GetShownClockFormat();
    const bool mgdl = document.GetShownUnit() == 1;

    std::string line = PrintfText("%3.u      ", unsigned(r + 1));
    line += DayName(document.GetMeterLanguage(), document.GetDayOfWeek(r)) + "   ";
    if (document.GetShownDateOrder() == 1)
        line += MonthPart(date) + "-" + DayPart(date) + "-" + YearPart(date) + "   ";
    else
        line += DayPart(date) + "-" + MonthPart(date) + "-" + YearPart(date) + "   ";
    // A 24-hour time is three characters shorter; the blanks keep the value
    // column in its place.
    line += FormatTimeText(document.GetTime(r), clock) + (clock == 1 ? "   " : "      ");
    std::string value = FormatValueText(document.GetShownValue(r), mgdl ? GlucoseUnit::MgdL : GlucoseUnit::MmolL);
    if (!mgdl)
        value += "  ";
    line += PrintfText("%s     %2u )  %s", value.c_str(), unsigned(document.GetEvent(r)),
                       EventName(document.GetEvent(r)).c_str());
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}
