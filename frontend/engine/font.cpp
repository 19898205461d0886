#include "frontend/engine/font.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "frontend/engine/texture_cache.h"
#include "frontend/settings/text_file.h"

namespace {

// Window pixels, neither scaled nor shrunk while the text fits.
constexpr float kBlankWidth = 6.0f;
constexpr float kGlyphGap = 1.0f;

}  // namespace

int ParseFontData(const std::string& text, Glyph glyphs[kGlyphCount])
{
    for (int i = 0; i < kGlyphCount; ++i) glyphs[i] = Glyph{};
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    int read = 0;
    for (; read < kGlyphCount; ++read) {
        char c = 0;
        // The code: everything up to the first blank (the previous line's end comes first).
        do {
            if (!in.get(c)) return read;
        } while (c != ' ');
        // The character itself; for the space entry it is the blank that follows.
        if (!in.get(c)) return read;
        while (c != ' ') {
            if (!in.get(c)) return read;
        }
        Glyph glyph;
        if (!(in >> glyph.left >> glyph.right >> glyph.width)) return read;
        glyphs[read] = glyph;
    }
    return read;
}

bool Font::LoadFontData(const char* file)
{
    std::string text;
    if (!ReadTextFile(file, text)) return false;
    ParseFontData(text, glyphs_);
    return true;
}

bool Font::LoadTexture(const char* file)
{
    texture_ = SharedTextures().Acquire(file);
    if (texture_ == nullptr) return false;
    HoldGlyphWidths(texture_->Width());
    return true;
}

void Font::Shutdown()
{
    texture_.reset();
}

const Glyph& Font::GlyphFor(char c) const
{
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) return glyphs_['?' - 32];
    return glyphs_[code - 32];
}

TextFit FitText(double glyphWidth, double spacingWidth, double limit)
{
    if (glyphWidth + spacingWidth <= limit) return {};
    if (limit <= 0) return {0, 0};
    // The largest factor of the 0.001 grid that fits; the loop only corrects the rounding of the division.
    auto largestFit = [](double fixed, double scaled, double room) {
        double factor = std::floor((room - fixed) / scaled * 1000.0) / 1000.0;
        while (factor > 0 && fixed + scaled * factor > room) factor -= 0.001;
        return static_cast<float>(std::max(factor, 0.0));
    };
    if (spacingWidth < limit && glyphWidth > 0) return {largestFit(spacingWidth, glyphWidth, limit), 1};
    const float all = largestFit(0, glyphWidth + spacingWidth, limit);
    return {all, all};
}

void Font::HoldGlyphWidths(int imageWidth)
{
    for (Glyph& glyph : glyphs_) glyph.width = std::clamp(glyph.width, 0, std::max(imageWidth, 0));
}

void Font::BuildVertexArray(TexturedVertex* vertices, const char* text, float x, float y, float glyphHeight,
                            bool scale, int maxWidth)
{
    scaleX_ = scale ? screenWidth_ / 2560.0f : 1.0f;
    scaleY_ = scale ? screenHeight_ / 1600.0f : 1.0f;

    // The drawn width runs to the last glyph's right edge: its glyphs, the gaps between them and the blanks
    // before the last glyph. Summed in double, which no text of 150 characters can overflow.
    double glyphWidth = 0;
    double spacingWidth = 0;
    double pendingBlanks = 0;
    bool anyGlyph = false;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ' ') {
            pendingBlanks += kBlankWidth;
            continue;
        }
        glyphWidth += static_cast<double>(GlyphFor(*p).width) * scaleX_;
        spacingWidth += pendingBlanks + (anyGlyph ? kGlyphGap : 0);
        pendingBlanks = 0;
        anyGlyph = true;
    }
    const TextFit fit = FitText(glyphWidth, spacingWidth, static_cast<double>(maxWidth) * scaleX_);

    int index = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ' ') {
            x += kBlankWidth * fit.spacing;
            continue;
        }
        const Glyph& glyph = GlyphFor(*p);
        const float right = x + static_cast<float>(glyph.width) * scaleX_ * fit.glyphs;
        const float bottom = y - glyphHeight * scaleY_;
        vertices[index++] = {x, y, 0, glyph.left, 0};
        vertices[index++] = {right, bottom, 0, glyph.right, 1};
        vertices[index++] = {x, bottom, 0, glyph.left, 1};
        vertices[index++] = {x, y, 0, glyph.left, 0};
        vertices[index++] = {right, y, 0, glyph.right, 0};
        vertices[index++] = {right, bottom, 0, glyph.right, 1};
        x = right + kGlyphGap * fit.spacing;
    }
}
