// One TrueType face through FreeType: measures and draws text, and renders single glyphs for bitmap fonts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace artgen {

// A rendered glyph: coverage bytes (rows top to bottom) placed relative to the pen on the baseline.
struct GlyphImage {
    int left = 0;  // first column relative to the pen
    int top = 0;   // rows above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;  // pen movement in whole pixels
    std::vector<uint8_t> coverage;
};

enum class Align { Left, Centre, Right };

class Typeface {
public:
    explicit Typeface(const std::string& path);  // throws std::runtime_error
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    GlyphImage render(char c, int pixelSize) const;
    int measure(std::string_view text, int pixelSize) const;
    // Height of a capital letter above the baseline.
    int capHeight(int pixelSize) const;
    // Draws text with its baseline at y; x is its left edge, centre or right edge.
    void draw(Canvas& canvas, std::string_view text, int pixelSize, float x, float baseline, Colour colour,
              Align align = Align::Left) const;
    // Draws text vertically centred on its capital letters in the box.
    void drawCentred(Canvas& canvas, std::string_view text, int pixelSize, float left, float top, float right,
                     float bottom, Colour colour) const;

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace artgen
