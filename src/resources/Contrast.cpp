#include "resources/Contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
double Linear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Mix(uint8_t from, uint8_t to, double t)
{
    return uint8_t(std::lround(from + (to - from) * t));
}

Rgb MixTowards(Rgb from, Rgb to, double t)
{
    return {Mix(from.R, to.R, t), Mix(from.G, to.G, t), Mix(from.B, to.B, t)};
}

// The least mix towards `end` that keeps `minimum`, in steps fine enough
// that the result is the nearest one an eye could tell apart.
std::optional<Rgb> LeastMix(Rgb wanted, Rgb end, Rgb background, double minimum)
{
    constexpr int Steps = 256;
    for (int step = 1; step <= Steps; ++step) {
        const Rgb mixed = MixTowards(wanted, end, double(step) / Steps);
        if (ContrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return std::nullopt;
}
} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.R) + 0.7152 * Linear(colour.G) + 0.0722 * Linear(colour.B);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableColour(Rgb wanted, Rgb background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    // A background darker than the middle grey (equal contrast to black and
    // white) gets lighter marks.
    const bool dark = RelativeLuminance(background) < 0.179;
    if (const auto mixed = LeastMix(wanted, dark ? white : black, background, minimum))
        return *mixed;
    if (const auto mixed = LeastMix(wanted, dark ? black : white, background, minimum))
        return *mixed;
    return ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
}
