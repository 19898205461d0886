// The game screen's fixed tables and small sums: the loading bar, the layout pictures' names, the meter digits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "frontend/game/layout_picture_names.h"
#include "frontend/game/loading_screen_layout.h"
#include "frontend/game/meter_digits.h"

namespace {

TEST(LoadingBar, WidthGrowsWithProgressInBackgroundPixels)
{
    LoadingGeometry geometry;
    geometry.barX = 240;
    geometry.barY = 640;
    geometry.barWidth = 500;
    geometry.barHeight = 28;
    const struct {
        int progress;
        LoadingScale scale;
        ScreenRect expected;
    } cases[] = {
        {349, {1, 1}, {240, 640, 250, 28}},      // half of 698 steps: half the width
        {349, {0.5f, 2}, {120, 1280, 125, 56}},  // scaled with the background
        {698, {1, 1}, {240, 640, 500, 28}},      // full
        {0, {1, 1}, {240, 640, 0, 28}},
        {1396, {1, 1}, {240, 640, 1000, 28}},  // past the end the bar grows on
    };
    for (const auto& c : cases) {
        const ScreenRect bar = LoadingBarRect(geometry, c.progress, c.scale);
        EXPECT_NEAR(bar.x, c.expected.x, 1e-3) << c.progress;
        EXPECT_NEAR(bar.y, c.expected.y, 1e-3) << c.progress;
        EXPECT_NEAR(bar.w, c.expected.w, 1e-3) << c.progress;
        EXPECT_NEAR(bar.h, c.expected.h, 1e-3) << c.progress;
    }
}

// Steps in a row of one stage draw a frame only once a frame period has passed; a new stage line shows at once.
TEST(LoadingFrames, AFrameIsDrawnPerFramePeriodAndAtEveryNewStage)
{
    LoadingFramePace pace(100);
    const struct {
        int stage;
        int64_t now;
        bool due;
    } steps[] = {
        {1, 5000, true},                    // the first frame
        {1, 5050, false},                   // within the period
        {1, 5099, false}, {1, 5100, true},  // a period after the last frame drawn
        {1, 5150, false}, {2, 5151, true},  // a new stage line
        {2, 5200, false}, {2, 5251, true}, {17, 5252, true},
    };
    for (const auto& step : steps) EXPECT_EQ(pace.Due(step.stage, step.now), step.due) << step.now;
}

// The background's size maps its pixels to the screen; without a background the geometry is screen pixels.
TEST(LoadingBar, ScaleComesFromTheBackgroundAndIsOneWithoutIt)
{
    const LoadingScale screenSized = LoadingScaleFor(1280, 800, 1280, 800);
    EXPECT_EQ(screenSized.x, 1);
    EXPECT_EQ(screenSized.y, 1);
    const LoadingScale larger = LoadingScaleFor(1280, 800, 2560, 400);
    EXPECT_FLOAT_EQ(larger.x, 0.5f);
    EXPECT_FLOAT_EQ(larger.y, 2.0f);
    const LoadingScale missing = LoadingScaleFor(1280, 800, 0, 0);
    EXPECT_TRUE(std::isfinite(missing.x) && std::isfinite(missing.y));
    EXPECT_EQ(missing.x, 1);
    EXPECT_EQ(missing.y, 1);
}

TEST(LoadingStages, EighteenTexts)
{
    EXPECT_EQ(kLoadingStageTexts.size(), 18u);
    EXPECT_STREQ(kLoadingStageTexts[loading_stage::kLampsOff], "Loading Lamp Off Image");
    EXPECT_STREQ(kLoadingStageTexts[loading_stage::kLampsOn0 + 7], "Loading Lamp On Image 7");
    EXPECT_STREQ(kLoadingStageTexts[loading_stage::kGraphics], "Loading Layout Graphics");
    EXPECT_STREQ(kLoadingStageTexts[loading_stage::kStarting], "Starting...");
}

TEST(LayoutImages, EightyEightNamesInLoadOrder)
{
    const struct {
        int index;
        const char* name;
    } cases[] = {
        {0, "LampsOff.png"},
        {1, "LampsOn0.png"},
        {8, "LampsOn7.png"},
        {9, "Band0.png"},
        {17, "MaskBackBand0.png"},
        {24, "MaskBackBand7.png"},
        {25, "AlphaBack.png"},
        {26, "AlphaBack2.png"},
        {27, "AlphaGlass.png"},
        {28, "AlphaSegDot.png"},
        {29, "AlphaSegComma.png"},
        {30, "AlphaSeg0.png"},
        {45, "AlphaSeg15.png"},
        {46, "SegBack.png"},
        {47, "SegGlass.png"},
        {48, "Seg0.png"},
        {55, "Seg7.png"},
        {56, "Prism00.png"},
        {65, "Prism90.png"},
        {66, "Prism100.png"},
        {71, "Prism150.png"},
        {72, "Prism01.png"},
        {82, "Prism101.png"},
        {87, "Prism151.png"},
        {88, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutImageName(c.index), c.name) << c.index;
    std::set<std::string> names;
    for (int i = 0; i < kLayoutImageCount; ++i) names.insert(LayoutImageName(i));
    EXPECT_EQ(names.size(), static_cast<size_t>(kLayoutImageCount));
    for (int i = 0; i < kLayoutImageCount; ++i) EXPECT_EQ(LayoutImageIndex(LayoutImageName(i)), i);
    for (const char* other : {"", "LampsMap0.png", "Band8.png", "band0.png"})
        EXPECT_EQ(LayoutImageIndex(other), -1);
}

std::string Shown(uint32_t counter)
{
    std::string text;
    for (uint8_t digit : MeterDigits(counter)) text += static_cast<char>('0' + digit);
    return text;
}

TEST(MeterDigits, EightDigitsRightAlignedAndTheLastEightOfLargerCounters)
{
    EXPECT_EQ(Shown(0), "00000000");
    EXPECT_EQ(Shown(7), "00000007");
    EXPECT_EQ(Shown(1234), "00001234");
    EXPECT_EQ(Shown(99999999), "99999999");
    EXPECT_EQ(Shown(100000000), "00000000");
    EXPECT_EQ(Shown(123456789), "23456789");
    EXPECT_EQ(Shown(static_cast<uint32_t>(-1)), "94967295")
        << "negative as a signed value: its unsigned value";
}

}  // namespace
