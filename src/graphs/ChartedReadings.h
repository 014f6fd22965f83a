#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "document/KvrDoc.h"
#include "document/ReadingSelection.h"
#include "document/ShownReadings.h"
#include "model/GlucoseUnit.h"

// One reading as the chart builders take it: its fields, with the value to
// compute with in the graph document's shown unit (whole mg/dL or tenths of
// mmol/L). An over-range reading carries the meter's upper limit and stands
// above every band, whatever its boundaries.
struct ChartReading {
    uint8_t DayOfWeek = 0;
    int32_t Date = 0;
    int32_t Time = 0;
    uint32_t Value = 0;
    uint8_t Event = 0;
    bool OverRange = false;
    friend bool operator==(const ChartReading&, const ChartReading&) = default;
};

// The order in which a kind takes its readings. Reading 0 is the newest, so
// descending runs from the oldest reading to the newest.
enum class ChartOrder { Ascending, Descending };

// The main and XY charts go oldest first; the other kinds ascending.
ChartOrder ChartOrderOf(int32_t kind);

// The reading numbers that go into a chart. All readings: 0 to
// chartedCount - 1 in `order`. Selected readings (`selectedRows` not null):
// the rows in the list's order, top to bottom, whatever `order`, at most
// chartedCount of them.
std::vector<ReadingIndex> ChartedReadings(uint32_t chartedCount, const std::vector<ReadingIndex>* selectedRows,
                                          ChartOrder order);

// The charted readings as the builders take them: a list of them, or a
// readings document's own readings read in place, each converted to the
// shown unit as it is read (as the shown readings convert it). A chart of a
// million readings then copies none of them.
class ChartReadings
{
public:
    ChartReadings(std::span<const ChartReading> readings) : m_list(readings), m_count(readings.size()) {}
    ChartReadings(const std::vector<ChartReading>& readings) : ChartReadings(std::span<const ChartReading>(readings)) {}
    // Readings 0 to count - 1 of `document`, in `order`.
    ChartReadings(const CKvrDoc& document, GlucoseUnit shownUnit, uint32_t count, ChartOrder order)
        : m_document(&document),
          m_storageUnit(GlucoseUnitOf(document.GetStorageUnit())),
          m_shownUnit(shownUnit),
          m_count(count),
          m_order(order)
    {
    }
    // The readings of `rows`, in that order; `rows` outlives this.
    ChartReadings(const CKvrDoc& document, GlucoseUnit shownUnit, std::span<const ReadingIndex> rows)
        : m_document(&document),
          m_storageUnit(GlucoseUnitOf(document.GetStorageUnit())),
          m_shownUnit(shownUnit),
          m_rows(rows),
          m_byRows(true),
          m_count(rows.size())
    {
    }

    size_t size() const { return m_count; }

    // Calls f with each reading in order. The way the readings are found is
    // settled once, outside the loop, and f is inlined into each loop.
    template <typename F> [[gnu::flatten]] void ForEach(F&& f) const
    {
        if (!m_document) {
            for (const ChartReading& reading : m_list)
                f(reading);
        } else if (m_byRows) {
            for (const ReadingIndex r : m_rows)
                f(Read(r));
        } else if (m_order == ChartOrder::Descending) {
            for (size_t k = m_count; k-- > 0;)
                f(Read(ReadingIndex(k)));
        } else {
            for (size_t k = 0; k < m_count; ++k)
                f(Read(ReadingIndex(k)));
        }
    }

private:
    ChartReading Read(ReadingIndex r) const
    {
        const ShownValue value = ShownValueOf(m_document->GetValue(r), m_storageUnit, m_shownUnit);
        ChartReading reading;
        reading.DayOfWeek = m_document->GetDayOfWeek(r);
        reading.Date = m_document->GetDate(r);
        reading.Time = m_document->GetTime(r);
        reading.Value = value.Value;
        reading.Event = m_document->GetEvent(r);
        reading.OverRange = value.OverRange;
        return reading;
    }

    std::span<const ChartReading> m_list;
    const CKvrDoc* m_document = nullptr;
    GlucoseUnit m_storageUnit = GlucoseUnit::MmolL;
    GlucoseUnit m_shownUnit = GlucoseUnit::MmolL;
    std::span<const ReadingIndex> m_rows;
    bool m_byRows = false;
    size_t m_count = 0;
    ChartOrder m_order = ChartOrder::Ascending;
};
