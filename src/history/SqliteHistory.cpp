/*
 * Keeps the history in one SQLite file reached through one Qt connection. OpenSqliteHistory
 * creates the file if need be, has ProbeFile judge it read-only, switches it to WAL, lets Migrate
 * build or raise the schema, and hands the connection to a SqliteHistory. Import writes meter,
 * download and readings in one write transaction and tells known readings from new ones by a key
 * with an occurrence number; ExportPeriod reads them back in one read transaction and converts
 * units in memory. Both end their transaction before returning, since the next BEGIN on the same
 * connection would otherwise fail.
 */
#include "history/SqliteHistory.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

#include "framework/Text.h"
#include "history/HistorySchema.h"
#include "history/PrivateFile.h"
#include "model/GlucoseUnit.h"

namespace {

// How long a write waits for another program's write to finish (the program
// and kvr on one history). An import of a year takes well under a second.
constexpr int BusyTimeoutMs = 20000;

// Progress is told every so many readings: often enough for a bar, rarely enough to cost nothing.
constexpr uint32_t ProgressStep = 1000;

// Qt lists connections by name for the whole process, and adding a name again replaces the
// connection that had it. The atomic counter gives each Connection a name of its own, even when
// two threads ask at once: kelvora-history-0, then kelvora-history-1.
QString NewConnectionName()
{
    static std::atomic<int> next{0};
    return QStringLiteral("kelvora-history-%1").arg(next++);
}

// The driver's text stands in when the database gave none, as when the driver itself refused the
// call.
QString Words(const QSqlError& error)
{
    const QString database = error.databaseText();
    return database.isEmpty() ? error.driverText() : database;
}

// Qt binds a null QString as SQL NULL; the history's texts are never NULL.
QVariant TextValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// SQLite's extended codes keep the primary code in their low byte: 261, a form of SQLITE_BUSY,
// gives 261 & 0xff = 5. An error without a numeric code becomes 0, which matches none of the tests
// below and so ends in the general message.
int PrimaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLITE_NOTADB: the bytes are no SQLite database at all.
bool IsNotADatabase(const QSqlError& error)
{
    return PrimaryCode(error) == 26;
}

// SQLITE_BUSY (with its extended codes): another connection holds the lock.
bool IsBusy(const QSqlError& error)
{
    return PrimaryCode(error) == 5;
}

// Code 26 passes this test as well as IsNotADatabase, so a caller that tells the two apart has to
// ask IsNotADatabase first, as ProbeFile does.
bool IsDamage(const QSqlError& error)
{
    // SQLITE_CORRUPT and SQLITE_NOTADB, the primary codes of a file that is
    // not a sound SQLite database.
    const int code = PrimaryCode(error);
    return code == 11 || code == 26;
}

// One connection to one file, removed from Qt's list when it goes.
class Connection
{
public:
    Connection() : m_name(NewConnectionName()) {}
    ~Connection() { Close(); }
    // A copy would hold the same name, and the first of the two to go would remove the connection
    // under the other.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The options go in before open(), because Qt ignores them on a connection already open. After
    // a failed open m_db stays valid, so the caller can still take the reason from
    // Db().lastError().
    bool Open(const QString& path, bool readOnly)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        m_db.setConnectOptions(options);
        return m_db.open();
    }

    // The order matters: removeDatabase expects that no QSqlDatabase handle still uses the name,
    // so m_db is first replaced by an empty one. Queries on the connection must be gone by then
    // too, which is why they are locals that end before their Connection does. The isValid test
    // lets the destructor run after an earlier Close, or without an Open.
    void Close()
    {
        if (!m_db.isValid())
            return;
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }

    QSqlDatabase& Db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// A statement run once, its first row's first value read.
struct Scalar {
    bool ok = false;
    QVariant value;
    QSqlError error;
};

// A statement without rows counts as success and leaves `value` null, which toInt() turns into 0.
// The query ends with the function, so no half-read statement stays open on the connection.
Scalar RunScalar(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    Scalar result;
    if (!query.exec(sql)) {
        result.error = query.lastError();
        return result;
    }
    if (query.next())
        result.value = query.value(0);
    // next() returns false both at the end and on an error while fetching; the two differ only in
    // lastError().
    result.error = query.lastError();
    result.ok = !result.error.isValid();
    return result;
}

// Made by OpenSqliteHistory once the file has been probed and has the current schema, so the
// methods use tables and columns without checking for them. It owns the connection, and its calls
// share that connection's one transaction state. Qt ties a connection to the thread that made it,
// so the store belongs to that thread as well.
class SqliteHistory : public HistoryStore
{
public:
    SqliteHistory(QString path, std::unique_ptr<Connection> connection, bool readOnly)
        : m_path(std::move(path)), m_connection(std::move(connection)), m_readOnly(readOnly)
    {
    }

    QString Location() const override { return m_path; }
    ImportOutcome Import(const DocumentRecord& record, const HistorySource& source,
                         const ImportProgress& progress) override;
    MetersOutcome ListMeters() override;
    ExportOutcome ExportPeriod(const QString& serialNumber, HistoryPeriod period) override;
    HistoryFailure Check() override;
    HistoryFailure Backup(const QString& path) override;

private:
    HistoryFailure WriteFailure(const QSqlError& error) const;
    HistoryFailure ReadFailure(const QSqlError& error) const;
    bool ImportInTransaction(const DocumentRecord& record, const HistorySource& source, const ImportProgress& progress,
                             ImportOutcome& outcome, QSqlError& error);
    int64_t NextId(const QString& table, const QString& column, QSqlError& error);

