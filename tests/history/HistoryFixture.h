#pragma once
#include <QDate>
#include <QString>

#include "history/DocumentRecord.h"

// Small downloads for the history's tests: `days` days from `firstDate`,
// `perDay` readings a day at 08:00, 12:00, 18:00, 22:00..., newest first as
// a meter sends them. Values follow from date and time, so two records that
// cover the same day hold the same readings.
inline DocumentRecord MakeRecord(const QString& serial, QDate firstDate, int days, int perDay = 2, int32_t unit = 1)
{
    DocumentRecord record;
    record.SerialNumber = serial;
    const QDate last = firstDate.addDays(days - 1);
    const auto encode = [](QDate d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    record.ComputerDate = encode(last.addDays(1));
    record.ComputerTime = 930;
    record.MeterDate = record.ComputerDate;
    record.MeterTime = 929;
    record.StorageUnit = unit;
    record.DateOrder = 1;
    record.ClockFormat = 1;
    static constexpr int32_t Times[] = {800, 1200, 1800, 2200, 300, 1000};
    for (QDate d = last; d >= firstDate; d = d.addDays(-1)) {
        for (int i = perDay - 1; i >= 0; --i) {
            Reading r;
            r.Date = encode(d);
            r.Time = Times[i % 6] + i / 6;
            r.DayOfWeek = uint8_t(d.dayOfWeek() % 7);
            const uint32_t mgdl = uint32_t(70 + (d.dayOfYear() * 7 + i * 13) % 180);
            r.Value = unit == 1 ? mgdl : (mgdl * 10 + 9) / 18;
            r.Event = uint8_t(i % 4);
            record.Readings.push_back(r);
        }
    }
    return record;
}
