#pragma once
#include <cstdint>
#include <vector>

#include <QString>

#include "document/ReadingSelection.h"
#include "model/DisplayFormats.h"
#include "model/GlucoseUnit.h"
#include "model/TargetRange.h"

class CKvrDoc;

// How a document is shown: its own date order, clock, unit and target band
// unless the application's display settings force one.
struct ShownSettings {
    DateOrder Order = DateOrder::DayMonthYear;
    ClockFormat Clock = ClockFormat::TwentyFourHour;
    GlucoseUnit Unit = GlucoseUnit::MmolL;
    TargetRange Target; // the band of Unit
    friend bool operator==(const ShownSettings&, const ShownSettings&) = default;
};

// The settings and the profile keep 0/1 numbers; these are their meanings.
// A stored field: 1 is month first / A.M.-P.M. / mg/dL, anything else the
// other. An application display setting: 0 takes the document's field, 1
// forces the 1 meaning, 2 (or any other number) the 0 meaning. The target
// setting: 1 takes the application's band, anything else the document's.
DateOrder DateOrderOf(int32_t field);
ClockFormat ClockFormatOf(int32_t field);
GlucoseUnit GlucoseUnitOf(int32_t field);
ShownSettings ShownSettingsOf(const CKvrDoc& document);

// One reading as it is shown.
//
// A reading the meter reported over its range is stored as 0 (letters in
// its value field; no real reading is 0). Wherever a value is computed,
// compared or plotted it takes the meter's upper limit in the shown unit,
// and it stands above every band; wherever a value is written for a person
// it reads "HIGH". Files and the comma-delimited export keep the stored 0.
struct ShownReading {
    ReadingIndex Number = 0; // the reading's own number, 0 the newest
    int32_t Date = 0;
    int32_t Time = 0;
    uint32_t Value = 0;      // in the shown unit; MeterLimit() when OverRange
    uint8_t DayOfWeek = 0;
    uint8_t Event = 0;
    bool OverRange = false;
    uint32_t Stored = 0; // as the file holds it, in ShownReadings::StorageUnit
    friend bool operator==(const ShownReading&, const ShownReading&) = default;
};

// The meter's upper limit, 600 mg/dL or 33.3 mmol/L (in tenths).
inline uint32_t MeterLimit(GlucoseUnit unit)
{
    return unit == GlucoseUnit::MgdL ? 600 : 333;
}

// A stored value in the shown unit, with the over-range rule applied.
struct ShownValue {
    uint32_t Value = 0;
    bool OverRange = false;
};

inline ShownValue ShownValueOf(uint32_t stored, GlucoseUnit storageUnit, GlucoseUnit shownUnit)
{
    // Over-range readings hold 0 in the file.
    if (stored == 0)
        return {MeterLimit(shownUnit), true};
    return {ConvertGlucose(stored, storageUnit, shownUnit), false};
}

ShownReading ShownReadingOf(const CKvrDoc& document, GlucoseUnit shownUnit, ReadingIndex r);

// Where a reading lies against a band; a value on a boundary is inside, an
// over-range reading above every band.
enum class ReadingMark { Low, Target, High };
ReadingMark MarkOf(const ShownReading& reading, TargetRange band);

// The snapshot every report, export and chart is made from: the document's
// facts and texts, the shown settings decoded once, and the readings in the
// order the caller chose (all of them, the list's rows or its selection),
// each with its value in the shown unit.
struct ShownReadings {
    ShownSettings Shown;
    GlucoseUnit StorageUnit = GlucoseUnit::MmolL;
    int32_t MeterLanguage = 0; // selects the day names
    bool ExtendedEvents = false;

    QString FirstName;
    QString LastName;
    QString Comments;
    QString SerialNumber;
    int32_t MeterDate = 0;
    int32_t MeterTime = 0;
    int32_t ComputerDate = 0;
    int32_t ComputerTime = 0;

    // Of the whole document, whichever readings are taken below.
    uint32_t ReadingCount = 0;
    uint32_t HighCount = 0;
    uint32_t SuspectCount = 0;
    uint32_t CheckStripCount = 0;
    uint32_t ControlCount = 0;

    std::vector<ShownReading> Readings;
};

// Every reading, in document order (the newest first).
ShownReadings MakeShownReadings(const CKvrDoc& document);
// Every reading, the last of the document (the oldest) first.
ShownReadings MakeShownReadingsOldestFirst(const CKvrDoc& document);
// The readings of `rows`, in that order.
ShownReadings MakeShownReadings(const CKvrDoc& document, const std::vector<ReadingIndex>& rows);
// The document's facts and settings alone, with no readings.
ShownReadings MakeShownHeader(const CKvrDoc& document);
