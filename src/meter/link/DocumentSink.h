/*
 * Lets the datalog exchange write into a CKvrDoc while knowing only the DownloadSink interface.
 * AllocateRecords is the one call that reports back; entries and settings are passed on with no
 * result.
 */
#pragma once
#include "meter/protocol/DownloadSink.h"

// Only a reference is held here, so the full class is needed in the source file alone.
class CKvrDoc;

// The new readings document as the datalog exchange fills it.
class DocumentSink : public DownloadSink
{
public:
    explicit DocumentSink(CKvrDoc& document) : m_document(document) {}

    bool AllocateRecords(uint32_t n) override;
    void AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event) override;
    void AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t dose, uint8_t code) override;
    void SetSerialNumber(const QByteArray& value) override;
    void SetMeterLanguage(int32_t value) override;
    void SetDateOrder(int32_t value) override;
    void SetClockFormat(int32_t value) override;
    void SetStorageUnit(int32_t value) override;
    void SetDisplayUnit(int32_t value) override;
    void SetMeterDate(int32_t value) override;
    void SetMeterTime(int32_t value) override;
    void SetExtendedEvents(int32_t value) override;
    void SetHighCount(uint32_t value) override;
    void SetSuspectCount(uint32_t value) override;
    void SetCheckStripCount(uint32_t value) override;
    void SetControlCount(uint32_t value) override;

private:
    // Not owned; the document must outlive the sink.
    CKvrDoc& m_document;
};
