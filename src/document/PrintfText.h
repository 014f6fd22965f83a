#pragma once
#include <string>

// The text printf writes for a format and its arguments in the C locale,
// whatever locale the process runs in: numbers always take the point. Our
// report and export formats are printf's ("%3.u", "%4.d", "%-10s",
// "%.2f"), and their output must match it byte for byte.
std::string PrintfText(const char* format, ...);