    QString m_path;
    std::unique_ptr<Connection> m_connection;
    bool m_readOnly;
};

// Sorts the error by its primary code: a lock, then damage, then the general write message, which
// also takes an error that carries no code. The database's words go into `detail` in each case.
HistoryFailure SqliteHistory::WriteFailure(const QSqlError& error) const
{
    if (IsBusy(error))
        return {Text(TextId::HistoryBusy).arg(m_path), Words(error)};
    if (IsDamage(error))
        return {Text(TextId::HistoryDamaged).arg(m_path), Words(error)};
    return {Text(TextId::HistoryWriteFailed).arg(m_path), Words(error)};
}

// Same tests in the same order as WriteFailure, but ending in the read message. A lock can reach a
// reader too, for example while a file is being recovered.
HistoryFailure SqliteHistory::ReadFailure(const QSqlError& error) const
{
    if (IsBusy(error))
        return {Text(TextId::HistoryBusy).arg(m_path), Words(error)};
    if (IsDamage(error))
        return {Text(TextId::HistoryDamaged).arg(m_path), Words(error)};
    return {Text(TextId::HistoryReadFailed).arg(m_path), Words(error)};
}

// Gives 1 for an empty table, where MAX is NULL and COALESCE makes it 0, and 8 where the highest
// id is 7. That leaves 0 free to mean failure, with `error` filled. Table and column names cannot
// be bound as parameters, so they are put into the text; callers pass literals.
int64_t SqliteHistory::NextId(const QString& table, const QString& column, QSqlError& error)
{
    // Ids are handed out inside the write transaction, which holds the only
    // write lock; no database-specific counter needed.
    QSqlQuery query(m_connection->Db());
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(column, table)) || !query.next()) {
        error = query.lastError();
        return 0;
    }
    return query.value(0).toLongLong();
}

// Owns the transaction around ImportInTransaction. Both refusals come before BEGIN, so they leave
// nothing to undo. A failed step and a failed COMMIT end in the same place: ROLLBACK, then a
// failure made from the first error.
ImportOutcome SqliteHistory::Import(const DocumentRecord& record, const HistorySource& source,
                                    const ImportProgress& progress)
{
    ImportOutcome outcome;
    if (m_readOnly) {
        outcome.failure = {Text(TextId::HistoryWriteFailed).arg(m_path), QString()};
        return outcome;
    }
    // Meters are looked up by serial number alone, so records without one would all end up as the
    // same meter.
    if (record.SerialNumber.isEmpty()) {
        outcome.failure = {Text(TextId::HistoryNoSerialNumber), QString()};
        return outcome;
    }
    QSqlDatabase& db = m_connection->Db();
    QSqlQuery begin(db);
    // IMMEDIATE takes the write lock at once (waiting through the busy
    // timeout), so the transaction never fails later on a lock upgrade.
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        outcome.failure = WriteFailure(begin.lastError());
        return outcome;
    }
    QSqlError error;
    if (ImportInTransaction(record, source, progress, outcome, error)) {
        QSqlQuery commit(db);
        if (commit.exec(QStringLiteral("COMMIT")))
            return outcome;
        error = commit.lastError();
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    // A fresh outcome, because `outcome` may already count readings as added that the rollback has
    // just taken out again.
    ImportOutcome failed;
    failed.failure = WriteFailure(error);
    return failed;
}

