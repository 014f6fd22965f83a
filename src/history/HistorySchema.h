#pragma once
#include <cstdint>
#include <span>

// The schema of a history file, as the steps that made it: step n brings a
// file of version n - 1 to version n, so a history from any earlier release
// is carried forward. The statements are plain SQL that other databases
// read too.
struct SchemaStep {
    std::span<const char* const> statements;
};

std::span<const SchemaStep> HistorySchemaSteps();

// The version this build writes: the number of steps.
int32_t HistorySchemaVersion();

// Marks an SQLite file as a Kelvora history ("KVRH"), so another program's
// database is never taken for one.
inline constexpr int32_t HistoryApplicationId = 0x4B565248;
