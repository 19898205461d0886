// Reels drawn and read back: which part of the band shows at the window's thirds, the symbol lamps behind the
// band, and a disc reel's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/render/machine_fixture.h"

namespace {

// Band cell j of 16 is (255, 16 j, 0): the cell shows in the green to red ratio whatever the light.
Rgba Cell(int j)
{
    return {255, static_cast<uint8_t>(16 * j), 0, 255};
}

int CellOf(Rgba c)
{
    return c.r < 100 ? -1 : static_cast<int>(std::lround(c.g * 255.0 / c.r / 16));
}

class Reels : public MachineGlTest {
protected:
    // Reel 0 at layout (1024, 512), 512 x 1536: pixels 64..96 across, 32..128 down.
    ReelRecord& PlaceReel(uint32_t type = kBandReel)
    {
        ReelRecord& reel = state->records.reels[0];
        reel.shown = 1, reel.type = type;
        reel.x = 1024, reel.y = 512, reel.w = 512, reel.h = 1536;
        reel.steps = 96, reel.symbols = 16;
        return reel;
    }
};

}  // namespace

TEST_F(Reels, TheBandShowsThreeSixteenthsMovingDownAsThePositionGrows)
{
    struct Case {
        const char* name;
        int32_t position, offset;
        uint8_t horizontal;
        int top, middle, bottom;  // cells at the window's thirds
    };
    const Case cases[] = {
        {"position 0", 0, 0, 0, 0, 1, 2},
        {"one cell on: the band moves down", 6, 0, 0, 15, 0, 1},
        {"offset one cell", 0, 6, 0, 1, 2, 3},
        // A reversed reel's polling mirrors the core's step: core step 6 of 96 is position 89.
        {"reversed at core step 6", 96 - 6 - 1, 0, 0, 1, 2, 3},
        {"horizontal: left, middle, right", 6, 0, 1, 15, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.horizontal != 0)
            Load(graphics->bands[0], 16, 4, [](int x, int) { return Cell(x); });
        else
            Load(graphics->bands[0], 4, 16, [](int, int y) { return Cell(y); });
        ReelRecord& reel = PlaceReel();
        reel.position = c.position, reel.offset = c.offset, reel.horizontal = c.horizontal;
        if (c.horizontal != 0) reel.w = 1536, reel.h = 512;  // pixels 64..160 across, 32..64 down
        ASSERT_TRUE(Render());
        const int shown[3] = {c.top, c.middle, c.bottom};
        for (int third = 0; third < 3; ++third) {
            const int along = 32 * third + 16;
            const Rgba pixel = c.horizontal != 0 ? Pixel(64 + along, 48) : Pixel(80, 32 + along);
            EXPECT_EQ(CellOf(pixel), shown[third]) << "third " << third << ": " << Describe(pixel);
        }
        TearDown();
    }
}

// The lamp values reach the shader bottom lamp first, the centres top lamp first: each lamp lights its own
// symbol where the back mask lets light through.
TEST_F(Reels, EachSymbolLampLightsItsThirdOfTheWindow)
{
    for (int lit = 0; lit < 3; ++lit) {
        SCOPED_TRACE(lit);
        SetUp();
        LoadFlat(graphics->bands[0], {120, 120, 120, 255});
        LoadFlat(graphics->maskBackBands[0], {255, 255, 255, 255});
        ReelRecord& reel = PlaceReel();
        for (int k = 0; k < 3; ++k) reel.lampNumbers[k] = static_cast<uint16_t>(40 + k);
        state->records.lamps[40 + lit].brightness = 1.0f;
        ASSERT_TRUE(Render());
        for (int third = 0; third < 3; ++third) {
            if (third == lit) continue;
            EXPECT_TRUE(Brighter(Pixel(80, 48 + 32 * lit), Pixel(80, 48 + 32 * third), 20))
                << Describe(Pixel(80, 48 + 32 * lit)) << " against third " << third << " "
                << Describe(Pixel(80, 48 + 32 * third));
        }
        TearDown();
    }
}

TEST_F(Reels, ADiscAtAQuarterTurnShowsItsTopLeftAtTheTopRight)
{
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, yellow{255, 255, 0, 255};
    Load(graphics->bands[0], 16, 16,
         [&](int x, int y) { return y < 8 ? (x < 8 ? red : green) : (x < 8 ? yellow : blue); });
    ReelRecord& reel = PlaceReel(kDiscReel);
    reel.h = 512;  // pixels 64..96 both ways
    reel.position = 24;
    reel.lampNumbers[5] = 7;
    ASSERT_TRUE(Render());
    const auto dominant = [](Rgba c) {
        return Rgba{uint8_t(c.r > 150 ? 255 : 0), uint8_t(c.g > 150 ? 255 : 0), uint8_t(c.b > 150 ? 255 : 0),
                    255};
    };
    EXPECT_TRUE(Near(dominant(Pixel(90, 38)), red)) << Describe(Pixel(90, 38));
    EXPECT_TRUE(Near(dominant(Pixel(90, 58)), green)) << Describe(Pixel(90, 58));
    EXPECT_TRUE(Near(dominant(Pixel(70, 58)), blue)) << Describe(Pixel(70, 58));
    EXPECT_TRUE(Near(dominant(Pixel(70, 38)), yellow)) << Describe(Pixel(70, 38));
    EXPECT_EQ(reel.lampNumbers[5], 7)
        << "drawing leaves the records alone: the edit panel keeps a disc's lamps";
}

// The reel window divides by the steps and the band painter by the symbols.
TEST_F(Reels, AReelWithoutStepsOrSymbolsIsNotDrawn)
{
    for (uint32_t type : {kBandReel, kDiscReel})
        for (bool noSteps : {true, false}) {
            SetUp();
            LoadFlat(graphics->bands[0], {0, 0, 200, 255});
            ReelRecord& reel = PlaceReel(type);
            if (noSteps)
                reel.steps = 0;
            else
                reel.symbols = 0;
            ASSERT_TRUE(Render());
            EXPECT_PIXEL(80, 48, (Rgba{0, 0, 0, 255}));
            TearDown();
        }
}
