// Bitmap fonts: the glyph table, the font texture and the layout of a line of text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontend/engine/texture.h"
#include "frontend/engine/vertex_buffers.h"

// One printable ASCII glyph: its horizontal range in the font texture and its width in pixels.
struct Glyph {
    float left = 0;
    float right = 0;
    int width = 0;
};

constexpr int kGlyphCount = 95;  // characters 32 (space) to 126

// Reads the 95 entries of a font data file: per line the character code, a blank, the character itself
// (a blank for the space), a blank, then left u, right u and the width. Glyphs start zeroed; reading stops at
// the end of the text, leaving the glyphs not read at zero. Returns how many entries were read.
int ParseFontData(const std::string& text, Glyph glyphs[kGlyphCount]);

// How much a line of text is squeezed to take at most `limit` pixels: the glyphs shrink first, by a factor on a
// grid of 0.001; the gaps and blanks keep their pixels unless they alone leave no room, and then everything
// shrinks alike. Both factors are 1 when the line fits, 0 when the limit is not positive.
struct TextFit {
    float glyphs = 1;
    float spacing = 1;
};
TextFit FitText(double glyphWidth, double spacingWidth, double limit);

// A bitmap font: the glyph table and the texture holding the glyphs side by side.
class Font {
public:
    Font(float screenWidth, float screenHeight) : screenHeight_(screenHeight), screenWidth_(screenWidth) {}

    bool LoadFontData(const char* file);  // false when the file cannot be opened
    // Loads the texture, then holds every glyph's width to the texture's width.
    bool LoadTexture(const char* file);
    // Widths outside 0..imageWidth (a damaged data file) are held to that range.
    void HoldGlyphWidths(int imageWidth);
    void Shutdown();

    // Lays out text from (x, y), the top-left corner in the centred, y-up space, into six vertices a character.
    // With scale the glyphs and maxWidth are in the 2560 x 1600 design space. A glyph is followed by a one-pixel
    // gap, a blank moves 6 pixels. Text whose drawn width, gaps and blanks included, exceeds maxWidth is squeezed
    // (FitText) so that it ends within maxWidth, never clipped. Characters without a glyph draw as '?'.
    void BuildVertexArray(TexturedVertex* vertices, const char* text, float x, float y, float glyphHeight,
                          bool scale, int maxWidth);

    const Texture* GetTexture() const { return texture_.get(); }
    const Glyph& GlyphFor(char c) const;

private:
    float screenHeight_ = 0;
    float screenWidth_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    Glyph glyphs_[kGlyphCount];
    std::shared_ptr<const Texture> texture_;  // shared with every user of the same file
};
