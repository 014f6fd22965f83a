#include "views/ReadingColumns.h"

#include <array>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "framework/Text.h"
#include "model/EventNames.h"
#include "model/MeterLanguages.h"
#include "model/TextForms.h"

namespace {
constexpr std::array<ReadingColumnLayout, ReadingColumnCount> Layouts = {{
    {Qt::AlignLeft, 8},
    {Qt::AlignHCenter, 5},
    {Qt::AlignRight, 6},
    {Qt::AlignRight, 6},
    {Qt::AlignRight, 5},
    {Qt::AlignRight, 10},
    {Qt::AlignRight, 8},
    {Qt::AlignLeft, 20},
}};

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

int32_t Month(int32_t date)
{
    return date / 100 % 100;
}

int32_t Day(int32_t date)
{
    return date % 100;
}
} // namespace

ReadingColumnLayout ReadingColumnLayoutOf(int column)
{
    return Layouts.at(size_t(column));
}

QString ReadingColumnTitle(const CKvrDoc& document, int column)
{
    const bool monthFirst = document.GetShownDateOrder() == 1;
    switch (column) {
    case 1: return Text(TextId::ColumnDayOfWeek);
    case 2: return Text(monthFirst ? TextId::ColumnMonth : TextId::ColumnDay);
    case 3: return Text(monthFirst ? TextId::ColumnDay : TextId::ColumnMonth);
    case 4: return Text(TextId::ColumnYear);
    case 5: return Text(document.GetShownClockFormat() == 1 ? TextId::ColumnAmPm : TextId::Column24Hour);
    case 6: return Text(document.GetShownUnit() == 1 ? TextId::UnitMgdl : TextId::UnitMmol);
    case 7: return Text(TextId::ColumnEvent);
    default: return QString();
    }
}

QString ReadingCellText(const CKvrDoc& document, int column, ReadingIndex r)
{
    const bool monthFirst = document.GetShownDateOrder() == 1;
    switch (column) {
    case 0: return QString::number(r + 1);
    case 1: return FromUtf8(DayName(document.GetMeterLanguage(), document.GetDayOfWeek(r)));
    case 2: return FromUtf8(monthFirst ? MonthPart(document.GetDate(r)) : DayPart(document.GetDate(r)));
    case 3: return FromUtf8(monthFirst ? DayPart(document.GetDate(r)) : MonthPart(document.GetDate(r)));
    case 4: return FromUtf8(YearPart(document.GetDate(r)));
    case 5: return FromUtf8(FormatTimeText(document.GetTime(r), document.GetShownClockFormat()));
    case 6:
        return FromUtf8(FormatValueText(document.GetShownValue(r),
                                        document.GetShownUnit() == 1 ? GlucoseUnit::MgdL : GlucoseUnit::MmolL));
    case 7:
        return FromUtf8(PrintfText("  [%u]  %s", unsigned(document.GetEvent(r)),
                                   EventName(document.GetEvent(r)).c_str()));
    default: return QString();
    }
}

int64_t ReadingSortKey(const CKvrDoc& document, int column, ReadingIndex r)
{
    const bool monthFirst = document.GetShownDateOrder() == 1;
    switch (column) {
    case 1: return document.GetDayOfWeek(r);
    case 2: return monthFirst ? Month(document.GetDate(r)) : Day(document.GetDate(r));
    case 3: return monthFirst ? Day(document.GetDate(r)) : Month(document.GetDate(r));
    case 4: return document.GetDate(r) / 10000;
    case 5: return document.GetTime(r);
    case 6: return document.GetValue(r);
    case 7: return document.GetEvent(r);
    default: return r;
    }
}
