/*
 * Turns a screenshot back into what the demo layout shows. Layout points are scaled to pixels, and
 * each display cell is sampled at the midpoints of its segment strokes to build a mask. That mask
 * is then matched against the display's own font. At answers black off the picture, so samples
 * near the edge read as unlit.
 */
#include "demo_screen_reader.h"

#include <cmath>

#include "alpha_display.h"
#include "alpha_segment_strokes.h"
#include "demo_placement.h"
#include "program_runner.h"

namespace {

constexpr float kWindowHeight = 800;
// Window pixels per layout unit, fitted on height alone; ScreenX uses the same factor, so width
// and height share one scale.
constexpr float kScale = kWindowHeight / demo_layout::kViewRect.h;

// A lit segment is tinted in the display's blue; an unlit one is a faint grey on black.
bool Lit(const uint8_t* rgb)
{
    return rgb[2] > 120;
}

uint16_t ReadCell(const Screenshot& shot, int cell)
{
    using namespace demo_layout;
    // Strokes are in the font's cell units; these factors convert them to layout units before the
    // cell's offset is added.
    const float cellX = kAlpha.x + cell * kAlpha.charWidth;
    const float toLayoutX = kAlpha.charWidth / kAlphaCellWidth,
                toLayoutY = kAlpha.charHeight / kAlphaCellHeight;
    uint16_t mask = 0;
    for (size_t s = 0; s < kAlphaSegments.size(); ++s) {
        const Stroke& stroke = kAlphaSegments[s];
        const float x = cellX + (stroke.x0 + stroke.x1) / 2 * toLayoutX;
        const float y = kAlpha.y + (stroke.y0 + stroke.y1) / 2 * toLayoutY;
        // Bit s of the mask records whether the midpoint of stroke s is lit.
        if (Lit(shot.At(ScreenX(x), ScreenY(y)))) mask = uint16_t(mask | (1u << s));
    }
    return mask;
}

// The character the display's font draws with `mask`.
char CharacterOf(uint16_t mask)
{
    AlphaDisplay display;
    display.Reset();
    for (int code = ' '; code <= '_'; ++code) {
        // Only the low six bits are stored, so ' ' to '_' are the 64 distinct codes; the first
        // code that draws the same mask wins.
        display.chars[0] = uint8_t(code & 0x3F);
        if (display.GetSegments(0) == mask) return char(code);
    }
    return '?';
}

}  // namespace

bool Screenshot::Load(const std::string& path)
{
    return ReadImage(path, rgba, width, height);
}

const uint8_t* Screenshot::At(int x, int y) const
{
    static const uint8_t kBlack[4] = {};
    if (x < 0 || y < 0 || x >= width || y >= height) return kBlack;
    // Four bytes per pixel in rows of width pixels: for width 1280, pixel (10, 2) starts at byte
    // (2 * 1280 + 10) * 4 = 10280.
    return &rgba[(size_t(y) * width + x) * 4];
}

int ScreenX(float layoutX)
{
    return int(std::lround(layoutX * kScale));
}

int ScreenY(float layoutY)
{
    return int(std::lround(layoutY * kScale));
}

std::string ReadAlphaDisplay(const Screenshot& shot)
{
    std::string text;
    for (int cell = 0; cell < AlphaDisplay::positions; ++cell) text += CharacterOf(ReadCell(shot, cell));
    return text;
}

std::vector<uint8_t> ReelWindow(const Screenshot& shot, int reel)
{
    const demo_layout::Rect& r = demo_layout::kReels[size_t(reel)].rect;
    std::vector<uint8_t> pixels;
    // The ranges are half-open after rounding; each pixel adds three bytes, red, green and blue,
    // with alpha dropped.
    for (int y = ScreenY(r.y); y < ScreenY(r.y + r.h); ++y)
        for (int x = ScreenX(r.x); x < ScreenX(r.x + r.w); ++x)
            pixels.insert(pixels.end(), shot.At(x, y), shot.At(x, y) + 3);
    return pixels;
}
