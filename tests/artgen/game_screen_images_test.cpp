// Every image of the game screen's table is in the run tree's Components/Menu/General as a 32-bit PNG of
// its size, with something in each cell, and the cells that the game screen tells apart look different.
// Images drawn without blending are opaque and, where they stand on the panel or the bar, show what lies
// under them; the drop-downs' labels read on one line.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "frontend/game/game_screen_images.h"
#include "image_reader.h"

// Found by argument-dependent lookup, as the image record lives in the global namespace.
void PrintTo(const GameScreenImageFile& f, std::ostream* os)
{
    *os << f.name;
}

namespace {

LoadedImage Read(const char* name)
{
    LoadedImage image;
    EXPECT_TRUE(readImage(std::string(ARTWORK_ROOT) + "/Components/Menu/General/" + name, image)) << name;
    return image;
}
LoadedImage Read(GameScreenImage id)
{
    return Read(GameScreenImageOf(id).name);
}

bool SameColour(const uint8_t* a, const uint8_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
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
    const LoadedImage led = Read(GameScreenImage::StatusLed);
    ASSERT_EQ(led.height, 32);
    auto red = [&](int y) { return led.pixel(led.width / 2, y)[2]; };
    EXPECT_GT(red(led.height * 3 / 4), red(led.height / 4) + 100);
}

// Drawn without blending, a transparent pixel would show black where the picture stands.
TEST_P(GameScreenImageFiles, AreOpaqueUnlessDrawnBlended)
{
    const GameScreenImageFile& f = GetParam();
    if (f.blended) GTEST_SKIP() << "drawn blended";
    const LoadedImage image = Read(f.name);
    ASSERT_EQ(image.width, f.width);
    int transparent = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) transparent += image.alpha(x, y) != 255;
    EXPECT_EQ(transparent, 0);
}

// The panel's controls stand on its face: the corners of every cell of a control's sheet, of the tab frames
// and of the kind strips are the colour the panel's background has where the tab buttons (8, 45) and the
// service row's tick boxes (76, 120) stand, and where the tab frame lies (5, 155).
TEST(PanelFace, EveryControlsCornersShowThePanelUnderIt)
{
    const LoadedImage panel = Read(GameScreenImage::EditPanelBackground);
    ASSERT_EQ(panel.width, 320);
    const uint8_t* face = panel.pixel(8, 45);
    EXPECT_TRUE(SameColour(panel.pixel(76, 120), face));
    EXPECT_TRUE(SameColour(panel.pixel(5, 155), face));
    EXPECT_TRUE(SameColour(panel.pixel(5 + 309, 155 + 575), face));
    for (const GameScreenImageFile& f : kGameScreenImages) {
        const bool control = f.rows == kMouseStateRows;
        const bool panelPicture =
            (f.id >= GameScreenImage::EditPanelLampFrame && f.id <= GameScreenImage::MechTypesFrame) ||
            (f.id >= GameScreenImage::EditLampFrames && f.id <= GameScreenImage::EditCoinFrames);
        if (!control && !panelPicture) continue;
        SCOPED_TRACE(f.name);
        const LoadedImage image = Read(f.name);
        ASSERT_EQ(image.width, f.width);
        const int cw = f.CellWidth(), ch = f.CellHeight();
        for (int row = 0; row < f.rows; ++row)
            for (int col = 0; col < f.columns; ++col) {
                const int x0 = col * cw, y0 = row * ch;
                for (auto [x, y] :
                     {std::pair{x0, y0}, {x0 + cw - 1, y0}, {x0, y0 + ch - 1}, {x0 + cw - 1, y0 + ch - 1}})
                    EXPECT_TRUE(SameColour(image.pixel(x, y), face))
                        << "cell " << col << ", " << row << " at " << x << ", " << y;
            }
    }
}

// The LED stands on the bar from its fifth row down: around the lamp and its glow, the corners of each of
// its cells show the bar's rows that they cover (past the titles the bar's columns are alike).
TEST(StatusLed, ShowsTheBarRowsUnderIt)
{
    const LoadedImage bar = Read(GameScreenImage::TopMenu);
    const LoadedImage led = Read(GameScreenImage::StatusLed);
    ASSERT_EQ(led.width, 16);
    ASSERT_EQ(led.height, 32);
    for (int cell = 0; cell < 2; ++cell)
        for (int y : {0, 1, 14, 15})
            for (int x : {0, 1, 14, 15}) {
                EXPECT_TRUE(SameColour(led.pixel(x, 16 * cell + y), bar.pixel(1000 + x, kStatusLedTop + y)))
                    << "cell " << cell << " at " << x << ", " << y;
            }
}

// Each item of a drop-down is a band 24 pixels high over a flat fill with a line at its foot; its label's
// pixels stand on one line (11 rows at most from the top of the tallest letter to the foot of the lowest) and
// 2 pixels clear of either side.
TEST(DropDowns, EachLabelReadsOnOneLineInsideItsDropDown)
{
    const GameScreenImage menus[] = {GameScreenImage::SubMenuFile, GameScreenImage::SubMenuEdit,
                                     GameScreenImage::SubMenuOptions, GameScreenImage::SubMenuSound};
    for (int m = 0; m < 4; ++m) {
        const LoadedImage image = Read(menus[m]);
        const TopMenuTitle& title = kTopMenuTitles[size_t(m)];
        ASSERT_EQ(image.width, title.dropWidth);
        ASSERT_EQ(image.height, title.dropHeight);
        for (int item = 0; item < title.items; ++item) {
            SCOPED_TRACE(testing::Message() << title.label << " item " << item + 1);
            const uint8_t* fill = image.pixel(0, 24 * item);
            int top = 24, bottom = -1, left = image.width, right = -1;
            for (int y = 0; y < 23; ++y)
                for (int x = 0; x < image.width; ++x) {
                    if (SameColour(image.pixel(x, 24 * item + y), fill)) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            ASSERT_GE(bottom, 0) << "no label";
            EXPECT_LE(bottom - top + 1, 11);
            EXPECT_GE(left, 2);
            EXPECT_LT(right, image.width - 2);
        }
    }
}

}  // namespace
