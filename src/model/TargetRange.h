#pragma once
#include <cstdint>

// The low and high boundaries of one target band, in the scale of its unit:
// whole mg/dL, or tenths of mmol/L.
struct TargetRange {
    uint32_t Low = 0;
    uint32_t High = 0;
    friend bool operator==(const TargetRange&, const TargetRange&) = default;
};
