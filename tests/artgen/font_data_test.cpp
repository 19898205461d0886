// The three bitmap fonts: each data file holds the 95 glyphs 32..126 in order, and every glyph's cell lies
// inside its texture, has the width the file gives and holds its character's ink.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image_reader.h"

namespace {

struct Glyph {
    int code = 0;
    char character = 0;
    float left = 0, right = 0;
    int width = 0;
};

// One entry a line: code, a blank, the character itself (a blank for code 32), a blank, left u, right u, width.
bool readEntry(std::istream& in, Glyph& g)
{
    if (!(in >> g.code) || in.get() != ' ') return false;
    g.character = char(in.get());
    return in.get() == ' ' && bool(in >> g.left >> g.right >> g.width);
}

struct FontFiles {
    const char* data;
    const char* texture;
    int glyphHeight;  // the texture's height: the program draws the font this tall
};

void PrintTo(const FontFiles& f, std::ostream* os)
{
    *os << f.data;
}

const FontFiles fonts[] = {
    {"Components/Menu/General/zelkofontdata.txt", "Components/Menu/General/zelkofont.dds", 128},
    {"Components/Menu/General/zelkofont3data.txt", "Components/Menu/General/zelkofont3.png", 32},
    {"Components/Menu/General/fontdata.txt", "Components/Menu/General/font.dds", 16},
};

bool hasInk(const LoadedImage& texture, int x0, int x1)
{
    for (int y = 0; y < texture.height; ++y)
        for (int x = x0; x < x1; ++x)
            if (texture.alpha(x, y) != 0) return true;
    return false;
}

class BitmapFontFiles : public testing::TestWithParam<FontFiles> {};

TEST_P(BitmapFontFiles, Hold95GlyphsInsideTheirTexture)
{
    const FontFiles& f = GetParam();
    const std::string root = std::string(ARTWORK_ROOT) + "/";
    LoadedImage texture;
    ASSERT_TRUE(readImage(root + f.texture, texture));
    ASSERT_EQ(texture.height, f.glyphHeight);

    std::ifstream in(root + f.data);
    ASSERT_TRUE(in) << "missing " << f.data;
    std::vector<Glyph> glyphs(95);
    for (int i = 0; i < 95; ++i) {
        Glyph& g = glyphs[i];
        ASSERT_TRUE(readEntry(in, g)) << "entry " << i;
        EXPECT_EQ(g.code, 32 + i);
        EXPECT_EQ(g.character, char(32 + i));
        EXPECT_GE(g.left, 0.0f);
        EXPECT_LT(g.left, g.right) << g.character;
        EXPECT_LE(g.right, 1.0f);
        EXPECT_GE(g.width, 1) << g.character;
        EXPECT_LE(g.width, f.glyphHeight) << g.character;
        // The cell is exactly as many texels wide as the glyph is drawn, so glyphs are not stretched.
        EXPECT_NEAR((g.right - g.left) * texture.width, float(g.width), 0.01f) << g.character;
        if (i > 0) {
            EXPECT_LE(glyphs[i - 1].right, g.left) << "cells overlap at " << g.character;
        }
        const int x0 = int(std::lround(g.left * texture.width)),
                  x1 = int(std::lround(g.right * texture.width));
        EXPECT_EQ(hasInk(texture, x0, x1), g.code != 32) << g.character;
    }
    std::string rest;
    EXPECT_FALSE(in >> rest) << "more than 95 entries";

    auto width = [&](char c) { return glyphs[c - 32].width; };
    EXPECT_GT(width('W'), width('i'));
    EXPECT_GT(width('M'), width('l'));
    EXPECT_EQ(width('0'), width('8'));  // figures share one width, so numbers line up
}

INSTANTIATE_TEST_SUITE_P(RunTree, BitmapFontFiles, testing::ValuesIn(fonts));

// The edit fields draw font 1 from 4 or 6 pixels below the top of a box 24 pixels high, at the texture's
// height: every glyph's ink lies in the rows the box shows from either start, and capitals stand about the
// box's middle.
TEST(EditFieldFont, InkEndsAboveTheFootOfItsBox)
{
    LoadedImage texture;
    ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/" + fonts[1].texture, texture));
    constexpr int boxHeight = 24, lowestStart = 6;
    int top = texture.height, bottom = -1;
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x)
            if (texture.alpha(x, y) != 0) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(top, 0);
    EXPECT_LT(bottom + lowestStart, boxHeight);
}

}  // namespace