// Writes in the order meter, download, readings, since each later row carries the id of the
// earlier ones. On a failure it fills `error` and returns false without undoing anything; the
// rollback is Import's. `progress` is called while the write lock is held, so a slow callback
// keeps other writers waiting.
bool SqliteHistory::ImportInTransaction(const DocumentRecord& record, const HistorySource& source,
                                        const ImportProgress& progress, ImportOutcome& outcome, QSqlError& error)
{
    QSqlDatabase& db = m_connection->Db();
    // Stored as 1 for mg/dL and 0 for whatever else the record says. ExportPeriod reads the column
    // by the same rule, so the two have to change together.
    const int32_t unit = record.StorageUnit == int32_t(GlucoseUnit::MgdL) ? 1 : 0;
    // Date and time become one number that sorts by moment as long as the time is below 10000:
    // date 20240315 and time 1430 give 202403151430. That is beyond 32 bits, hence the int64_t
    // before the multiplication.
    const int64_t seen = int64_t(record.ComputerDate) * 10000 + record.ComputerTime;

    // The meter: first and last seen follow the download's computer clock;
    // the name shown is the newest download's that had one.
    QSqlQuery meter(db);
    meter.prepare(QStringLiteral("SELECT meter_id, first_seen_date, first_seen_time, last_seen_date, last_seen_time "
                                 "FROM meters WHERE serial_number = ?"));
    meter.addBindValue(record.SerialNumber);
    if (!meter.exec()) {
        error = meter.lastError();
        return false;
    }
    int64_t meterId = 0;
    if (meter.next()) {
        meterId = meter.value(0).toLongLong();
        const int64_t first = meter.value(1).toLongLong() * 10000 + meter.value(2).toLongLong();
        const int64_t last = meter.value(3).toLongLong() * 10000 + meter.value(4).toLongLong();
        meter.finish();
        QSqlQuery update(db);
        // Downloads may be imported in any order, so both ends are compared. With a meter seen
        // from 202401010900 to 202403151430, a download of 202402011200 moves neither end and
        // leaves the shown name alone.
        if (seen < first) {
            update.prepare(
                QStringLiteral("UPDATE meters SET first_seen_date = ?, first_seen_time = ? WHERE meter_id = ?"));
            update.addBindValue(record.ComputerDate);
            update.addBindValue(record.ComputerTime);
            update.addBindValue(qlonglong(meterId));
            if (!update.exec()) {
                error = update.lastError();
                return false;
            }
        }
        // Equal counts as newest, so importing the latest download again may still bring a name
        // that its first import lacked.
        if (seen >= last) {
            update.prepare(
                QStringLiteral("UPDATE meters SET last_seen_date = ?, last_seen_time = ? WHERE meter_id = ?"));
            update.addBindValue(record.ComputerDate);
            update.addBindValue(record.ComputerTime);
            update.addBindValue(qlonglong(meterId));
            if (!update.exec()) {
                error = update.lastError();
                return false;
            }
            // Without a name in the record, the one already shown stays.
            if (!record.PersonName.isEmpty()) {
                update.prepare(QStringLiteral("UPDATE meters SET shown_name = ? WHERE meter_id = ?"));
                update.addBindValue(TextValue(record.PersonName));
                update.addBindValue(qlonglong(meterId));
                if (!update.exec()) {
                    error = update.lastError();
                    return false;
                }
            }
        }
    } else {
        // The serial number is new: first and last seen both start at this download's clock, and
        // later imports move them apart.
        meter.finish();
        meterId = NextId(QStringLiteral("meters"), QStringLiteral("meter_id"), error);
        if (meterId == 0)
            return false;
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO meters (meter_id, serial_number, first_seen_date, first_seen_time, "
                                      "last_seen_date, last_seen_time, shown_name) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        insert.addBindValue(qlonglong(meterId));
        insert.addBindValue(record.SerialNumber);
        insert.addBindValue(record.ComputerDate);
        insert.addBindValue(record.ComputerTime);
        insert.addBindValue(record.ComputerDate);
        insert.addBindValue(record.ComputerTime);
        insert.addBindValue(TextValue(record.PersonName));
        if (!insert.exec()) {
            error = insert.lastError();
            return false;
        }
    }

    // The download: the same meter, clocks and unit make the same download,
    // whether it comes straight from the meter or later from its file.
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT download_id FROM downloads WHERE meter_id = ? AND meter_date = ? AND "
                                "meter_time = ? AND computer_date = ? AND computer_time = ? AND storage_unit = ?"));
    find.addBindValue(qlonglong(meterId));
    find.addBindValue(record.MeterDate);
    find.addBindValue(record.MeterTime);
    find.addBindValue(record.ComputerDate);
    find.addBindValue(record.ComputerTime);
    find.addBindValue(unit);
    if (!find.exec()) {
        error = find.lastError();
        return false;
    }
    // 0 can stand for "not found" because NextId starts at 1. A download found here keeps its row
    // as first stored, so this import's counts, settings and source are not written. Its readings
    // still go through the comparison below, and those added get the id found.
    int64_t downloadId = find.next() ? find.value(0).toLongLong() : 0;
    find.finish();
    if (downloadId == 0) {
        downloadId = NextId(QStringLiteral("downloads"), QStringLiteral("download_id"), error);
        if (downloadId == 0)
            return false;
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO downloads (download_id, meter_id, computer_date, computer_time, meter_date, meter_time, "
            "storage_unit, meter_language, date_order, clock_format, extended_events, download_type, high_count, "
            "suspect_count, check_strip_count, control_count, source_kind, file_sha256) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Values bind by position and have to follow the column list above. The computer clock
        // comes before the meter clock here, while the look-up before it binds them the other way
        // round.
        insert.addBindValue(qlonglong(downloadId));
        insert.addBindValue(qlonglong(meterId));
        insert.addBindValue(record.ComputerDate);
        insert.addBindValue(record.ComputerTime);
        insert.addBindValue(record.MeterDate);
        insert.addBindValue(record.MeterTime);
        insert.addBindValue(unit);
        insert.addBindValue(record.MeterLanguage);
        insert.addBindValue(record.DateOrder);
        insert.addBindValue(record.ClockFormat);
        insert.addBindValue(record.ExtendedEvents);
        insert.addBindValue(record.DownloadType);
        insert.addBindValue(qlonglong(record.HighCount));
        insert.addBindValue(qlonglong(record.SuspectCount));
        insert.addBindValue(qlonglong(record.CheckStripCount));
        insert.addBindValue(qlonglong(record.ControlCount));
        // The enumerator's number goes into the file, so renumbering HistorySource::Kind would
        // change the meaning of rows already stored.
        insert.addBindValue(int(source.kind));
        insert.addBindValue(TextValue(source.fileSha256));
        if (!insert.exec()) {
            error = insert.lastError();
            return false;
        }
    }

    // The readings in key order: alike readings of this download get the
    // occurrences 0, 1, 2..., so a second import of it, or of a download
    // that saw fewer of them, matches them one by one and adds none.
    using Key = std::tuple<int32_t, int32_t, uint32_t, int32_t, int32_t>; // date, time, value, event, occurrence
    // The second half of each pair is the reading's index in the record, which leads back to the
    // fields the key leaves out, such as the day of the week.
    const uint32_t total = uint32_t(record.Readings.size());
    std::vector<std::pair<Key, uint32_t>> keyed;
    keyed.reserve(total);
    for (uint32_t i = 0; i < total; ++i) {
        const Reading& r = record.Readings[i];
        keyed.push_back({Key(r.Date, r.Time, r.Value, r.Event, 0), i});
    }
    // The occurrences are still 0 here, so alike readings become neighbours, which the numbering
    // below relies on. Date is the first part of the key, so the first and last entries also give
    // the record's range of dates.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // One pass over neighbours is enough, as each entry builds on the number just given to the one
    // before. For keys A, A, A, B the occurrences become 0, 1, 2, 0. If the history holds A with 0
    // and 1, only the third A is added. The order stays sorted, since the occurrence is the last
    // part of the key.
    for (uint32_t n = 1; n < total; ++n) {
        Key& previous = keyed[n - 1].first;
        Key& current = keyed[n].first;
        if (std::get<0>(previous) == std::get<0>(current) && std::get<1>(previous) == std::get<1>(current) &&
            std::get<2>(previous) == std::get<2>(current) && std::get<3>(previous) == std::get<3>(current))
            std::get<4>(current) = std::get<4>(previous) + 1;
    }

    // What the history holds of this meter over the record's dates, read at
    // once: one look-up instead of one a reading.
    std::vector<Key> held;
    // An empty record has no front() or back() to take dates from. `held` then stays empty, and
    // the loop further down does not run.
    if (total > 0) {
        QSqlQuery existing(db);
        existing.setForwardOnly(true);
        // The unit is part of the condition because Key does not hold it: the same number stored
        // in the other unit is a different reading and must not count as held.
        existing.prepare(
            QStringLiteral("SELECT reading_date, reading_time, stored_value, event_code, occurrence FROM readings "
                           "WHERE meter_id = ? AND stored_unit = ? AND reading_date >= ? AND reading_date <= ?"));
        existing.addBindValue(qlonglong(meterId));
        existing.addBindValue(unit);
        existing.addBindValue(std::get<0>(keyed.front().first));
        existing.addBindValue(std::get<0>(keyed.back().first));
        if (!existing.exec()) {
            error = existing.lastError();
            return false;
        }
        while (existing.next()) {
            // The columns are read in the order of Key's parts. If the two lists drifted apart,
            // the search would miss readings that are held and try to insert them again.
            held.push_back(Key(existing.value(0).toInt(), existing.value(1).toInt(),
                               uint32_t(existing.value(2).toLongLong()), existing.value(3).toInt(),
                               existing.value(4).toInt()));
        }
        // A list cut short by an error would look complete, and the readings missing from it would
        // be taken for new ones.
        if (existing.lastError().isValid()) {
            error = existing.lastError();
            return false;
        }
        existing.finish();
        // binary_search needs the order of Key's own comparison, and the SELECT asks for no order.
        std::sort(held.begin(), held.end());
    }

    // Prepared once and run again for each new reading; bindValue by position replaces the values
    // of the previous round.
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO readings (meter_id, reading_date, reading_time, stored_value, stored_unit, event_code, "
        "occurrence, day_of_week, over_range, download_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (uint32_t n = 0; n < total; ++n) {
        const Key& key = keyed[n].first;
        // `held` need not grow as readings are inserted: the occurrence makes the record's keys
        // distinct, so none of them can match one added earlier in this loop.
        if (std::binary_search(held.begin(), held.end(), key)) {
            ++outcome.alreadyThere;
        } else {
            const Reading& r = record.Readings[keyed[n].second];
            insert.bindValue(0, qlonglong(meterId));
            insert.bindValue(1, r.Date);
            insert.bindValue(2, r.Time);
            insert.bindValue(3, qlonglong(r.Value));
            insert.bindValue(4, unit);
            insert.bindValue(5, int(r.Event));
            insert.bindValue(6, std::get<4>(key));
            insert.bindValue(7, int(r.DayOfWeek));
            // The parser turns the meter's letters for an over-range result into 0.
            insert.bindValue(8, r.Value == 0 ? 1 : 0);
            // A reading stays with the download that first brought it, since those already held
            // are skipped above. ExportPeriod follows this id to choose the downloads whose
            // settings and counts it reports.
            insert.bindValue(9, qlonglong(downloadId));
            if (!insert.exec()) {
                error = insert.lastError();
                return false;
            }
            ++outcome.added;
        }
        if (progress && (n + 1) % ProgressStep == 0)
            progress(n + 1, total);
    }
    // Gives the end of the work even when the total is no multiple of the step: 2500 readings
    // report 1000, 2000 and 2500. With 2000 the last report comes twice, and an empty record
    // reports 0 of 0.
    if (progress)
        progress(total, total);
    return true;
}

