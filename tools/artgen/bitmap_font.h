// Bitmap fonts for the front end: the 95 printable ASCII glyphs side by side in one texture row,
// and the font data file that gives each glyph's texture range and width.
#pragma once

#include <array>
#include <string>

#include "canvas.h"
#include "typeface.h"

namespace artgen {

constexpr int firstGlyph = 32;  // space
constexpr int glyphCount = 95;  // 32..126

struct GlyphEntry {
    float left = 0;   // texture u of the cell's left edge
    float right = 0;  // texture u of the cell's right edge
    int width = 0;    // cell width in pixels
};

struct BitmapFont {
    Canvas texture;
    std::array<GlyphEntry, glyphCount> glyphs;
};

// Every glyph gets a cell as tall as the texture with its baseline at the given row; a cell is as wide as
// the glyph's advance less `layoutGap`, the pixels the program's text layout puts after every glyph (widened
// to hold any ink outside it), so text drawn cell after cell is spaced as the face intends. Glyph texels are
// white with the coverage in alpha, and the colour channels carry the same value, so a shader may read
// either.
BitmapFont buildBitmapFont(const Typeface& face, int pixelSize, int cellHeight, int baseline,
                           int layoutGap = 0);

// One line per glyph: code, the character, left u, right u, width ("32" is followed by the blank itself).
std::string fontDataText(const BitmapFont& font);

}  // namespace artgen
