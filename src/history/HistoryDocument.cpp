/*
 * Carries readings documents into the history and back, and words the titles and messages for
 * both. An import copies the document into a DocumentRecord that the store takes; an export gets
 * such a record from the store and fills an empty document from it. Both directions list the
 * fields by hand, so a field that is to survive the round trip needs a line in RecordFromDocument
 * and another in FillDocument.
 */
#include "history/HistoryDocument.h"

#include <QStandardPaths>

#include "document/KvrDoc.h"
#include "framework/Text.h"

namespace {
// Splits a YYYYMMDD number by division: 20260105 gives 2026, then 202601 % 100 = 1, padded to
// "01", then 05: "2026-01-05".
QString IsoDate(int32_t date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

QString UnitText(int32_t unit)
{
    return Text(unit == 1 ? TextId::UnitMgdl : TextId::UnitMmol);
}
} // namespace

DocumentRecord RecordFromDocument(const CKvrDoc& document)
{
    DocumentRecord record;
    record.SerialNumber = document.GetSerialNumber();
    // The outer trim drops the joining space when either name is empty; with both empty the result
    // is empty.
    record.PersonName =
        (document.GetFirstName().trimmed() + QLatin1Char(' ') + document.GetLastName().trimmed()).trimmed();
    record.DownloadType = document.GetDownloadType();
    record.ComputerDate = document.GetComputerDate();
    record.ComputerTime = document.GetComputerTime();
    record.MeterDate = document.GetMeterDate();
    record.MeterTime = document.GetMeterTime();
    record.ExtendedEvents = document.GetExtendedEvents();
    record.MeterLanguage = document.GetMeterLanguage();
    record.StorageUnit = document.GetStorageUnit();
    record.DateOrder = document.GetDateOrder();
    record.ClockFormat = document.GetClockFormat();
    record.HighCount = document.GetHighCount();
    record.SuspectCount = document.GetSuspectCount();
    record.CheckStripCount = document.GetCheckStripCount();
    record.ControlCount = document.GetControlCount();
    const uint32_t count = document.GetReadingCount();
    record.Readings.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        record.Readings.push_back(document.GetReading(ReadingIndex(i)));
    return record;
}

ImportOutcome ImportDocument(HistoryStore& store, const CKvrDoc& document, const HistorySource& source)
{
    return store.Import(RecordFromDocument(document), source);
}

ExportOutcome ExportDocument(HistoryStore& store, const QString& serialNumber, HistoryPeriod period, CKvrDoc& document)
{
    ExportOutcome exported = store.ExportPeriod(serialNumber, period);
    // A failure from the store is kept as it is, and the document is then left untouched.
    if (exported.failure.Ok() && !FillDocument(exported, document))
        exported.failure = {Text(TextId::HistoryTooLarge), QString()};
    // Cleared only after FillDocument has read them. The other fields stay: UnitsConvertedText
    // still needs StorageUnit.
    exported.record.Readings.clear();
    return exported;
}

bool FillDocument(const ExportOutcome& exported, CKvrDoc& document)
{
    const DocumentRecord& record = exported.record;
    if (!document.AllocateRecords(uint32_t(record.Readings.size())))
        return false;
    // A refusal part way returns with the readings added so far in the document and none of the
    // facts below set.
    for (const Reading& r : record.Readings) {
        if (!document.AddReading(r.DayOfWeek, r.Date, r.Time, r.Value, r.Event))
            return false;
    }
    document.SetSerialNumber(record.SerialNumber);
    document.SetDownloadType(record.DownloadType);
    document.SetComputerDate(record.ComputerDate);
    document.SetComputerTime(record.ComputerTime);
    document.SetMeterDate(record.MeterDate);
    document.SetMeterTime(record.MeterTime);
    document.SetExtendedEvents(record.ExtendedEvents);
    document.SetMeterLanguage(record.MeterLanguage);
    document.SetStorageUnit(record.StorageUnit);
    // The record has no display unit of its own, so the document shows its values in the unit they
    // are stored in.
    document.SetDisplayUnit(record.StorageUnit);
    document.SetDateOrder(record.DateOrder);
    document.SetClockFormat(record.ClockFormat);
    document.SetHighCount(record.HighCount);
    document.SetSuspectCount(record.SuspectCount);
    document.SetCheckStripCount(record.CheckStripCount);
    document.SetControlCount(record.ControlCount);
    document.CopyTargetsFromSettings();
    document.SetTitle(HistoryTitle(record.SerialNumber, exported.firstDate, exported.lastDate));
    return true;
}

QString HistoryTitle(const QString& serialNumber, int32_t firstDate, int32_t lastDate)
{
    if (firstDate <= 0 || lastDate <= 0)
        return Text(TextId::HistoryTitleNoDates).arg(serialNumber);
    // One arg call fills every marker in a single pass, so a "%2" inside a serial number is not
    // replaced.
    return Text(TextId::HistoryTitle).arg(serialNumber, IsoDate(firstDate), IsoDate(lastDate));
}

QString ImportSummaryText(const ImportOutcome& outcome)
{
    return Text(TextId::HistoryImported).arg(outcome.added).arg(outcome.alreadyThere);
}

QString UnitsConvertedText(const ExportOutcome& exported)
{
    // Anything but 1 counts as mmol/L, which keeps 1 - unit at 0 or 1: for unit 1 the text goes
    // from mmol/L to mg/dL.
    const int32_t unit = exported.record.StorageUnit == 1 ? 1 : 0;
    return Text(TextId::HistoryUnitsConverted).arg(UnitText(1 - unit), UnitText(unit));
}

QString DefaultHistoryPath()
{
    // A variable set to an empty string counts as not set.
    const QString chosen = qEnvironmentVariable("KELVORA_HISTORY");
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kelvora/history.sqlite");
}