// A single SELECT sees one state of the file, so no transaction is opened. The counts are
// subqueries because joining both tables would multiply them: 3 downloads and 100 readings would
// make 300 rows. MIN and MAX over no readings are NULL, which toInt() turns into the 0 that stands
// for no date.
MetersOutcome SqliteHistory::ListMeters()
{
    MetersOutcome outcome;
    QSqlQuery query(m_connection->Db());
    query.setForwardOnly(true);
    const bool ok = query.exec(
        QStringLiteral("SELECT m.serial_number, m.shown_name, m.first_seen_date, m.first_seen_time, m.last_seen_date, "
                       "m.last_seen_time, "
                       "(SELECT COUNT(*) FROM readings r WHERE r.meter_id = m.meter_id), "
                       "(SELECT MIN(reading_date) FROM readings r WHERE r.meter_id = m.meter_id), "
                       "(SELECT MAX(reading_date) FROM readings r WHERE r.meter_id = m.meter_id), "
                       "(SELECT COUNT(*) FROM downloads d WHERE d.meter_id = m.meter_id) "
                       "FROM meters m ORDER BY m.serial_number"));
    if (!ok) {
        outcome.failure = ReadFailure(query.lastError());
        return outcome;
    }
    while (query.next()) {
        HistoryMeter meter;
        meter.SerialNumber = query.value(0).toString();
        meter.Name = query.value(1).toString();
        meter.FirstSeenDate = query.value(2).toInt();
        meter.FirstSeenTime = query.value(3).toInt();
        meter.LastSeenDate = query.value(4).toInt();
        meter.LastSeenTime = query.value(5).toInt();
        meter.ReadingCount = query.value(6).toUInt();
        meter.FirstReadingDate = query.value(7).toInt();
        meter.LastReadingDate = query.value(8).toInt();
        meter.DownloadCount = query.value(9).toUInt();
        outcome.meters.push_back(meter);
    }
    // The loop also ends on an error, so the meters read up to then are dropped rather than shown
    // as the full list.
    if (query.lastError().isValid()) {
        outcome.meters.clear();
        outcome.failure = ReadFailure(query.lastError());
    }
    return outcome;
}

