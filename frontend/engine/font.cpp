#include "frontend/engine/font.h"

#include <locale>
#include <sstream>

#include "frontend/engine/texture_cache.h"
#include "frontend/settings/text_file.h"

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
    return texture_ != nullptr;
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

void Font::BuildVertexArray(TexturedVertex* vertices, const char* text, float x, float y, float glyphHeight,
                            bool scale, int maxWidth)
{
    scaleX_ = scale ? screenWidth_ / 2560.0f : 1.0f;
    scaleY_ = scale ? screenHeight_ / 1600.0f : 1.0f;

    int naturalWidth = 0;
    for (const char* p = text; *p != '\0'; ++p) naturalWidth += *p == ' ' ? 6 : GlyphFor(*p).width;
    float shrink = 1.0f;
    if (naturalWidth > maxWidth) {
        while (shrink > 0.0f && static_cast<int>(static_cast<float>(naturalWidth) * shrink) > maxWidth)
            shrink -= 0.001f;
        if (shrink < 0.0f) shrink = 0.0f;  // a negative maximum width: draw nothing wide rather than loop
    }

    int index = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == ' ') {
            x += 6.0f;
            continue;
        }
        const Glyph& glyph = GlyphFor(*p);
        const float right = x + static_cast<float>(glyph.width) * scaleX_ * shrink;
        const float bottom = y - glyphHeight * scaleY_;
        vertices[index++] = {x, y, 0, glyph.left, 0};
        vertices[index++] = {right, bottom, 0, glyph.right, 1};
        vertices[index++] = {x, bottom, 0, glyph.left, 1};
        vertices[index++] = {x, y, 0, glyph.left, 0};
        vertices[index++] = {right, y, 0, glyph.right, 0};
        vertices[index++] = {right, bottom, 0, glyph.right, 1};
        x = right + 1.0f;
    }
}
