// The lamp family drawn and read back: lit lamps over the artwork, boxes outside the view, neighbours, prisms,
// and what the renderer leaves out.
#include <gtest/gtest.h>

#include "tests/render/machine_fixture.h"

namespace {

// The unlit artwork is a mid grey, so a lamp's light shows as brighter than it and a black box as
// darker.
constexpr Rgba kUnlit{60, 60, 60, 255};
constexpr Rgba kLit{250, 250, 250, 255};

class LampFamily : public MachineGlTest {
protected:
    void SetUp() override
    {
        MachineGlTest::SetUp();
        // Every test starts over flat unlit artwork, with a flat lit picture for image 0.
        LoadFlat(graphics->lampsOff, kUnlit);
        LoadFlat(graphics->lampsOn[0], kLit);
    }
    // A white lamp lit at `brightness`, placed at (x, y) in layout units, 512 x 512 (32 x 32 pixels).
    template <class Record>
    Record& Place(Record& lamp, float x, float y, float brightness = 1.0f)
    {
        lamp.on = lamp.shown = 1;
        // 512 layout units at 16 per pixel make 32 pixels, so a lamp at 1024 covers pixels 64 to
        // 96.
        lamp.x = x, lamp.y = y, lamp.w = lamp.h = 512;
        lamp.brightness = brightness;
        lamp.red = lamp.green = lamp.blue = 255;
        // Only records that have a light centre get one. 0.5 puts it in the middle of the lamp,
        // where the test below expects the lamp to be brightest.
        if constexpr (requires { lamp.lightCentreX; }) lamp.lightCentreX = lamp.lightCentreY = 0.5f;
        return lamp;
    }
};

}  // namespace

TEST_F(LampFamily, ALitLampBrightensItsRectangleAndNothingElse)
{
    Place(state->records.lamps[5], 1024, 1024);  // pixels 64 to 96
    ASSERT_TRUE(Render());
    // Samples near both edges and the middle, in both directions, must each rise at least 100
    // above the unlit grey.
    for (int at : {65, 80, 95}) {
        EXPECT_TRUE(Brighter(Pixel(at, 80), kUnlit, 100)) << at << ": " << Describe(Pixel(at, 80));
        EXPECT_TRUE(Brighter(Pixel(80, at), kUnlit, 100)) << at << ": " << Describe(Pixel(80, at));
    }
    EXPECT_TRUE(Brighter(Pixel(80, 80), Pixel(65, 65), 10)) << "a bulb is brightest at its light centre";
    // One pixel past each edge, and a far corner, must stay exactly unlit.
    for (auto [x, y] : {std::pair{63, 80}, {97, 80}, {80, 63}, {80, 97}, {10, 10}})
        EXPECT_PIXEL(x, y, kUnlit);

    // Once the lamp is switched off, a fresh frame must go back to the plain unlit artwork.
    state->records.lamps[5].on = 0;
    device->BeginScene(0, 0, 0, 1);
    ASSERT_TRUE(Render());
    EXPECT_PIXEL(80, 80, kUnlit);
}

TEST_F(LampFamily, OutsideTheViewALampIsAFlatBox)
{
    // Only x 0 to 2048, pixels 0 to 128, lies inside the view, so the lamps at 2560 and 3584 fall
    // outside it.
    state->records.viewRect = {0, 0, 2048, 4096};  // pixels 0 to 128 across
    LayoutRecords& r = state->records;
    Place(r.lamps[1], 2560, 0, 0.5f);                     // pixels 160..192, 0..32
    Place(r.alwaysLitLamps[0], 2560, 1024, 1.0f);         // 160..192, 64..96
    Place(r.coinLamps[2], 3584, 0, 0.8f).brightness = 0;  // never drawn inside the view: black
    Place(r.segmentLamps[3], 3584, 1024, 0.6f);           // 224..256, 64..96: only with the editor open
    ASSERT_TRUE(Render());
    // Outside the view, a lamp is drawn as a yellow box scaled by its brightness: 255 × 0.5 =
    // 127.5, read back as 128.
    EXPECT_PIXEL(176, 16, (Rgba{128, 128, 0, 255}));
    EXPECT_PIXEL(176, 80, (Rgba{255, 255, 0, 255}));
    EXPECT_PIXEL(240, 16, (Rgba{0, 0, 0, 255}));
    // Without the editor open, the segment lamp leaves its square at the unlit grey.
    EXPECT_PIXEL(240, 80, kUnlit);

    state->editMode = 1;
    device->BeginScene(0, 0, 0, 1);
    ASSERT_TRUE(Render());
    // In edit mode the segment lamp shows a red box: 255 × 0.6 = 153.
    EXPECT_PIXEL(240, 80, (Rgba{153, 0, 0, 255}));
}

TEST_F(LampFamily, OverlappingLitLampsAddTheirLight)
{
    Place(state->records.lamps[1], 1024, 1024, 0.3f);  // pixels 64..96
    Place(state->records.lamps[2], 1280, 1024, 0.3f);  // 80..112
    ASSERT_TRUE(Render());
    // Both halfway from their centres: one lamp's light there, then both.
    EXPECT_TRUE(Brighter(Pixel(88, 80), Pixel(72, 80), 20))
        << Describe(Pixel(88, 80)) << " against " << Describe(Pixel(72, 80));
}

