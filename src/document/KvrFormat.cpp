#include "document/KvrDoc.h"
#include "document/KvrFormat.h"
#include "framework/Archive.h"

// The .kvr file: format number, header, four texts, targets, settings and
// counts, then one record per reading, newest first. No trailer; bytes after
// the last record are ignored.
void CKvrDoc::Serialize(Archive& ar)
{
    uint32_t formatNumber = DocFormatNumber;
    ar.Number(formatNumber);
    if (ar.IsLoading() && ar.Ok() && formatNumber != DocFormatNumber) {
        ar.Fail(Archive::Status::UnsupportedFormat);
        return;
    }

    uint32_t readingCount = GetReadingCount();
    ar.Number(m_downloadType);
    ar.Number(readingCount);
    ar.Number(m_meterDate);
    ar.Number(m_meterTime);
    ar.Number(m_computerDate);
    ar.Number(m_computerTime);
    ar.Number(m_extendedEvents);
    ar.Text(m_firstName);
    ar.Text(m_lastName);
    ar.Text(m_comments);
    ar.Text(m_serialNumber);
    ar.Number(m_targetMgdl.Low);
    ar.Number(m_targetMgdl.High);
    ar.Number(m_targetMmol.Low);
    ar.Number(m_targetMmol.High);
    ar.Number(m_meterLanguage);
    ar.Number(m_storageUnit);
    ar.Number(m_dateOrder);
    ar.Number(m_clockFormat);
    ar.Number(m_displayUnit);
    ar.Number(m_highCount);
    ar.Number(m_suspectCount);
    ar.Number(m_checkStripCount);
    ar.Number(m_controlCount);

    if (ar.IsLoading()) {
        // The stored count is checked against the file before any room is made.
        if (!ar.Require(uint64_t(readingCount) * ReadingRecordSize))
            return;
        if (!AllocateRecords(readingCount)) {
            ar.Fail(Archive::Status::OutOfMemory);
            return;
        }
        for (uint32_t i = 0; i < readingCount && ar.Ok(); ++i) {
            Reading r;
            ar.Number(r.DayOfWeek);
            ar.Number(r.Date);
            ar.Number(r.Time);
            ar.Number(r.Value);
            ar.Number(r.Event);
            if (ar.Ok())
                AddReading(r.DayOfWeek, r.Date, r.Time, r.Value, r.Event);
        }
        return;
    }

    for (uint32_t i = 0; i < readingCount && ar.Ok(); ++i) {
        ar.Number(m_daysOfWeek[i]);
        ar.Number(m_dates[i]);
        ar.Number(m_times[i]);
        ar.Number(m_values[i]);
        ar.Number(m_events[i]);
    }
}
