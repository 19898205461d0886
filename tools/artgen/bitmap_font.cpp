/*
 * Builds the bitmap font texture in two passes. The first pass renders and measures every glyph's
 * cell to size the texture. The second pass copies each glyph's coverage into its cell, left to
 * right with cellGap empty columns between cells, and records the cell's texture range.
 * fontDataText then prints those ranges.
 */
#include "bitmap_font.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

namespace {

constexpr int cellGap = 2;  // empty columns around every cell, so filtering never reaches a neighbour

struct Cell {
    GlyphImage glyph;
    int inkShift;  // columns from the cell's left edge to the pen position
    int width;
};

// A cell starts at the pen or at the glyph's leftmost ink, whichever is further left. It ends at
// the advance less layoutGap, or at the rightmost ink if that is further. Example: left −1, width
// 6, advance 7, gap 1 gives start −1, inkShift 1 and cell width max(6, 5) + 1 = 7.
Cell makeCell(const Typeface& face, char c, int pixelSize, int layoutGap)
{
    Cell cell{face.render(c, pixelSize), 0, 0};
    // A glyph with no ink, such as the space, is measured from the pen alone.
    const int inkLeft = cell.glyph.width > 0 ? cell.glyph.left : 0;
    const int inkRight = cell.glyph.width > 0 ? cell.glyph.left + cell.glyph.width : 0;
    const int start = std::min(0, inkLeft);
    cell.inkShift = -start;
    cell.width = std::max(cell.glyph.advance - layoutGap, inkRight) - start;
    return cell;
}

int roundUpToFour(int n)
{
    // For example, 13 rounds to 16 and 12 stays 12.
    return (n + 3) / 4 * 4;
}

}  // namespace

BitmapFont buildBitmapFont(const Typeface& face, int pixelSize, int cellHeight, int baseline, int layoutGap)
{
    std::vector<Cell> cells;
    // The total is a leading gap plus each cell's width and its trailing gap.
    int textureWidth = cellGap;
    for (int code = firstGlyph; code < firstGlyph + glyphCount; ++code) {
        cells.push_back(makeCell(face, char(code), pixelSize, layoutGap));
        textureWidth += cells.back().width + cellGap;
    }

    // DDS readers want sides that are multiples of four.
    BitmapFont font{Canvas(roundUpToFour(textureWidth), cellHeight), {}};
    int x = cellGap;
    for (int i = 0; i < glyphCount; ++i) {
        const Cell& cell = cells[i];
        const GlyphImage& g = cell.glyph;
        // Ink must land within rows 0 to cellHeight − 1 when the glyph's top sits top rows above
        // the baseline.
        if (g.rows > 0 && (baseline - g.top < 0 || baseline - g.top + g.rows > cellHeight))
            throw std::runtime_error("glyph '" + std::string(1, char(firstGlyph + i)) +
                                     "' does not fit a cell of " + std::to_string(cellHeight) + " rows");
        for (int row = 0; row < g.rows; ++row)
            for (int col = 0; col < g.width; ++col) {
                // The pen sits inkShift columns into the cell, and the glyph's own left bearing is
                // added on top.
                const int px = x + cell.inkShift + g.left + col, py = baseline - g.top + row;
                const float v = g.coverage[size_t(row) * g.width + col] / 255.0f;
                font.texture.set(px, py, Colour{v, v, v, v});
            }
        const float w = float(font.texture.width());
        // The u values divide by the rounded-up width, so the padding columns at the right are
        // never inside any glyph's range.
        font.glyphs[i] = {x / w, (x + cell.width) / w, cell.width};
        x += cell.width + cellGap;
    }
    return font;
}

std::string fontDataText(const BitmapFont& font)
{
    std::string text;
    char line[96];
    for (int i = 0; i < glyphCount; ++i) {
        const GlyphEntry& g = font.glyphs[i];
        std::snprintf(line, sizeof line, "%d %c %.7f %.7f %d\n", firstGlyph + i, char(firstGlyph + i), g.left,
                      g.right, g.width);
        text += line;
    }
    return text;
}

}  // namespace artgen