TEST_F(LampFamily, ALampWithSixteenLitNeighboursIsNotDrawn)
{
    for (int lamps : {16, 17}) {
        SCOPED_TRACE(lamps);
        SetUp();
        // The lamps are stacked on one spot, so each overlaps all the others. With 16 lamps each
        // has 15 neighbours and is drawn; with 17, each has 16 and none is drawn.
        for (int i = 0; i < lamps; ++i) Place(state->records.lamps[i * 3], 1024, 1024);
        ASSERT_TRUE(Render());
        if (lamps == 16)
            EXPECT_TRUE(Brighter(Pixel(80, 80), kUnlit, 100));
        else
            EXPECT_PIXEL(80, 80, kUnlit);
        TearDown();
    }
}

TEST_F(LampFamily, APrismsFacesTakeTheLightOfItsTwoLamps)
{
    LayoutRecords& r = state->records;
    const auto half = [](bool left) {
        return [left](int x, int) { return (x < 2) == left ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0}; };
    };
    // Face 0 is white on its left two columns and face 1 on its right two; the rest of each
    // picture is clear.
    Load(graphics->prisms[4][0], 4, 4, half(true));
    Load(graphics->prisms[4][1], 4, 4, half(false));
    PrismRecord& prism = r.prisms[4];
    prism = {1, 1024, 1024, 512, 512, 300, 301, 0};
    r.lamps[300].brightness = 1;
    r.lamps[300].red = 255;
    // Lamp 300 is full red and lamp 301 dark, so only the face lit by lamp 300 turns red.
    r.lamps[301].brightness = 0;
    LoadMissing(graphics->lampsOff);  // nothing over or under the prism
    ASSERT_TRUE(Render());
    const Rgba left = Pixel(70, 80), right = Pixel(90, 80);
    EXPECT_GT(left.r, 200) << Describe(left);
    EXPECT_LT(left.g, 80) << Describe(left);
    // The right face shows dark grey glass: red equal to green, above 20 but below 80.
    EXPECT_TRUE(right.r < 80 && right.r == right.g && right.g > 20) << "unlit glass: " << Describe(right);
}

// Lamp layers, lamp numbers of prisms and reels: a saved record may hold any number.
TEST_F(LampFamily, NumbersOutsideTheirTablesAreLeftOut)
{
    LayoutRecords& r = state->records;
    // Image 9 lies outside the table of lit images.
    Place(r.lamps[7], 1024, 1024).onImage = 9;
    LoadFlat(graphics->prisms[0][0], kLit);
    LoadFlat(graphics->prisms[0][1], kLit);
    // 600 lies outside the lamp table, and 60000 below lies outside it too.
    r.prisms[0] = {1, 2048, 1024, 512, 512, 600, 0, 0};  // pixels 128..160
    ReelRecord& reel = r.reels[0];
    reel = {};
    reel.shown = 1, reel.x = 2048, reel.y = 2048, reel.w = 512, reel.h = 512, reel.steps = 96,
    reel.symbols = 12;
    reel.lampNumbers[0] = reel.lampNumbers[1] = reel.lampNumbers[2] = 60000;
    LoadFlat(graphics->bands[0], {0, 0, 200, 255});
    LoadMissing(graphics->lampsOff);
    ASSERT_TRUE(Render());
    // With the unlit artwork missing, the background is black, and the lamp on image 9 adds
    // nothing to it.
    EXPECT_PIXEL(80, 80, (Rgba{0, 0, 0, 255}));
    // Pixel (144, 80) lies within the prism, which is drawn from lit artwork. It still reads
    // black.
    EXPECT_PIXEL(144, 144 - 64, (Rgba{0, 0, 0, 255}));
    // The reel's band is blue, so a strong blue at (144, 144) shows the reel was still drawn.
    EXPECT_GT(Pixel(144, 144).b, 100) << "the reel is drawn with its lamps dark";
}

// A missing "LampsOff.png" must not hide the machine behind a black square.
TEST_F(LampFamily, WithoutTheUnlitArtworkTheMachineStillShows)
{
    LoadMissing(graphics->lampsOff);
    ReelRecord& reel = state->records.reels[1];
    reel.shown = 1, reel.x = 2048, reel.y = 2048, reel.w = 512, reel.h = 512, reel.steps = 96,
    reel.symbols = 12;
    LoadFlat(graphics->bands[1], {0, 0, 200, 255});
    Place(state->records.lamps[0], 1024, 1024);
    ASSERT_TRUE(Render());
    EXPECT_GT(Pixel(144, 144).b, 100);
    // A lamp over missing artwork must still lift every channel to at least 150.
    EXPECT_TRUE(Brighter(Pixel(80, 80), {150, 150, 150, 255}, 0)) << Describe(Pixel(80, 80));
}
