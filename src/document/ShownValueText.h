#pragma once
#include <string>

#include "model/GlucoseUnit.h"

struct ShownReading;

// A reading's value as a person reads it: the value text of its shown
// value (" 85.0", " 5.5"), or for an over-range reading "HIGH"
// right-aligned in the width of the meter limit's text (" HIGH" in mg/dL,
// "HIGH" in mmol/L). Write... puts it at `out` (TextFormRoom characters of
// room) and returns its end.
char* WriteShownValueText(char* out, const ShownReading& reading, GlucoseUnit unit);
std::string FormatShownValueText(const ShownReading& reading, GlucoseUnit unit);

// "HIGH" alone, for figures that stand for an over-range reading.
std::string OverRangeText();
