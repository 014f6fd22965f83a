/*
 * Stores what the exchange delivers without checking or converting it, so a test can run a
 * download and then read the public fields. Entries are appended in the order they arrive, while a
 * setting called twice keeps its last value. The starting values are chosen to differ from what
 * the tests expect, which makes a missing call visible.
 */
#pragma once
#include <QByteArray>
#include <QList>

#include "meter/protocol/DownloadSink.h"
#include "model/Reading.h"

// A DownloadSink that keeps everything it is given, for the tests to compare.
class RecordingSink : public DownloadSink
{
public:
    bool AllocateRecords(uint32_t n) override
    {
        // The request is recorded even when it is refused. Clearing allowAllocation beforehand
        // plays a sink without room for the entries.
        ++allocations;
        allocated = n;
        return allowAllocation;
    }
    void AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event) override
    {
        // The braces fill Reading by position, so the order here must follow its members.
        readings.append({dayOfWeek, date, time, value, event});
    }
    void AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t dose, uint8_t code) override
    {
        insulin.append({dayOfWeek, date, time, dose, code});
    }
    void SetSerialNumber(const QByteArray& value) override { serialNumber = value; }
    void SetMeterLanguage(int32_t value) override { meterLanguage = value; }
    void SetDateOrder(int32_t value) override { dateOrder = value; }
    void SetClockFormat(int32_t value) override { clockFormat = value; }
    void SetStorageUnit(int32_t value) override { storageUnit = value; }
    void SetDisplayUnit(int32_t value) override { displayUnit = value; }
    void SetMeterDate(int32_t value) override { meterDate = value; }
    void SetMeterTime(int32_t value) override { meterTime = value; }
    void SetExtendedEvents(int32_t value) override { extendedEvents = value; }
    void SetHighCount(uint32_t value) override { highCount = value; }
    void SetSuspectCount(uint32_t value) override { suspectCount = value; }
    void SetCheckStripCount(uint32_t value) override { checkStripCount = value; }
    void SetControlCount(uint32_t value) override { controlCount = value; }

    bool allowAllocation = true;
    int allocations = 0;
    uint32_t allocated = 0;
    // Insulin records have the shape of a reading: the dose stands for the
    // value, the insulin type for the event.
    QList<Reading> readings;
    QList<Reading> insulin;
    QByteArray serialNumber;
    // A setting of 0 is a real answer (English, day first, 24-hour, mmol/L), so -1 marks one that
    // was not delivered.
    int32_t meterLanguage = -1;
    int32_t dateOrder = -1;
    int32_t clockFormat = -1;
    int32_t storageUnit = -1;
    int32_t displayUnit = -1;
    int32_t meterDate = -1;
    int32_t meterTime = -1;
    int32_t extendedEvents = -1;
    // Zero is a proper count, so 99 stands for "not stored"; the cancel test relies on finding it
    // untouched.
    uint32_t highCount = 99;
    uint32_t suspectCount = 99;
    uint32_t checkStripCount = 99;
    uint32_t controlCount = 99;
};
