// Where the demo display's sixteen segments lie in a character cell: the pictures are painted from these
// strokes, and tests read a drawn display back at them.
#pragma once

#include <array>

namespace demo_layout {

struct Stroke {
    float x0, y0, x1, y1;
};

constexpr int kAlphaCellWidth = 60, kAlphaCellHeight = 96;
constexpr float kAlphaBottom = 82;  // the bottom bars' line; the dot and comma sit on it

// A 16-segment character in a 60 x 96 cell, in the display's segment bit order: a1 a2 b c d2 d1 e f (the
// outer ring clockwise from the top left), then the inner segments clockwise from the top: the upper
// vertical, the upper right diagonal, the right bar, the lower right diagonal, the lower vertical, the lower
// left diagonal, the left bar, the upper left diagonal. So '1' (0x1100) lights the two verticals and '-'
// (0x4400) the two bars.
constexpr std::array<Stroke, 16> AlphaSegmentStrokes()
{
    constexpr float aL = 12, aR = 48, aT = 10, aB = kAlphaBottom, aM = 46, aC = 30, gap = 2.5f;
    return {{
        {aL + gap, aT, aC - gap, aT},
        {aC + gap, aT, aR - gap, aT},
        {aR, aT + gap, aR, aM - gap},
        {aR, aM + gap, aR, aB - gap},
        {aC + gap, aB, aR - gap, aB},
        {aL + gap, aB, aC - gap, aB},
        {aL, aM + gap, aL, aB - gap},
        {aL, aT + gap, aL, aM - gap},
        {aC, aT + 5, aC, aM - 4},
        {aC + 3, aM - 5, aR - 4, aT + 6},
        {aC + gap, aM, aR - gap, aM},
        {aC + 3, aM + 5, aR - 4, aB - 6},
        {aC, aM + 4, aC, aB - 5},
        {aC - 3, aM + 5, aL + 4, aB - 6},
        {aL + gap, aM, aC - gap, aM},
        {aC - 3, aM - 5, aL + 4, aT + 6},
    }};
}
constexpr std::array<Stroke, 16> kAlphaSegments = AlphaSegmentStrokes();

}  // namespace demo_layout
