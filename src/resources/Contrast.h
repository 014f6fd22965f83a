#pragma once
#include <cstdint>

// Contrast of colours as the web's accessibility guidelines measure it
// (sRGB relative luminance), and the nearest colour of a wanted hue that a
// reader can tell from its background. Plain C++ so that the list's marks
// and the charts share one rule.
struct Rgb {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);
// From 1 (the same) to 21 (black on white); the order of the two does not matter.
double ContrastRatio(Rgb a, Rgb b);

// Small marks and chart lines need 3:1 to be seen at all.
inline constexpr double GraphicContrast = 3.0;

// `wanted` when it keeps `minimum` against `background`; otherwise the
// colour mixed from it towards white (on a dark background) or black (on a
// light one) just far enough to keep it, so the hue stays recognisable.
// Where that side cannot give it, the other side is tried; failing both,
// white or black, whichever contrasts more.
Rgb ReadableColour(Rgb wanted, Rgb background, double minimum = GraphicContrast);
