#include "model/GlucoseUnit.h"

#include <algorithm>
#include <limits>

namespace {

bool IsMgdL(GlucoseUnit unit)
{
    return unit == GlucoseUnit::MgdL;
}

} // namespace

uint32_t ConvertGlucose(uint32_t value, GlucoseUnit from, GlucoseUnit to)
{
    if (IsMgdL(from) == IsMgdL(to))
        return value;
    // Whole numbers instead of value * 1.8 + 0.5: the same results, and no
    // floating-point conversion that could leave the 32-bit range.
    const uint64_t v = value;
    const uint64_t converted = IsMgdL(from) ? (v * 10 + 9) / 18  // / 1.8 + 0.5
                                            : (v * 18 + 5) / 10; // * 1.8 + 0.5
    return static_cast<uint32_t>(
        std::min<uint64_t>(converted, std::numeric_limits<uint32_t>::max()));
}
