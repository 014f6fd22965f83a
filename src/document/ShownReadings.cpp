/*
 * Builds the snapshots that reports and exports read, so that they need not decode the document's
 * fields themselves. The application's display settings are resolved against the document's own
 * fields first, giving the shown units and formats. The header is filled from that result, and
 * each requested reading is then converted to the shown unit. The public builders differ only in
 * which reading numbers they pass on, and in what order.
 */
#include "document/ShownReadings.h"

#include "document/KvrDoc.h"
#include "settings/SettingsCache.h"

namespace {
int32_t OneOrZero(int32_t field)
{
    return field == 1 ? 1 : 0;
}

// Gives the 0 or 1 that the decoders below expect. With setting 0 a document field of 1 stays 1
// and a field of 7 becomes 0; with setting 2 the result is 0 whatever the document holds.
int32_t Shown(int32_t applicationSetting, int32_t documentField)
{
    switch (applicationSetting) {
    case 0: return OneOrZero(documentField);
    case 1: return 1;
    default: return 0;
    }
}

// rows maps a position below count to a reading number. The header comes first because its
// resolved unit is needed to convert each reading. With a count of 0 rows is never called and the
// result is the header alone.
template <typename Rows> ShownReadings Make(const CKvrDoc& document, const Rows& rows, size_t count)
{
    ShownReadings shown = MakeShownHeader(document);
    shown.Readings.reserve(count);
    for (size_t i = 0; i < count; ++i)
        shown.Readings.push_back(ShownReadingOf(document, shown.Shown.Unit, rows(i)));
    return shown;
}
} // namespace

DateOrder DateOrderOf(int32_t field)
{
    return OneOrZero(field) ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
}

ClockFormat ClockFormatOf(int32_t field)
{
    return OneOrZero(field) ? ClockFormat::AmPm : ClockFormat::TwentyFourHour;
}

GlucoseUnit GlucoseUnitOf(int32_t field)
{
    return OneOrZero(field) ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
}

ShownSettings ShownSettingsOf(const CKvrDoc& document)
{
    const SettingsCache& settings = document.GetSettings();
    ShownSettings shown;
    shown.Order = DateOrderOf(Shown(settings.GetDateOrderSetting(), document.GetDateOrder()));
    shown.Clock = ClockFormatOf(Shown(settings.GetClockFormatSetting(), document.GetClockFormat()));
    shown.Unit = GlucoseUnitOf(Shown(settings.GetUnitSetting(), document.GetDisplayUnit()));
    // The band is picked by the resolved unit, not the document's display unit, so that its limits
    // compare directly with the shown values. The unit must therefore be set before this point.
    const bool mgdl = shown.Unit == GlucoseUnit::MgdL;
    if (settings.GetTargetSourceSetting() == 1)
        shown.Target = mgdl ? settings.GetMgdlTarget() : settings.GetMmolTarget();
    else
        shown.Target = mgdl ? document.GetTargetMgdl() : document.GetTargetMmol();
    return shown;
}

ShownReading ShownReadingOf(const CKvrDoc& document, GlucoseUnit shownUnit, ReadingIndex r)
{
    ShownReading reading;
    reading.Number = r;
    reading.DayOfWeek = document.GetDayOfWeek(r);
    reading.Date = document.GetDate(r);
    reading.Time = document.GetTime(r);
    reading.Event = document.GetEvent(r);
    // Storage and shown unit may differ, so both are passed. A stored 0 comes back as the meter
    // limit with the flag set, while Stored below keeps the 0.
    const ShownValue value = ShownValueOf(document.GetValue(r), GlucoseUnitOf(document.GetStorageUnit()), shownUnit);
    reading.Value = value.Value;
    reading.OverRange = value.OverRange;
    reading.Stored = document.GetValue(r);
    return reading;
}

ReadingMark MarkOf(const ShownReading& reading, TargetRange band)
{
    // Tested before the band because Value then holds only the meter limit: with a band reaching
    // up to 600 mg/dL, the comparisons below would call it Target.
    if (reading.OverRange)
        return ReadingMark::High;
    if (reading.Value < band.Low)
        return ReadingMark::Low;
    if (reading.Value > band.High)
        return ReadingMark::High;
    return ReadingMark::Target;
}

ShownReadings MakeShownHeader(const CKvrDoc& document)
{
    ShownReadings shown;
    shown.Shown = ShownSettingsOf(document);
    shown.StorageUnit = GlucoseUnitOf(document.GetStorageUnit());
    shown.MeterLanguage = document.GetMeterLanguage();
    shown.ExtendedEvents = document.GetExtendedEvents() == 1;
    shown.FirstName = document.GetFirstName();
    shown.LastName = document.GetLastName();
    shown.Comments = document.GetComments();
    shown.SerialNumber = document.GetSerialNumber();
    shown.MeterDate = document.GetMeterDate();
    shown.MeterTime = document.GetMeterTime();
    shown.ComputerDate = document.GetComputerDate();
    shown.ComputerTime = document.GetComputerTime();
    shown.ReadingCount = document.GetReadingCount();
    shown.HighCount = document.GetHighCount();
    shown.SuspectCount = document.GetSuspectCount();
    shown.CheckStripCount = document.GetCheckStripCount();
    shown.ControlCount = document.GetControlCount();
    return shown;
}

ShownReadings MakeShownReadings(const CKvrDoc& document)
{
    return Make(document, [](size_t i) { return ReadingIndex(i); }, document.GetReadingCount());
}

ShownReadings MakeShownReadingsOldestFirst(const CKvrDoc& document)
{
    const size_t count = document.GetReadingCount();
    // Reading 0 is the newest, so counting down gives the oldest first: three readings are taken
    // as 2, 1, 0. In an empty document the lambda is not called, so count - 1 cannot wrap around.
    return Make(document, [count](size_t i) { return ReadingIndex(count - 1 - i); }, count);
}

ShownReadings MakeShownReadings(const CKvrDoc& document, const std::vector<ReadingIndex>& rows)
{
    return Make(document, [&rows](size_t i) { return rows[i]; }, rows.size());
}
