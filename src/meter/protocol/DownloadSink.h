#pragma once
#include <QByteArray>

#include <cstdint>

// What a datalog download fills: the new readings document, through an
// adapter, in the program; a recorder in tests.
class DownloadSink
{
public:
    virtual ~DownloadSink() = default;

    // Room for n readings and n insulin records. False when it cannot be had.
    virtual bool AllocateRecords(uint32_t n) = 0;
    virtual void AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event) = 0;
    virtual void AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t dose, uint8_t code) = 0;

    // The serial number as the meter sent it (9 bytes, not decoded).
    virtual void SetSerialNumber(const QByteArray& value) = 0;
    virtual void SetMeterLanguage(int32_t value) = 0;
    virtual void SetDateOrder(int32_t value) = 0;
    virtual void SetClockFormat(int32_t value) = 0;
    virtual void SetStorageUnit(int32_t value) = 0;
    virtual void SetDisplayUnit(int32_t value) = 0;
    virtual void SetMeterDate(int32_t value) = 0;
    virtual void SetMeterTime(int32_t value) = 0;
    virtual void SetExtendedEvents(int32_t value) = 0;
    virtual void SetHighCount(uint32_t value) = 0;
    virtual void SetSuspectCount(uint32_t value) = 0;
    virtual void SetCheckStripCount(uint32_t value) = 0;
    virtual void SetControlCount(uint32_t value) = 0;
};
