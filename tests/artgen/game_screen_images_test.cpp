// Every image of the game screen's table is in the run tree's Components/Menu/General as a 32-bit PNG of
// its size, with something in each cell, and the cells that the game screen tells apart look different.
#include <string>

#include <gtest/gtest.h>

#include "frontend/game/game_screen_images.h"
#include "image_reader.h"

namespace {

void PrintTo(const GameScreenImageFile& f, std::ostream* os)
{
    *os << f.name;
}

int visiblePixels(const LoadedImage& image, int x0, int y0, int width, int height)
{
    int visible = 0;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) visible += image.alpha(x, y) != 0;
    return visible;
}

bool sameCell(const LoadedImage& image, int x0, int y0, int x1, int y1, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                if (image.pixel(x0 + x, y0 + y)[c] != image.pixel(x1 + x, y1 + y)[c]) return false;
    return true;
}

class GameScreenImageFiles : public testing::TestWithParam<GameScreenImageFile> {};

TEST_P(GameScreenImageFiles, AreInTheRunTreeAtTheirSize)
{
    const GameScreenImageFile& f = GetParam();
    LoadedImage image;
    ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/Components/Menu/General/" + f.name, image))
        << "missing or unreadable";
    EXPECT_EQ(image.format, FIF_PNG);
    EXPECT_EQ(image.bitsPerPixel, 32);
    ASSERT_EQ(image.width, f.width);
    ASSERT_EQ(image.height, f.height);

    const int cw = f.CellWidth(), ch = f.CellHeight();
    for (int row = 0; row < f.rows; ++row)
        for (int col = 0; col < f.columns; ++col)
            EXPECT_GT(visiblePixels(image, col * cw, row * ch, cw, ch), 0) << "cell " << col << ", " << row;

    // Mouse states must show, and so must a tick box's or a toggle's two frames (the kind buttons repeat a
    // label where tabs lack a kind, so their columns are not compared).
    if (f.rows == kMouseStateRows) {
        for (int col = 0; col < f.columns; ++col)
            for (int a = 0; a < f.rows; ++a)
                for (int b = a + 1; b < f.rows; ++b)
                    EXPECT_FALSE(sameCell(image, col * cw, a * ch, col * cw, b * ch, cw, ch))
                        << "column " << col << ": states " << a << " and " << b << " look the same";
        if (f.columns == 2) {
            EXPECT_FALSE(sameCell(image, 0, 0, cw, 0, cw, ch)) << "the two frames look the same";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RunTree, GameScreenImageFiles, testing::ValuesIn(kGameScreenImages));

// The status LED is drawn from the upper half when off and the lower when on: the lit half is brighter.
TEST(StatusLed, LitHalfIsBelowAndBrighter)
{
    LoadedImage led;
    ASSERT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/Components/Menu/General/StatusLED.png", led));
    auto red = [&](int y) { return led.pixel(led.width / 2, y)[2]; };
    EXPECT_GT(red(led.height * 3 / 4), red(led.height / 4) + 100);
}

}  // namespace