// Reads in three steps: the meter, its readings in the period, and the downloads that those
// readings point to. The units wait until the end, because the target unit is known only once the
// newest of these downloads has been found.
ExportOutcome SqliteHistory::ExportPeriod(const QString& serialNumber, HistoryPeriod period)
{
    ExportOutcome outcome;
    QSqlDatabase& db = m_connection->Db();
    // One read transaction, so a writer in between cannot split the
    // readings from the downloads they came with.
    QSqlQuery begin(db);
    // A plain BEGIN takes no write lock, unlike the one in Import, so it also works on a read-only
    // connection. The state it reads is fixed by the first SELECT after it.
    if (!begin.exec(QStringLiteral("BEGIN"))) {
        outcome.failure = ReadFailure(begin.lastError());
        return outcome;
    }
    // Ends the transaction and answers with a new outcome, so that a half-filled record does not
    // reach the caller.
    const auto fail = [&](const QSqlError& error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        ExportOutcome failed;
        failed.failure = ReadFailure(error);
        return failed;
    };

    QSqlQuery meter(db);
    meter.prepare(QStringLiteral("SELECT meter_id, serial_number FROM meters WHERE serial_number = ?"));
    meter.addBindValue(serialNumber);
    if (!meter.exec())
        return fail(meter.lastError());
    // No row is not a database error, so this case has its own message and bypasses `fail`, but
    // the open transaction still has to be ended.
    if (!meter.next()) {
        meter.finish();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        outcome.failure = {Text(TextId::HistoryUnknownMeter).arg(serialNumber), QString()};
        return outcome;
    }
    const qlonglong meterId = meter.value(0).toLongLong();
    outcome.record.SerialNumber = meter.value(1).toString();
    meter.finish();

    // Zero or a negative number opens an end. An open `to` becomes 2147483647, which lies above
    // every YYYYMMDD date, so one statement serves the four combinations of open and closed ends.
    const int32_t from = period.from > 0 ? period.from : 0;
    const int32_t to = period.to > 0 ? period.to : std::numeric_limits<int32_t>::max();
    // Holds the stored unit beside the reading until the unit of the export is known.
    struct Row {
        Reading reading;
        int32_t unit;
    };
    std::vector<Row> rows;
    std::set<int64_t> downloadIds;
    QSqlQuery readings(db);
    readings.setForwardOnly(true);
    // Newest first, along the key's own index walked backwards.
    readings.prepare(QStringLiteral(
        "SELECT day_of_week, reading_date, reading_time, stored_value, event_code, stored_unit, download_id "
        "FROM readings WHERE meter_id = ? AND reading_date >= ? AND reading_date <= ? "
        "ORDER BY reading_date DESC, reading_time DESC, stored_value DESC, stored_unit DESC, event_code DESC, "
        "occurrence DESC"));
    readings.addBindValue(meterId);
    readings.addBindValue(from);
    readings.addBindValue(to);
    if (!readings.exec())
        return fail(readings.lastError());
    while (readings.next()) {
        Row row;
        row.reading.DayOfWeek = uint8_t(readings.value(0).toUInt());
        row.reading.Date = readings.value(1).toInt();
        row.reading.Time = readings.value(2).toInt();
        row.reading.Value = uint32_t(readings.value(3).toLongLong());
        row.reading.Event = uint8_t(readings.value(4).toUInt());
        row.unit = readings.value(5).toInt() == 1 ? 1 : 0;
        downloadIds.insert(readings.value(6).toLongLong());
        rows.push_back(row);
    }
    if (readings.lastError().isValid())
        return fail(readings.lastError());
    readings.finish();

    // The downloads that brought the period's readings, newest first; with
    // none (no readings in the period), the meter's newest download gives
    // the settings.
    QSqlQuery downloads(db);
    downloads.setForwardOnly(true);
    downloads.prepare(QStringLiteral(
        "SELECT download_id, computer_date, computer_time, meter_date, meter_time, storage_unit, meter_language, "
        "date_order, clock_format, extended_events, download_type, high_count, suspect_count, check_strip_count, "
        "control_count FROM downloads WHERE meter_id = ? "
        "ORDER BY computer_date DESC, computer_time DESC, meter_date DESC, meter_time DESC, download_id DESC"));
    downloads.addBindValue(meterId);
    if (!downloads.exec())
        return fail(downloads.lastError());
    // Walks from the newest download back. Take downloads 9, 7 and 4, where the period's readings
    // came from 7 and 4: 9 is passed over, 7 gives the settings, and the counts of 7 and 4 are
    // summed. If the period has no readings, 9 gives the settings, the others are passed over, and
    // no counts are added.
    bool haveNewest = false;
    DocumentRecord& record = outcome.record;
    while (downloads.next()) {
        const int64_t id = downloads.value(0).toLongLong();
        const bool inPeriod = downloadIds.count(id) > 0;
        if (!inPeriod && (haveNewest || !downloadIds.empty()))
            continue;
        if (!haveNewest) {
            haveNewest = true;
            record.ComputerDate = downloads.value(1).toInt();
            record.ComputerTime = downloads.value(2).toInt();
            record.MeterDate = downloads.value(3).toInt();
            record.MeterTime = downloads.value(4).toInt();
            record.StorageUnit = downloads.value(5).toInt();
            record.MeterLanguage = downloads.value(6).toInt();
            record.DateOrder = downloads.value(7).toInt();
            record.ClockFormat = downloads.value(8).toInt();
            record.DownloadType = downloads.value(10).toInt();
        }
        if (!inPeriod)
            continue;
        // Merged over the downloads instead of taken from the newest, which is why the settings
        // above leave out column 9: the highest value met stays.
        record.ExtendedEvents = std::max(record.ExtendedEvents, downloads.value(9).toInt());
        // Counts of damaged files may be any 32-bit numbers: the sums stop at the top.
        const auto add = [](uint32_t sum, const QVariant& value) {
            // Adding in 64 bits cannot wrap, so the limit is applied to the true sum: 4294967290 +
            // 10 gives 4294967300, which becomes 4294967295.
            return uint32_t(
                std::min<uint64_t>(uint64_t(sum) + uint32_t(value.toLongLong()), std::numeric_limits<uint32_t>::max()));
        };
        record.HighCount = add(record.HighCount, downloads.value(11));
        record.SuspectCount = add(record.SuspectCount, downloads.value(12));
        record.CheckStripCount = add(record.CheckStripCount, downloads.value(13));
        record.ControlCount = add(record.ControlCount, downloads.value(14));
    }
    if (downloads.lastError().isValid())
        return fail(downloads.lastError());
    downloads.finish();
    // Ends the read state before the conversion, which works on the rows in memory. Nothing was
    // written, so there is nothing here to lose.
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));

    const GlucoseUnit unit = record.StorageUnit == 1 ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
    record.Readings.reserve(rows.size());
    for (Row& row : rows) {
        const GlucoseUnit stored = row.unit == 1 ? GlucoseUnit::MgdL : GlucoseUnit::MmolL;
        // Rows already in the export's unit keep their exact stored number. The conversion changes
        // the copy in memory, not the history.
        if (stored != unit) {
            outcome.unitsConverted = true;
            row.reading.Value = ConvertGlucose(row.reading.Value, stored, unit);
        }
        record.Readings.push_back(row.reading);
    }
    // The rows run newest first, so back() is the oldest and front() the newest. With `from` open,
    // `to` 20240331 and readings from 20240102 to 20240330, the dates become 20240102 and
    // 20240331.
    outcome.firstDate = period.from > 0 ? period.from : rows.empty() ? 0 : rows.back().reading.Date;
    outcome.lastDate = period.to > 0 ? period.to : rows.empty() ? 0 : rows.front().reading.Date;
    return outcome;
}

