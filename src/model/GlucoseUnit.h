#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// The scale of a glucose value. Files store it as a 32-bit integer, so a
// damaged file can hold any number: everything but MgdL is read as mmol/L.
enum class GlucoseUnit : int32_t {
    MmolL = 0,  // tenths of mmol/L
    MgdL = 1,   // whole mg/dL
};

// The value in the other scale (1 mmol/L = 18 mg/dL), rounded half up;
// unchanged when both units are the same. A result beyond the 32-bit range
// (only from damaged data) is held at the largest value.
// (Inline: the statistics and the snapshot convert every reading.)
inline uint32_t ConvertGlucose(uint32_t value, GlucoseUnit from, GlucoseUnit to)
{
    const bool fromMgdl = from == GlucoseUnit::MgdL;
    if (fromMgdl == (to == GlucoseUnit::MgdL))
        return value;
    // Whole numbers instead of value * 1.8 + 0.5: the same results, and no
    // floating-point conversion that could leave the 32-bit range.
    const uint64_t v = value;
    const uint64_t converted = fromMgdl ? (v * 10 + 9) / 18  // / 1.8 + 0.5
                                        : (v * 18 + 5) / 10; // * 1.8 + 0.5
    return static_cast<uint32_t>(std::min<uint64_t>(converted, std::numeric_limits<uint32_t>::max()));
}
