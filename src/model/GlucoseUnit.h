#pragma once
#include <cstdint>

// The scale of a glucose value. Files store it as a 32-bit integer, so a
// damaged file can hold any number: everything but MgdL is read as mmol/L.
enum class GlucoseUnit : int32_t {
    MmolL = 0,  // tenths of mmol/L
    MgdL = 1,   // whole mg/dL
};

// The value in the other scale (1 mmol/L = 18 mg/dL), rounded half up;
// unchanged when both units are the same. A result beyond the 32-bit range
// (only from damaged data) is held at the largest value.
uint32_t ConvertGlucose(uint32_t value, GlucoseUnit from, GlucoseUnit to);
