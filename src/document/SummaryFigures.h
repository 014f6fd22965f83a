#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "document/Logbook.h"
#include "document/Statistics.h"
#include "model/GlucoseUnit.h"
#include "model/TimeRange.h"

struct ShownReading;
struct ShownReadings;

// The days a summary covers, as YYYYMMDD, both ends included.
struct SummaryPeriod {
    int32_t From = 0;
    int32_t To = 0;
    friend bool operator==(const SummaryPeriod&, const SummaryPeriod&) = default;
};

inline constexpr int DefaultSummaryDays = 14;

// The 14 calendar days that end on the day of the newest reading, so that a
// download made weeks after the last test still shows the last two weeks of
// readings. {0, 0} when there are no readings.
SummaryPeriod DefaultSummaryPeriod(const ShownReadings& readings);
// The period a person asked for; an end given as 0 takes the default's end
// (only a last day: the 14 days that end on it). May be reversed; callers
// refuse that.
SummaryPeriod ChosenSummaryPeriod(const ShownReadings& readings, int32_t from, int32_t to);
// The number of calendar days of `period`; 0 when it is empty or reversed.
int SummaryDayCount(SummaryPeriod period);

// The consensus glucose bands: below 54, 54-69, 70-180, 181-250, above 250
// mg/dL; in mmol/L below 3.0, 3.0-3.8, 3.9-10.0, 10.1-13.9, above 13.9.
// GlucoseBandOf compares `reading.Value` in `unit`; an over-range reading is
// always VeryHigh. StoredGlucoseBandOf compares the stored value in the unit
// it is stored in, so that a rounded conversion never moves a reading to
// another band (251 mg/dL is very high, though it shows as 13.9 mmol/L).
enum class GlucoseBand { VeryLow, Low, InRange, High, VeryHigh };
inline constexpr int GlucoseBandCount = 5;
GlucoseBand GlucoseBandOf(const ShownReading& reading, GlucoseUnit unit);
GlucoseBand StoredGlucoseBandOf(const ShownReading& reading, GlucoseUnit storageUnit);
// The lowest shown value of the bands above VeryLow (Low, InRange, High,
// VeryHigh), in the form ShownReading::Value has (whole mg/dL or tenths).
std::array<uint32_t, GlucoseBandCount - 1> GlucoseBandStarts(GlucoseUnit unit);

// A modal-day slot shows its percentile bands only from this many readings
// on; with fewer, its readings are shown one by one.
inline constexpr uint32_t ModalSlotMinimum = 5;
inline constexpr int ModalSlotCount = 24;

struct ModalPoint {
    int32_t Time = 0; // HHMM
    double Value = 0; // in the shown unit (5.5, not 55)
    bool OverRange = false;
};

// One hour of the day, over every day of the period.
struct ModalSlot {
    uint32_t Count = 0;
    bool HasBands = false; // Count >= ModalSlotMinimum
    double P10 = 0;
    double P25 = 0;
    double Median = 0;
    double P75 = 0;
    double P90 = 0;
    std::vector<ModalPoint> Points;
};

// One of the logbook's four time ranges, or "Other".
struct TimeOfDayFigures {
    uint32_t Count = 0;
    double Mean = 0;
    double Lowest = 0;
    double Highest = 0;
    bool LowestOverRange = false;
    bool HighestOverRange = false;
};
// Breakfast, Lunch, Dinner, Bedtime and Other, as the logbook's columns.
inline constexpr int TimeOfDayCount = LogbookColumnCount;

// The estimates from the mean (GMI, estimated A1c) stand for a period only
// from this many readings, and one a day on average, on; with fewer they
// are shown greyed as too few for an estimate.
inline constexpr uint32_t EstimateMinimumReadings = 14;

struct SummaryFigures {
    SummaryPeriod Period;
    int DayCount = 0;
    GlucoseUnit Unit = GlucoseUnit::MgdL;

    uint32_t ReadingCount = 0;
    double ReadingsPerDay = 0; // over the days of the period
    int DaysWithReadings = 0;

    // Over-range readings count at the meter's limit, as everywhere else.
    StatisticsOutcome Statistics;
    double MeanMgdl = 0;
    double GlucoseManagementIndicator = 0; // percent
    double EstimatedA1c = 0;               // percent
    bool EnoughForEstimates = false;       // see EstimateMinimumReadings
    // Over-range readings count at the meter's limit, below their true
    // value: the mean, its deviation and their ratio are then lower bounds.
    bool FiguresAtLeast = false;

    std::array<uint32_t, GlucoseBandCount> BandCounts{};
    std::array<double, GlucoseBandCount> BandPercents{};
    uint32_t BelowSeventyCount = 0;   // level 1 and level 2 hypoglycaemia
    uint32_t BelowFiftyFourCount = 0; // level 2

    std::array<ModalSlot, ModalSlotCount> ModalDay;
    LogbookRanges Ranges{};
    std::array<TimeOfDayFigures, TimeOfDayCount> TimesOfDay;

    uint32_t OverRangeCount = 0; // in the period
    // The meter marks suspect results in the download only, not per reading:
    // this is the count of the whole document.
    uint32_t SuspectCount = 0;
};

// The percentile `fraction` (0 to 1) of ascending `sorted`, between the two
// nearest ranks; 0 for no values.
double Percentile(const std::vector<double>& sorted, double fraction);

// The figures of the readings of `readings` whose day lies in `period`.
SummaryFigures ComputeSummaryFigures(const ShownReadings& readings, SummaryPeriod period, const LogbookRanges& ranges);
