#pragma once
#include <cstdint>
#include <vector>

#include <QString>

#include "model/Reading.h"

// What a readings document is made of, as plain data: the meter's and the
// computer's facts of one download, the four counts and the readings, newest
// first. The history takes these in and hands them out; the person's name
// comes along only so that the history can show who a meter belongs to.
struct DocumentRecord {
    QString SerialNumber;
    QString PersonName; // first and last name, as the document holds them
    int32_t DownloadType = 0;
    int32_t ComputerDate = 0; // YYYYMMDD
    int32_t ComputerTime = 0; // HHMM
    int32_t MeterDate = 0;
    int32_t MeterTime = 0;
    int32_t ExtendedEvents = 0;
    int32_t MeterLanguage = 0;
    int32_t StorageUnit = 0; // 1 mg/dL, 0 mmol/L
    int32_t DateOrder = 0;
    int32_t ClockFormat = 0;
    uint32_t HighCount = 0;
    uint32_t SuspectCount = 0;
    uint32_t CheckStripCount = 0;
    uint32_t ControlCount = 0;
    std::vector<Reading> Readings; // reading 0, the newest, first
};
