#pragma once
#include <cstdint>
#include <vector>

#include <QDateTime>
#include <QString>

#include "document/ReadingSelection.h"
#include "framework/Document.h"
#include "model/Reading.h"
#include "model/TargetRange.h"

class DownloadRunner;
class Prompter;
class SettingsCache;

// One insulin record of a download. Kept in memory only.
struct InsulinRecord {
    uint8_t DayOfWeek = 0;
    int32_t Date = 0;
    int32_t Time = 0;
    uint32_t Value = 0;
    uint8_t Code = 0;
};

// The readings document: one meter download, its facts, the person's name
// and comments, its own targets and display settings. It comes into being
// only by a download (OnNewDocument) or by loading a .kvr file (Serialize);
// afterwards only the editing setters change it.
class CKvrDoc : public Document
{
public:
    // `download` may be null where no download can run (tools, tests of
    // loading); "New" then makes no document.
    CKvrDoc(SettingsCache& settings, Prompter& prompter, DownloadRunner* download = nullptr);

    // The new-document step: runs the download; on failure shows the
    // message of its result code and returns false (the document is dropped).
    bool OnNewDocument() override;
    // The .kvr file.
    void Serialize(Archive& archive) override;
    // As much of a .kvr file as its header and counts say it holds.
    FileOutcome ReadFileBytes(QIODevice& file, QByteArray& bytes) override;

    // --- Filling, by the download ---
    // Makes room for n readings and n insulin records; once per document.
    // False when the room cannot be had (or was made before).
    bool AllocateRecords(uint32_t n);
    // Appends at ReadingCount; false (and nothing stored) when the room is full.
    bool AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event);
    bool AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t code);
    void CopyTargetsFromSettings();
    // Pushes a meter date (YYYYMMDD) in front of the download log.
    void AddDownloadLogEntry(int32_t date);
    // The document's side of a successful download, after the readings, the
    // meter facts and the four counts are in: the computer's clock, the
    // targets, the download log, the title and the modified flag.
    void CompleteDownload(const QDateTime& computerClock);

    void SetDownloadType(int32_t value) { m_downloadType = value; }
    void SetSerialNumber(const QString& value) { m_serialNumber = value; }
    void SetMeterLanguage(int32_t value) { m_meterLanguage = value; }
    void SetStorageUnit(int32_t value) { m_storageUnit = value; }
    void SetMeterDate(int32_t value) { m_meterDate = value; }
    void SetMeterTime(int32_t value) { m_meterTime = value; }
    void SetExtendedEvents(int32_t value) { m_extendedEvents = value; }
    void SetHighCount(uint32_t value) { m_highCount = value; }
    void SetSuspectCount(uint32_t value) { m_suspectCount = value; }
    void SetCheckStripCount(uint32_t value) { m_checkStripCount = value; }
    void SetControlCount(uint32_t value) { m_controlCount = value; }
    void SetComputerDate(int32_t value) { m_computerDate = value; }
    void SetComputerTime(int32_t value) { m_computerTime = value; }

    // --- Editing, by the download and the Document Properties dialog ---
    // (The dialog then sets the modified flag and updates the views.)
    void SetFirstName(const QString& value) { m_firstName = value; }
    void SetLastName(const QString& value) { m_lastName = value; }
    void SetComments(const QString& value) { m_comments = value; }
    void SetTargets(TargetRange mgdl, TargetRange mmol);
    void SetDateOrder(int32_t value) { m_dateOrder = value; }
    void SetClockFormat(int32_t value) { m_clockFormat = value; }
    void SetDisplayUnit(int32_t value) { m_displayUnit = value; }

    // The logbook's column separator, set from the profile by each logbook run.
    void SetLogbookDelimiter(char value) { m_logbookDelimiter = value; }

    // --- Reading ---
    char GetLogbookDelimiter() const { return m_logbookDelimiter; }
    int32_t GetDownloadType() const { return m_downloadType; }
    uint32_t GetReadingCount() const { return uint32_t(m_dates.size()); }
    int32_t GetInsulinCount() const { return int32_t(m_insulin.size()); }
    int32_t GetComputerDate() const { return m_computerDate; }
    int32_t GetMeterDate() const { return m_meterDate; }
    int32_t GetComputerTime() const { return m_computerTime; }
    int32_t GetMeterTime() const { return m_meterTime; }
    int32_t GetExtendedEvents() const { return m_extendedEvents; }
    QString GetFirstName() const { return m_firstName; }
    QString GetLastName() const { return m_lastName; }
    QString GetComments() const { return m_comments; }
    QString GetSerialNumber() const { return m_serialNumber; }
    TargetRange GetTargetMgdl() const { return m_targetMgdl; }
    TargetRange GetTargetMmol() const { return m_targetMmol; }
    int32_t GetMeterLanguage() const { return m_meterLanguage; }
    int32_t GetStorageUnit() const { return m_storageUnit; }
    int32_t GetDateOrder() const { return m_dateOrder; }
    int32_t GetClockFormat() const { return m_clockFormat; }
    int32_t GetDisplayUnit() const { return m_displayUnit; }
    uint32_t GetHighCount() const { return m_highCount; }
    uint32_t GetSuspectCount() const { return m_suspectCount; }
    uint32_t GetCheckStripCount() const { return m_checkStripCount; }
    uint32_t GetControlCount() const { return m_controlCount; }

    // Reading i, 0 (the newest) to GetReadingCount() - 1.
    uint8_t GetDayOfWeek(ReadingIndex i) const { return m_daysOfWeek[i]; }
    int32_t GetDate(ReadingIndex i) const { return m_dates[i]; }
    int32_t GetTime(ReadingIndex i) const { return m_times[i]; }
    uint32_t GetValue(ReadingIndex i) const { return m_values[i]; }
    uint8_t GetEvent(ReadingIndex i) const { return m_events[i]; }
    Reading GetReading(ReadingIndex i) const;
    InsulinRecord GetInsulinRecord(int32_t i) const { return m_insulin[size_t(i)]; }

    // The selection of the document's readings list (none without one).
    uint32_t GetSelectedCount() const;
    std::vector<ReadingIndex> GetSelectedReadings() const;

    // --- Shown settings: the document's own, unless the application forces one ---
    // (As numbers, 1 month first / A.M.-P.M. / mg/dL; ShownReadings.h has them as
    // values and the whole snapshot reports and charts are made from.)
    int32_t GetShownDateOrder() const;
    int32_t GetShownClockFormat() const;
    int32_t GetShownUnit() const;
    // The target band of the shown unit, the document's or the application's.
    TargetRange GetShownTarget() const;
    // The value of reading i in the shown unit; the meter's upper limit for
    // an over-range reading (stored as 0).
    uint32_t GetShownValue(ReadingIndex i) const;
    // The application's display settings the shown ones are made from.
    const SettingsCache& GetSettings() const { return m_settings; }

    // --- Commands: the ones its row in resources/Commands.cpp gives a readings document.
    // Print, preview, copy and select-all go to the view that takes them;
    // the others run the action the application installed, or are greyed.
    CommandState QueryCommand(CommandId id) const override;
    void OnCommand(CommandId id) override;

