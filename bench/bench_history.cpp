// The readings history with 100,000 readings: importing them against the
// plainest insert of the same rows through SQLite's own C interface (one
// prepared statement, one transaction), exporting a year of them, and the
// bytes the file takes a reading.
#include <cstdio>
#include <tuple>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchTiming.h"
#include "history/HistoryFixture.h"
#include "history/SqliteHistory.h"

namespace {
// RawInsert spells the same serial out in its SQL text, so the two have to be changed together.
const QString Serial = QStringLiteral("KV0000001");
constexpr int ReadingsPerDay = 8;
constexpr int Days = 12500; // 100,000 readings; a year is 2,920 of them

void Remove(const QString& path)
{
    // In WAL mode SQLite keeps a log and a shared-memory file beside the database. A log left from
    // the run before must not meet a new database of the same name. Files that do not exist are
    // passed over, as in the first run.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Ends the program when the history cannot be opened, so callers use the result without testing
// it. The caller owns the store.
std::unique_ptr<HistoryStore> Open(const QString& path, HistoryAccess access = HistoryAccess::ReadWrite)
{
    OpenedHistory opened = OpenSqliteHistory(path, access);
    if (!opened.store) {
        std::fprintf(stderr, "%s %s\n", qPrintable(opened.failure.message), qPrintable(opened.failure.detail));
        std::exit(1);
    }
    // The store is a member of a local, which a return does not move by itself, hence the explicit
    // move.
    return std::move(opened.store);
}

void Import(HistoryStore& store, const DocumentRecord& record)
{
    const ImportOutcome outcome = store.Import(record, HistorySource::Download());
    if (!outcome.failure.Ok()) {
        std::fprintf(stderr, "%s %s\n", qPrintable(outcome.failure.message), qPrintable(outcome.failure.detail));
        std::exit(1);
    }
}

// SQLITE_DONE passes as well because a finished insert steps to that code. SQLITE_ROW would count
// as a failure, so RawSelect compares its step results itself.
void Check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The same rows the store writes, in the same key order, into the same
// table of an empty history the store made (so both run with the same
// schema, log mode and synchronous setting).
void RawInsert(const QString& path, const DocumentRecord& record)
{
    // Sorted in a copy, since the record is shared by all runs. Copying and sorting count towards
    // the baseline's time.
    std::vector<Reading> rows = record.Readings;
    std::sort(rows.begin(), rows.end(), [](const Reading& a, const Reading& b) {
        return std::tuple(a.Date, a.Time, a.Value, a.Event) < std::tuple(b.Date, b.Time, b.Value, b.Event);
    });
    sqlite3* db = nullptr;
    Check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    Check(sqlite3_exec(db, "INSERT INTO meters VALUES (1, 'KV0000001', 0, 0, 0, 0, '')", nullptr, nullptr, nullptr),
          db);
    // One transaction around all the rows; without it each insert would be a commit of its own and
    // the baseline would mostly measure commits.
    Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    // No columns are named, so the ten values must match the table's columns in number and order.
    // A change to the schema has to be followed here.
    Check(sqlite3_prepare_v2(db, "INSERT INTO readings VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr),
          db);
    for (const Reading& r : rows) {
        sqlite3_bind_int64(insert, 1, 1);
        sqlite3_bind_int(insert, 2, r.Date);
        sqlite3_bind_int(insert, 3, r.Time);
        // Bound as 64 bits because the value is unsigned and its upper half would not fit an int.
        sqlite3_bind_int64(insert, 4, r.Value);
        sqlite3_bind_int(insert, 5, 1);
        sqlite3_bind_int(insert, 6, r.Event);
        sqlite3_bind_int(insert, 7, 0);
        sqlite3_bind_int(insert, 8, r.DayOfWeek);
        // A stored 0 stands for a reading over range: 0 binds 1 here, 120 binds 0.
        sqlite3_bind_int(insert, 9, r.Value == 0);
        sqlite3_bind_int64(insert, 10, 1);
        Check(sqlite3_step(insert), db);
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses a connection that still has open statements, so this comes first.
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The year's rows read through the C interface, into readings.
size_t RawSelect(sqlite3* db, int32_t from, int32_t to)
{
    sqlite3_stmt* select = nullptr;
    // Both ends of the period are included. Dates are yyyymmdd integers, so comparing numbers
    // compares days.
    Check(sqlite3_prepare_v2(db,
                             "SELECT day_of_week, reading_date, reading_time, stored_value, event_code, stored_unit, "
                             "download_id FROM readings WHERE meter_id = 1 AND reading_date >= ? AND "
                             "reading_date <= ? ORDER BY reading_date DESC, reading_time DESC, stored_value DESC, "
                             "stored_unit DESC, event_code DESC, occurrence DESC",
                             -1, &select, nullptr),
          db);
    sqlite3_bind_int(select, 1, from);
    sqlite3_bind_int(select, 2, to);
    std::vector<Reading> readings;
    while (sqlite3_step(select) == SQLITE_ROW) {
        // Result columns count from 0, while the parameters bound above count from 1.
        readings.push_back(Reading{uint8_t(sqlite3_column_int(select, 0)), sqlite3_column_int(select, 1),
                                   sqlite3_column_int(select, 2), uint32_t(sqlite3_column_int64(select, 3)),
                                   uint8_t(sqlite3_column_int(select, 4))});
    }
    sqlite3_finalize(select);
    return readings.size();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString stepPath = dir.filePath(QStringLiteral("import.sqlite"));
    const QString basePath = dir.filePath(QStringLiteral("raw.sqlite"));
    const DocumentRecord record = MakeRecord(Serial, QDate(1990, 1, 1), Days, ReadingsPerDay);
    std::printf("%zu readings\n", record.Readings.size());

    const bench::Sample import = bench::Measure([&] { Remove(stepPath); },
                                                [&] {
                                                    // The store goes out of scope inside the timed step,
                                                    // just as RawInsert closes its connection inside the
                                                    // baseline. Creating the schema is timed here, but
                                                    // for the baseline it belongs to the preparation.
                                                    auto store = Open(stepPath);
                                                    Import(*store, record);
                                                },
                                                [&] {
                                                    Remove(basePath);
                                                    // The returned store is destroyed at the end of this
                                                    // statement, before RawInsert opens the same file.
                                                    Open(basePath); // an empty history: the schema, in WAL mode
                                                },
                                                [&] { RawInsert(basePath, record); }, 5);
    // The file of the last run stays in place: the size check and the year's export below both
    // read it.
    bench::Report("import 100,000 readings", "raw sqlite3 prepared insert", import, 3.0);

    // Bytes a reading: one import, and the same readings as 500-reading
    // downloads that each overlap the one before by half.
    std::printf("%-40s %9.1f bytes a reading  goal < 60: %s\n", "history file, one import",
                double(QFileInfo(stepPath).size()) / double(record.Readings.size()),
                QFileInfo(stepPath).size() < 60 * qint64(record.Readings.size()) ? "met" : "NOT MET");
    const QString monthlyPath = dir.filePath(QStringLiteral("monthly.sqlite"));
    {
        // The block ends the store's life before the size of the file is taken.
        auto store = Open(monthlyPath);
        // In whole numbers 500 / 8 is 62 days, or 496 readings, and half of that is a step of 31
        // days. The last download starts at day 12,493 and is cut to the 7 days left.
        for (int first = 0; first < Days; first += 500 / ReadingsPerDay / 2)
            Import(*store, MakeRecord(Serial, QDate(1990, 1, 1).addDays(first),
                                      std::min(500 / ReadingsPerDay, Days - first), ReadingsPerDay));
    }
    // Divided by the distinct readings, not by those imported: nearly every reading arrives twice,
    // so storing repeats would show up as almost double the bytes.
    std::printf("%-40s %9.1f bytes a reading  goal < 60: %s\n", "history file, overlapping downloads",
                double(QFileInfo(monthlyPath).size()) / double(record.Readings.size()),
                QFileInfo(monthlyPath).size() < 60 * qint64(record.Readings.size()) ? "met" : "NOT MET");

    // A year of the 100,000 readings, against the C interface's select of the same rows.
    auto store = Open(stepPath, HistoryAccess::ReadOnly);
    // The 12,500 days from 1 January 1990 reach into March 2024, so 2020 lies wholly inside. As a
    // leap year it has 366 days, which makes 2,928 readings.
    const int32_t from = 20200101;
    const int32_t to = 20201231;
    sqlite3* db = nullptr;
    // Opened once, outside the timing, like the store above, so the runs compare the queries and
    // not the opening.
    Check(sqlite3_open_v2(QFile::encodeName(stepPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    size_t exported = 0;
    size_t selected = 0;
    const bench::Sample year = bench::Measure(
        {},
        [&] {
            exported = store->ExportPeriod(Serial, {from, to}).record.Readings.size();
        },
        {}, [&] { selected = RawSelect(db, from, to); }, 21);
    sqlite3_close(db);
    bench::Report("export a year of 100,000 readings", "raw sqlite3 select of the year", year);
    // The goal here is a time and not a ratio, so it is tested on the median of the export's own
    // runs. The two counts are printed side by side to show whether both ways found the same
    // number of rows.
    const double yearMs = bench::Median(year.stepMs);
    std::printf("%-40s %9.2f ms for %zu readings (%zu selected)  goal < 20 ms: %s\n", "export a year", yearMs, exported,
                selected, yearMs < 20.0 ? "met" : "NOT MET");
    return 0;
}
