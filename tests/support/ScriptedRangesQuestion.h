#pragma once
#include <optional>

#include "document/Logbook.h"

// The time ranges dialog for tests: gives a set answer (nullopt: Cancel)
// and counts how often it was asked.
struct ScriptedRangesQuestion {
    std::optional<LogbookRanges> ranges;
    int asked = 0;

    LogbookRangesQuestion Question()
    {
        return [this] {
            ++asked;
            return ranges;
        };
    }
};
