#include "history/HistorySchema.h"

namespace {
// The first release: meters, their downloads, and each reading once. A
// reading's key is everything that makes it the same reading, and its
// occurrence tells apart alike readings of one download (the meter measured
// twice in the same minute).
constexpr const char* FirstRelease[] = {
    "CREATE TABLE meters ("
    " meter_id INTEGER NOT NULL PRIMARY KEY,"
    " serial_number TEXT NOT NULL UNIQUE,"
    " first_seen_date INTEGER NOT NULL, first_seen_time INTEGER NOT NULL,"
    " last_seen_date INTEGER NOT NULL, last_seen_time INTEGER NOT NULL)",
    "CREATE TABLE downloads ("
    " download_id INTEGER NOT NULL PRIMARY KEY,"
    " meter_id INTEGER NOT NULL REFERENCES meters (meter_id),"
    " computer_date INTEGER NOT NULL, computer_time INTEGER NOT NULL,"
    " meter_date INTEGER NOT NULL, meter_time INTEGER NOT NULL,"
    " storage_unit INTEGER NOT NULL, meter_language INTEGER NOT NULL,"
    " date_order INTEGER NOT NULL, clock_format INTEGER NOT NULL,"
    " extended_events INTEGER NOT NULL, download_type INTEGER NOT NULL,"
    " high_count BIGINT NOT NULL, suspect_count BIGINT NOT NULL,"
    " check_strip_count BIGINT NOT NULL, control_count BIGINT NOT NULL,"
    " source_kind SMALLINT NOT NULL, file_sha256 TEXT NOT NULL)",
    "CREATE INDEX downloads_by_meter ON downloads (meter_id, meter_date, meter_time)",
    "CREATE TABLE readings ("
    " meter_id INTEGER NOT NULL REFERENCES meters (meter_id),"
    " reading_date INTEGER NOT NULL, reading_time INTEGER NOT NULL,"
    " stored_value BIGINT NOT NULL, stored_unit SMALLINT NOT NULL,"
    " event_code SMALLINT NOT NULL, occurrence INTEGER NOT NULL,"
    " day_of_week SMALLINT NOT NULL, over_range SMALLINT NOT NULL,"
    " download_id INTEGER NOT NULL REFERENCES downloads (download_id),"
    " PRIMARY KEY (meter_id, reading_date, reading_time, stored_value, stored_unit, event_code, occurrence))",
};

// The name shown for a meter in the chooser.
constexpr const char* MeterNames[] = {
    "ALTER TABLE meters ADD COLUMN shown_name TEXT NOT NULL DEFAULT ''",
};

constexpr SchemaStep Steps[] = {
    {FirstRelease},
    {MeterNames},
};
} // namespace

std::span<const SchemaStep> HistorySchemaSteps()
{
    return Steps;
}

int32_t HistorySchemaVersion()
{
    return int32_t(std::size(Steps));
}
