/*
 * Writes a reading's value, or the over-range word padded to line up with the values around it.
 */
#include "document/ShownValueText.h"

#include <string_view>
#include <cstring>

#include "document/ShownReadings.h"
#include "model/TextForms.h"
#include "resources/StringTable.h"

char* WriteShownValueText(char* out, const ShownReading& reading, GlucoseUnit unit)
{
    if (!reading.OverRange)
        return WriteValueText(out, reading.Value, unit);
    char limit[TextFormRoom];
    // The limit is written to a scratch buffer only to measure it: "600.0" is five wide, so "HIGH"
    // gets one blank.
    const auto width = size_t(WriteValueText(limit, MeterLimit(unit), unit) - limit);
    const std::string_view high = LoadText(TextId::OverRangeValue);
    // The sizes are unsigned, so a word wider than the limit would wrap to a huge padding without
    // this test.
    const size_t padding = width > high.size() ? width - high.size() : 0;
    std::memset(out, ' ', padding);
    out += padding;
    std::memcpy(out, high.data(), high.size());
    return out + high.size();
}

std::string FormatShownValueText(const ShownReading& reading, GlucoseUnit unit)
{
    char text[TextFormRoom];
    return std::string(text, WriteShownValueText(text, reading, unit));
}

std::string OverRangeText()
{
    return std::string(LoadText(TextId::OverRangeValue));
}
