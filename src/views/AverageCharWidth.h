#pragma once

class QFont;

// The average width of a font's characters, taken over the 52 letters as
// dialog units take it (a font's own "average" width is often narrower
// than its digits).
double AverageCharWidth(const QFont& font);