// SQLite answers a sound file with the single row "ok" and otherwise with a row for each problem
// found. The rows other than "ok" are gathered into `detail`, one to a line, and an error that
// breaks off the check is added as one more problem.
HistoryFailure SqliteHistory::Check()
{
    QSqlQuery query(m_connection->Db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return {Text(TextId::HistoryCheckFailed).arg(m_path), Words(query.lastError())};
    QStringList problems;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (query.lastError().isValid())
        problems << Words(query.lastError());
    if (problems.isEmpty())
        return {};
    return {Text(TextId::HistoryCheckFailed).arg(m_path), problems.join(QLatin1Char('\n'))};
}

// Works in a fixed order: copy into a temporary file, flush it, rename it, flush the folder. Each
// step runs only if `problem` is still empty, and after a failure the QTemporaryFile deletes its
// file when it goes out of scope.
HistoryFailure SqliteHistory::Backup(const QString& path)
{
    const QFileInfo target(path);
    // Renaming over the history itself would replace the file under the open connection. Canonical
    // paths also see through links and relative names; they are empty for a missing file, hence
    // the exists() test first.
    if (target.exists() && target.canonicalFilePath() == QFileInfo(m_path).canonicalFilePath())
        return {Text(TextId::HistoryBackupSameFile), QString()};
    // Into a new file beside the target, renamed over it only when whole,
    // so a failed backup leaves any earlier one as it was.
    QTemporaryFile temporary(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return {Text(TextId::HistoryBackupFailed).arg(path), temporary.errorString()};
    // (QTemporaryFile makes it the owner's alone; SQLite writes into the
    // empty file and keeps its mode.)
    temporary.close();
    const QString temporaryPath = temporary.fileName();
    QString problem;
    QSqlQuery vacuum(m_connection->Db());
    // VACUUM INTO accepts an existing target only if it is empty, and it cannot run inside a
    // transaction, so it relies on the other methods having ended theirs.
    vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
    vacuum.addBindValue(temporaryPath);
    if (!vacuum.exec())
        problem = Words(vacuum.lastError());
    // Flushed before the rename; otherwise a power cut could leave the target's name on a file
    // whose content had not reached the disk.
    if (problem.isEmpty())
        problem = SyncFile(temporaryPath);
    if (problem.isEmpty()) {
        // The temporary file lies in the target's folder, so the rename stays within one file
        // system and replaces an earlier backup in one step. Afterwards the temporary name no
        // longer exists, so automatic removal is switched off.
        if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
            problem = QString::fromLocal8Bit(std::strerror(errno));
        else
            temporary.setAutoRemove(false);
    }
    if (!problem.isEmpty())
        return {Text(TextId::HistoryBackupFailed).arg(path), problem};
    // The rename is an entry in the folder, so the folder is flushed too. The result is not
    // reported, as the whole backup is already in place by then.
    SyncFile(target.absolutePath());
    return {};
}

// What ProbeFile found. The version has a meaning only when `failure` is Ok; it then lies between
// 0 and HistorySchemaVersion().
struct Probe {
    HistoryFailure failure;
    int32_t version = 0; // 0: an empty file, a new history
};

// Looks at a file through a read-only connection: what it is, and whether
// it is sound, before anything is written to it.
Probe ProbeFile(const QString& path)
{
    Probe probe;
    Connection connection;
    if (!connection.Open(path, true)) {
        probe.failure = {Text(TextId::HistoryOpenFailed).arg(path), Words(connection.Db().lastError())};
        return probe;
    }
    QSqlDatabase& db = connection.Db();
    // Both numbers sit in the database header and are 0 in a new file. SQLite reads the file only
    // when a statement needs it, so a file of another kind can pass Open and fail first here.
    const Scalar id = RunScalar(db, QStringLiteral("PRAGMA application_id"));
    const Scalar version = RunScalar(db, QStringLiteral("PRAGMA user_version"));
    const Scalar tables = RunScalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    for (const Scalar* s : {&id, &version, &tables}) {
        if (!s->ok) {
            // IsNotADatabase is asked first, because IsDamage is true for that code as well and
            // would call a foreign file a damaged history.
            const TextId id = IsNotADatabase(s->error) ? TextId::HistoryNotAHistory
                              : IsDamage(s->error)     ? TextId::HistoryDamaged
                                                       : TextId::HistoryOpenFailed;
            probe.failure = {Text(id).arg(path), Words(s->error)};
            return probe;
        }
    }
    // A file of no bytes, such as CreatePrivateFile makes, reads as a database with no tables. A
    // database of another program that left both numbers at 0 is told apart by its tables.
    if (id.value.toInt() == 0 && version.value.toInt() == 0 && tables.value.toInt() == 0)
        return probe;
    if (id.value.toInt() != HistoryApplicationId) {
        probe.failure = {Text(TextId::HistoryNotAHistory).arg(path), QString()};
        return probe;
    }
    probe.version = version.value.toInt();
    // Migrate writes the id and the version in the same transaction, so an id without a version is
    // not a state it leaves behind.
    if (probe.version < 1) {
        probe.failure = {Text(TextId::HistoryNotAHistory).arg(path), QString()};
        return probe;
    }
    if (probe.version > HistorySchemaVersion()) {
        probe.failure = {Text(TextId::HistoryNewerSchema).arg(path).arg(probe.version).arg(HistorySchemaVersion()),
                         QString()};
        return probe;
    }
    // Runs at each opening of an existing history. It leaves out the comparison of indexes with
    // their tables that makes integrity_check slower; Check does the full one.
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        probe.failure = {Text(TextId::HistoryDamaged).arg(path), Words(check.lastError())};
        return probe;
    }
    QStringList problems;
    while (check.next()) {
        if (check.value(0).toString() != QLatin1String("ok"))
            problems << check.value(0).toString();
    }
    if (check.lastError().isValid())
        problems << Words(check.lastError());
    if (!problems.isEmpty())
        probe.failure = {Text(TextId::HistoryDamaged).arg(path), problems.join(QLatin1Char('\n'))};
    return probe;
}

// Brings the file to the current schema in one transaction. The version is
// read again inside it: another program may have done it in the meantime.
HistoryFailure Migrate(QSqlDatabase& db, const QString& path)
{
    const auto fail = [&](const QSqlError& error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return HistoryFailure{Text(TextId::HistoryWriteFailed).arg(path), Words(error)};
    };
    QSqlQuery begin(db);
    // Returns without `fail`, as there is no transaction to roll back yet.
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {Text(TextId::HistoryWriteFailed).arg(path), Words(begin.lastError())};
    const Scalar version = RunScalar(db, QStringLiteral("PRAGMA user_version"));
    if (!version.ok)
        return fail(version.error);
    // If another program finished the upgrade while BEGIN waited, this equals the current version:
    // the loop below does nothing, and the two numbers are written again unchanged.
    const int32_t current = version.value.toInt();
    if (current > HistorySchemaVersion()) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return {Text(TextId::HistoryNewerSchema).arg(path).arg(current).arg(HistorySchemaVersion()), QString()};
    }
    const auto steps = HistorySchemaSteps();
    // Step n leads from version n to n + 1. A file at version 1 with a current version of 3 runs
    // steps[1] and steps[2], a new file starts at steps[0]. The list therefore needs an entry for
    // each version, and its order must not change.
    for (int32_t step = current; step < HistorySchemaVersion(); ++step) {
        for (const char* statement : steps[size_t(step)].statements) {
            QSqlQuery query(db);
            if (!query.exec(QString::fromLatin1(statement)))
                return fail(query.lastError());
        }
    }
    // PRAGMA takes no bound parameters; both numbers are our own constants.
    QSqlQuery mark(db);
    // SQLite keeps both header numbers under the transaction like the tables, so a rollback takes
    // them back together with the schema steps.
    if (!mark.exec(QStringLiteral("PRAGMA user_version = %1").arg(HistorySchemaVersion())) ||
        !mark.exec(QStringLiteral("PRAGMA application_id = %1").arg(HistoryApplicationId)))
        return fail(mark.lastError());
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return fail(commit.lastError());
    return {};
}

} // namespace

