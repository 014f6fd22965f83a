#pragma once
#include <cstdint>
#include <vector>

#include <QString>

// A printed page as plain data: texts and shapes at device positions, from
// the top left corner of the printable area. Every printer of ours lays its
// pages out as this first (tests read the lists); DrawPageLayout draws it.
struct PageFont {
    QString Family;      // empty: the device's default font
    int PixelHeight = 0; // character height in device units; 0: the family's default size
    bool Bold = false;
    friend bool operator==(const PageFont&, const PageFont&) = default;
};

enum class PageAlign { Left, Right, Center };

// One line of text; (X, Y) is the top of its line cell, as a line printer
// counts, not the baseline. X is the left end, the right end or the middle
// by `Align`.
struct PageText {
    int X = 0;
    int Y = 0;
    QString Text;
    int Font = 0; // index into PageLayout::Fonts
    PageAlign Align = PageAlign::Left;
    uint32_t Rgb = 0x000000;
    friend bool operator==(const PageText&, const PageText&) = default;
};

struct PageLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int Width = 0; // 0: the thinnest line the device draws
    uint32_t Rgb = 0x000000;
    friend bool operator==(const PageLine&, const PageLine&) = default;
};

struct PageRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    uint32_t FillRgb = 0xFFFFFF;
    bool Outline = false; // a thin black frame around the fill
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

struct PageDot {
    int X = 0; // centre
    int Y = 0;
    int Radius = 1;
    uint32_t Rgb = 0x000000;
    friend bool operator==(const PageDot&, const PageDot&) = default;
};

// Drawn in this order: rectangles, lines, dots, texts.
struct PageLayout {
    std::vector<PageFont> Fonts{PageFont{}};
    std::vector<PageText> Texts;
    std::vector<PageLine> Lines;
    std::vector<PageRect> Rects;
    std::vector<PageDot> Dots;
};
