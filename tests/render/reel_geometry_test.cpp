// Where a band reel's window and a disc reel's turn stand, without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/render/reel_geometry.h"

namespace {

ReelRecord Reel(uint16_t steps, int32_t offset, int32_t position, uint8_t symbols = 12)
{
    ReelRecord reel;
    reel.steps = steps;
    reel.offset = offset;
    reel.position = position;
    reel.symbols = symbols;
    return reel;
}

}  // namespace

TEST(ReelGeometry, TheBandWindowIsThreeSixteenthsMovingUpTheBandAsThePositionGrows)
{
    struct Case {
        const char* name;
        ReelRecord reel;
        float start, end;
    };
    const Case cases[] = {
        {"position 0 wraps to the band's top", Reel(96, 0, 0), 1.0f, 1.1875f},
        {"position 1", Reel(96, 0, 1), 0.98958333f, 1.1770833f},
        {"offset 6 is one cell of 16 on", Reel(96, 6, 0), 1.0625f, 1.25f},
        {"a whole turn", Reel(96, 0, 96), 0.0f, 0.1875f},
        {"20 steps", Reel(20, 3, 7), 0.8f, 0.9875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ReelWindow> window = BandReelWindow(c.reel);
        ASSERT_TRUE(window.has_value());
        EXPECT_NEAR(window->start, c.start, 1e-5);
        EXPECT_NEAR(window->end, c.end, 1e-5);
    }
}

TEST(ReelGeometry, ADiscTurnsByItsStepsOfAWholeTurn)
{
    EXPECT_FLOAT_EQ(*DiscReelAngle(Reel(96, 0, 24)), 90.0f);
    EXPECT_FLOAT_EQ(*DiscReelAngle(Reel(96, 20, 4)), 90.0f);
    EXPECT_FLOAT_EQ(*DiscReelAngle(Reel(64, 0, 48)), 270.0f);
}

// Both kinds divide by the steps, and the painter by the symbols: such a reel is left out.
TEST(ReelGeometry, AReelWithoutStepsOrSymbolsHasNoWindowAndNoTurn)
{
    for (const ReelRecord& reel : {Reel(0, 0, 0), Reel(96, 0, 0, 0), Reel(0, 5, 3, 0)}) {
        EXPECT_FALSE(ReelIsDrawable(reel));
        EXPECT_FALSE(BandReelWindow(reel).has_value());
        EXPECT_FALSE(DiscReelAngle(reel).has_value());
    }
}

// Offsets and positions come from saved files: their sums must not overflow (the sanitizer build traps it).
TEST(ReelGeometry, ExtremeOffsetsAndPositionsGiveFiniteValues)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    for (const ReelRecord& reel : {Reel(65535, kMax, kMin), Reel(65535, kMin, kMax), Reel(1, kMax, kMax)}) {
        const std::optional<ReelWindow> window = BandReelWindow(reel);
        ASSERT_TRUE(window.has_value());
        EXPECT_TRUE(std::isfinite(window->start) && std::isfinite(window->end));
        EXPECT_TRUE(std::isfinite(*DiscReelAngle(reel)));
    }
}