// Returns either a store or a failure. The order is deliberate: the file exists before it is
// probed, and it is probed before a writable connection touches it. An early return closes
// whatever connection was opened, through its destructor.
OpenedHistory OpenSqliteHistory(const QString& path, HistoryAccess access)
{
    OpenedHistory opened;
    const bool readOnly = access == HistoryAccess::ReadOnly;
    const QFileInfo file(path);
    if (!file.exists()) {
        if (readOnly) {
            opened.failure = {Text(TextId::HistoryMissing).arg(path), QString()};
            return opened;
        }
        QString problem = CreatePrivateFolder(file.absolutePath());
        if (!problem.isEmpty()) {
            opened.failure = {Text(TextId::HistoryFolderFailed).arg(file.absolutePath()), problem};
            return opened;
        }
        // Made before SQLite opens the path, since SQLite would create it with a mode that depends
        // on the umask. The -wal and -shm files beside it take over the mode of this one.
        problem = CreatePrivateFile(path);
        if (!problem.isEmpty()) {
            opened.failure = {Text(TextId::HistoryOpenFailed).arg(path), problem};
            return opened;
        }
    }
    const Probe probe = ProbeFile(path);
    if (!probe.failure.Ok()) {
        opened.failure = probe.failure;
        return opened;
    }
    // Without write access the schema cannot be raised, so the version has to match exactly; an
    // empty file, version 0, is turned away here as well.
    if (readOnly && probe.version != HistorySchemaVersion()) {
        opened.failure = {Text(TextId::HistoryNeedsUpgrade).arg(path), QString()};
        return opened;
    }

    auto connection = std::make_unique<Connection>();
    if (!connection->Open(path, readOnly)) {
        opened.failure = {Text(TextId::HistoryOpenFailed).arg(path), Words(connection->Db().lastError())};
        return opened;
    }
    if (!readOnly) {
        // WAL: readers never wait for the writer, and the program and kvr
        // can keep one history open at once.
        const Scalar mode = RunScalar(connection->Db(), QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!mode.ok) {
            opened.failure = {Text(TextId::HistoryOpenFailed).arg(path), Words(mode.error)};
            return opened;
        }
        if (probe.version != HistorySchemaVersion()) {
            opened.failure = Migrate(connection->Db(), path);
            if (!opened.failure.Ok())
                return opened;
        }
    }
    // From here on the store owns the connection, and the file is closed when the store is
    // destroyed.
    opened.store = std::make_unique<SqliteHistory>(path, std::move(connection), readOnly);
    return opened;
}
