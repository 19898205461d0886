/*
 * Wraps one FreeType library and face, opened in the constructor and released in the destructor.
 * Each glyph is rendered afresh at the requested size and copied out of FreeType's glyph slot, and
 * measuring, cap height and drawing are all built on that render.
 */
#include "typeface.h"

#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace artgen {

Typeface::Typeface(const std::string& path)
{
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        // The library is released here because a throwing constructor runs no destructor.
        FT_Done_FreeType(library_);
        throw std::runtime_error("cannot open font " + path);
    }
}

Typeface::~Typeface()
{
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

GlyphImage Typeface::render(char c, int pixelSize) const
{
    if (FT_Set_Pixel_Sizes(face_, 0, pixelSize) != 0 ||
        FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        throw std::runtime_error(std::string("cannot render glyph '") + c + "'");
    const FT_GlyphSlot slot = face_->glyph;
    GlyphImage glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(slot->bitmap.width);
    glyph.rows = int(slot->bitmap.rows);
    // The advance is in 1/64 pixel, and adding 32 before the shift rounds to nearest: 600 becomes
    // 9.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(size_t(glyph.width) * glyph.rows);
    // Rows are read by the bitmap's pitch, which can exceed its width, and are packed tightly by
    // width.
    for (int y = 0; y < glyph.rows; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[size_t(y) * glyph.width + x] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    return glyph;
}

int Typeface::measure(std::string_view text, int pixelSize) const
{
    int width = 0;
    // Sums the rounded advances with no kerning, which matches how draw moves its pen.
    for (char c : text) width += render(c, pixelSize).advance;
    return width;
}

int Typeface::capHeight(int pixelSize) const
{
    return render('H', pixelSize).top;
}

void Typeface::draw(Canvas& canvas, std::string_view text, int pixelSize, float x, float baseline,
                    Colour colour, Align align) const
{
    if (align != Align::Left) {
        const int width = measure(text, pixelSize);
        x -= align == Align::Centre ? width / 2.0f : float(width);
    }
    // The pen and baseline are rounded to whole pixels so that glyph bitmaps land on the pixel
    // grid.
    int pen = int(std::lround(x));
    const int base = int(std::lround(baseline));
    for (char c : text) {
        const GlyphImage g = render(c, pixelSize);
        for (int y = 0; y < g.rows; ++y)
            for (int gx = 0; gx < g.width; ++gx)
                canvas.blend(pen + g.left + gx, base - g.top + y, colour,
                             g.coverage[size_t(y) * g.width + gx] / 255.0f);
        pen += g.advance;
    }
}

void Typeface::drawCentred(Canvas& canvas, std::string_view text, int pixelSize, float left, float top,
                           float right, float bottom, Colour colour) const
{
    // The baseline sits half a cap height below the middle of the box: a box from 0 to 40 with cap
    // height 14 gives 27.
    const float baseline = (top + bottom) / 2 + capHeight(pixelSize) / 2.0f;
    draw(canvas, text, pixelSize, (left + right) / 2, baseline, colour, Align::Centre);
}

}  // namespace artgen
