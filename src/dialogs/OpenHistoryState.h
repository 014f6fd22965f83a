#pragma once
#include <cstdint>
#include <vector>

#include <QString>

#include "history/HistoryStore.h"
#include "resources/StringTable.h"

// What "Open History..." asks, apart from its widgets: one meter of the
// history, and either all its readings or the days from one date to
// another (both included). Dates are YYYYMMDD.
class OpenHistoryState
{
public:
    // `today` stands in for the days of a meter without readings.
    OpenHistoryState(std::vector<HistoryMeter> meters, int32_t today);

    const std::vector<HistoryMeter>& Meters() const { return m_meters; }
    // The meter downloaded last is chosen first: the one most often wanted.
    int Chosen() const { return m_chosen; }
    // Another meter: the days become its first and last reading's.
    void Choose(int index);
    QString SerialNumber() const;

    bool AllReadings() const { return m_all; }
    void SetAllReadings(bool all) { m_all = all; }
    int32_t From() const { return m_from; }
    int32_t To() const { return m_to; }
    void SetFrom(int32_t date) { m_from = date; }
    void SetTo(int32_t date) { m_to = date; }

    // The text id of why OK is refused (the first day after the last); None when it may close.
    TextId Refusal() const;
    // All readings leave both ends open.
    HistoryPeriod Period() const;

    // "KV0000001 (Ada Lovelace): 488 readings, 2026-01-01 to 2026-12-31"
    static QString MeterText(const HistoryMeter& meter);

private:
    std::vector<HistoryMeter> m_meters;
    int32_t m_today;
    int m_chosen = -1;
    bool m_all = true;
    int32_t m_from = 0;
    int32_t m_to = 0;
};

// A YYYYMMDD date as the history's titles write it: "2026-01-31".
QString IsoDateText(int32_t date);
