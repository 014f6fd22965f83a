#include "document/KvrDoc.h"
#include "document/KvrFormat.h"
#include "framework/Archive.h"

namespace {
uint32_t LittleEndianAt(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void PutLittleEndian(char* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
}
} // namespace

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

    // The records go in one block each way: a meter's worth of readings
    // is hundreds of thousands of fields.
    const uint64_t recordBytes = uint64_t(readingCount) * ReadingRecordSize;
    if (ar.IsLoading()) {
        // The stored count is checked against the file before any room is made.
        if (!ar.Require(recordBytes))
            return;
        if (!AllocateRecords(readingCount)) {
            ar.Fail(Archive::Status::OutOfMemory);
            return;
        }
        m_daysOfWeek.resize(readingCount);
        m_dates.resize(readingCount);
        m_times.resize(readingCount);
        m_values.resize(readingCount);
        m_events.resize(readingCount);
        const char* record = ar.ReadBlock(recordBytes).data();
        for (uint32_t i = 0; i < readingCount; ++i, record += ReadingRecordSize) {
            m_daysOfWeek[i] = uint8_t(record[0]);
            m_dates[i] = int32_t(LittleEndianAt(record + 1));
            m_times[i] = int32_t(LittleEndianAt(record + 5));
            m_values[i] = LittleEndianAt(record + 9);
            m_events[i] = uint8_t(record[13]);
        }
        return;
    }

    QByteArray records(qsizetype(recordBytes), Qt::Uninitialized);
    char* record = records.data();
    for (uint32_t i = 0; i < readingCount; ++i, record += ReadingRecordSize) {
        record[0] = char(m_daysOfWeek[i]);
        PutLittleEndian(record + 1, uint32_t(m_dates[i]));
        PutLittleEndian(record + 5, uint32_t(m_times[i]));
        PutLittleEndian(record + 9, m_values[i]);
        record[13] = char(m_events[i]);
    }
    ar.WriteBlock(records);
}