protected:
    bool KnowsCommand(CommandId id) const override;

private:
    const ReadingSelection* FindSelection() const;
    CommandTarget* FindViewFor(CommandId id) const;

    SettingsCache& m_settings;
    Prompter& m_prompter;
    DownloadRunner* m_download;

    char m_logbookDelimiter = 0;
    int32_t m_downloadType = 0;
    int32_t m_computerDate = 0;
    int32_t m_meterDate = 0;
    int32_t m_computerTime = 0;
    int32_t m_meterTime = 0;
    int32_t m_extendedEvents = 0;
    QString m_firstName;
    QString m_lastName;
    QString m_comments;
    QString m_serialNumber;
    TargetRange m_targetMgdl;
    TargetRange m_targetMmol;
    int32_t m_meterLanguage = 0;
    int32_t m_storageUnit = 0;
    int32_t m_dateOrder = 0;
    int32_t m_clockFormat = 0;
    int32_t m_displayUnit = 0;
    uint32_t m_highCount = 0;
    uint32_t m_suspectCount = 0;
    uint32_t m_checkStripCount = 0;
    uint32_t m_controlCount = 0;

    // The reading columns, indexed by reading number; their size is ReadingCount.
    bool m_allocated = false;
    uint32_t m_capacity = 0;
    std::vector<uint8_t> m_daysOfWeek;
    std::vector<int32_t> m_dates;
    std::vector<int32_t> m_times;
    std::vector<uint32_t> m_values;
    std::vector<uint8_t> m_events;
    std::vector<InsulinRecord> m_insulin;
};
