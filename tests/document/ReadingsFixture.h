#pragma once
#include <initializer_list>

#include <QList>

#include "document/KvrDocFixture.h"
#include "document/ReadingSelection.h"
#include "model/Reading.h"
#include "settings/ProfileKeys.h"

// Documents filled with chosen readings and settings, for the reports,
// exports and views.
struct ReadingsFixture : KvrDocFixture {
    // A document stored in `storageUnit`, shown in it, in month-day-year
    // order on the A.M./P.M. clock, English, with the default targets.
    std::unique_ptr<CKvrDoc> DocWith(std::initializer_list<Reading> readings, int32_t storageUnit = 1)
    {
        return DocWith(QList<Reading>(readings), storageUnit);
    }
    std::unique_ptr<CKvrDoc> DocWith(const QList<Reading>& readings, int32_t storageUnit = 1)
    {
        auto doc = NewDoc();
        doc->AllocateRecords(uint32_t(readings.size()));
        for (const Reading& r : readings)
            doc->AddReading(r.DayOfWeek, r.Date, r.Time, r.Value, r.Event);
        doc->SetStorageUnit(storageUnit);
        doc->SetDisplayUnit(storageUnit);
        doc->SetDateOrder(1);
        doc->SetClockFormat(1);
        doc->SetTargets({80, 120}, {44, 66});
        return doc;
    }

    // Mg/dL readings of the given values, one a day.
    std::unique_ptr<CKvrDoc> DocWithValues(std::initializer_list<uint32_t> values, int32_t storageUnit = 1)
    {
        auto doc = NewDoc();
        doc->AllocateRecords(uint32_t(values.size()));
        int32_t day = 1;
        for (uint32_t v : values) {
            doc->AddReading(uint8_t(day % 7), 19990400 + day, 800, v, 0);
            ++day;
        }
        doc->SetStorageUnit(storageUnit);
        doc->SetDisplayUnit(storageUnit);
        doc->SetDateOrder(1);
        doc->SetClockFormat(1);
        return doc;
    }

    // The application's display setting for the unit: 0 the document's, 1 mg/dL, 2 mmol/L.
    void ShowUnit(int32_t setting) { settings.SetUnitSetting(setting); }
};

// A list selection given as rows in display order.
class FixedSelection : public ReadingSelection
{
public:
    explicit FixedSelection(std::vector<ReadingIndex> rows) : m_rows(std::move(rows)) {}
    uint32_t SelectedCount() const override { return uint32_t(m_rows.size()); }
    std::vector<ReadingIndex> SelectedReadings() const override { return m_rows; }

private:
    std::vector<ReadingIndex> m_rows;
};
