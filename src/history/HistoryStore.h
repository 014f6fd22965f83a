#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArrayView>
#include <QString>

#include "history/DocumentRecord.h"

// How a history operation went. A failure carries the whole text to show
// (`message`) and the database's own words, if any (`detail`), so that the
// caller shows it once and need not know which database stands behind.
struct HistoryFailure {
    QString message;
    QString detail;

    bool Ok() const { return message.isEmpty(); }
};

// Where the readings of an import came from: a meter download just made, or
// a readings file (with the SHA-256 of its bytes, so a file can be traced).
struct HistorySource {
    enum class Kind { Download = 0, File = 1 };
    Kind kind = Kind::Download;
    QString fileSha256; // lower-case hex; empty for a download

    static HistorySource Download() { return {}; }
    static HistorySource File(QByteArrayView fileBytes);
};

struct ImportOutcome {
    HistoryFailure failure;
    uint32_t added = 0;        // readings the history did not hold before
    uint32_t alreadyThere = 0; // readings it held already
};

// One meter the history knows.
struct HistoryMeter {
    QString SerialNumber;
    QString Name;              // the person's name last seen in one of its documents; may be empty
    int32_t FirstSeenDate = 0; // computer date and time of its first and last download
    int32_t FirstSeenTime = 0;
    int32_t LastSeenDate = 0;
    int32_t LastSeenTime = 0;
    uint32_t ReadingCount = 0;
    int32_t FirstReadingDate = 0; // 0 without readings
    int32_t LastReadingDate = 0;
    uint32_t DownloadCount = 0;
};

struct MetersOutcome {
    HistoryFailure failure;
    std::vector<HistoryMeter> meters; // by serial number
};

// A period of reading dates, both ends included; 0 leaves an end open.
struct HistoryPeriod {
    int32_t from = 0; // YYYYMMDD
    int32_t to = 0;
};

struct ExportOutcome {
    HistoryFailure failure;
    // The period's readings newest first, with the serial number, language,
    // units, date order and clock of the newest download among those that
    // brought them, and the counts summed over those downloads.
    DocumentRecord record;
    // The period holds readings stored in both units: those in the other unit
    // were converted to the newest download's unit (the caller says so).
    bool unitsConverted = false;
    // The dates the period covers: the bounds asked for, or where an end was
    // left open, the first or last reading's date (0 without readings).
    int32_t firstDate = 0;
    int32_t lastDate = 0;
};

// Told during a long import: readings done so far of the total.
using ImportProgress = std::function<void(uint32_t done, uint32_t total)>;

// A person's readings history: every download kept once, across meters and
// years. One interface, so that another database can stand behind it without
// changing its callers. Every write is one transaction: it happens whole or
// not at all.
class HistoryStore
{
public:
    virtual ~HistoryStore() = default;

    // The file or database the history lives in, for messages.
    virtual QString Location() const = 0;

    // Keeps the record's readings; a reading the history holds already (the
    // same meter, date, time, value, unit and event) is not added again.
    // Alike readings within the one record are all kept.
    virtual ImportOutcome Import(const DocumentRecord& record, const HistorySource& source,
                                 const ImportProgress& progress = {}) = 0;
    virtual MetersOutcome ListMeters() = 0;
    virtual ExportOutcome ExportPeriod(const QString& serialNumber, HistoryPeriod period) = 0;
    // The database's own check of every page and index.
    virtual HistoryFailure Check() = 0;
    // A consistent copy into a new file at `path`, also while others write.
    virtual HistoryFailure Backup(const QString& path) = 0;
};
