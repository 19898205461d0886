// Lamp-map region editing on a fixture layout of two 4096 x 4096 layers: the pixel test and bounds, and move,
// copy and clear written to the layer files.
#include <gtest/gtest.h>

#include "frontend/editor/lamp_layers.h"
#include "tests/editor_tools/artwork_fixture.h"
#include "tests/game/messages_during.h"

namespace {

// The title MessagesDuring collects messages under; edits and lookups report their errors with it.
const std::string kTitle = "Zelko - Error!";

struct Rect {
    // Both corners are inside the rectangle: kA covers x 100 to 199, which is 100 pixels, and its
    // bounds report a width of 99.
    int x0, y0, x1, y1;  // inclusive
};

// Paints the rectangle's pixels with the colour `at` gives for each.
Picture& Fill(Picture& picture, Rect r, const std::function<Bgra(int, int)>& at)
{
    // Returns the picture, so fills can be nested as in Fill(Fill(map0, kD, ...), kE, ...).
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) picture.at(x, y) = at(x, y);
    return picture;
}

Picture& Fill(Picture& picture, Rect r, Bgra colour)
{
    // The colour is captured by value, so the lambda does not depend on the caller's variable.
    return Fill(picture, r, [=](int, int) { return colour; });
}

// Layer 0: lamp A (a block), lamp B (one pixel touching A's corner only), lamp C (at the top edge); its lit
// picture also has colour outside the lamps. Layer 1: lamp D, with nothing at or beside A.
constexpr Rect kA{100, 200, 199, 249}, kB{200, 250, 200, 250}, kC{3000, 0, 3009, 9},
    kD{1000, 1000, 1010, 1010};
// Lit colour where the map is black: an edit must take only the pixels under a map region, so
// these must never move.
constexpr Rect kOutsideLamps{500, 500, 520, 520};

Bgra Colour(int x, int y, uint8_t tint)
{
    // x and y are cut to 8 bits (x = 300 gives 44), so neighbouring pixels differ and a copy that
    // was shifted or mirrored would not match.
    return Bgra{uint8_t(x), uint8_t(y), tint, 255};
}

class LampLayers : public testing::Test {
protected:
    void SetUp() override
    {
        // All four pictures are 4096 x 4096, the size the edits demand of every layer.
        map0_ = on0_ = map1_ = on1_ = Picture(4096, 4096);
        for (Rect lamp : {kA, kB, kC}) Fill(map0_, lamp, kOpaqueWhite);
        for (Rect lit : {kA, kB, kC, kOutsideLamps})
            Fill(on0_, lit, [](int x, int y) { return Colour(x, y, 77); });
        Fill(map1_, kD, kOpaqueWhite);
        Fill(on1_, kD, Colour(1, 2, 200));
        // Every test starts from these four files on disk.
        Save();
    }

    void Save() const
    {
        layout_.Write("LampsMap0.png", map0_);
        layout_.Write("LampsOn0.png", on0_);
        layout_.Write("LampsMap1.png", map1_);
        layout_.Write("LampsOn1.png", on1_);
    }

    // The four files decode to the pictures given.
    void ExpectLayers(const Picture& map0, const Picture& on0, const Picture& map1, const Picture& on1) const
    {
        EXPECT_TRUE(Decode(layout_.folder + "LampsMap0.png").picture == map0);
        EXPECT_TRUE(Decode(layout_.folder + "LampsOn0.png").picture == on0);
        EXPECT_TRUE(Decode(layout_.folder + "LampsMap1.png").picture == map1);
        EXPECT_TRUE(Decode(layout_.folder + "LampsOn1.png").picture == on1);
        // Each comparison also checks that no image slot is still held once the edit is done.
        EXPECT_EQ(layout_.SlotsInUse(), 0);
    }

    LayoutFixture layout_;
    Picture map0_, on0_, map1_, on1_;
};

}  // namespace

TEST_F(LampLayers, PixelTestAndBoundsFollowTheMap)
{
    struct Case {
        const char* name;
        int layer, x, y;
        bool lamp;
        RegionBounds bounds;
    };
    // B meets A only at a diagonal corner, at (199, 249) and (200, 250), and is still its own
    // region with bounds 0 x 0, so regions do not grow across diagonal neighbours; layers outside
    // 0 to 7 and points off the artwork are simply not lamps.
    const Case cases[] = {
        {"inside A", 0, 150, 220, true, {100, 200, 99, 49}},
        {"B, touching A at a corner", 0, 200, 250, true, {200, 250, 0, 0}},
        {"C at the top edge", 0, 3009, 0, true, {3000, 0, 9, 9}},
        {"between lamps", 0, 201, 249, false, {}},
        {"D on its own layer", 1, 1005, 1005, true, {1000, 1000, 10, 10}},
        {"A is not on layer 1", 1, 150, 220, false, {}},
        {"left of the artwork", 0, -1, 220, false, {}},
        {"below the artwork", 0, 150, 4096, false, {}},
        {"layer 8", 8, 150, 220, false, {}},
        {"layer -1", -1, 150, 220, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with -7 so that a call that reports a lamp but never fills in the bounds fails
        // the comparisons below.
        RegionBounds bounds{-7, -7, -7, -7};
        const auto messages = MessagesDuring(
            [&] {
                EXPECT_EQ(IsLampPixel(layout_.images, c.layer, c.x, c.y), c.lamp);
                EXPECT_EQ(GetLampRegionBounds(layout_.images, c.layer, c.x, c.y, bounds), c.lamp);
            },
            kTitle);
        // No case sends a message, not even for a bad layer or a point off the artwork.
        EXPECT_EQ(messages, std::vector<std::string>{});
        if (c.lamp) {
            EXPECT_EQ(bounds.minX, c.bounds.minX);
            EXPECT_EQ(bounds.minY, c.bounds.minY);
            EXPECT_EQ(bounds.width, c.bounds.width);
            EXPECT_EQ(bounds.height, c.bounds.height);
        }
        EXPECT_EQ(layout_.SlotsInUse(), 0);
    }
}

TEST_F(LampLayers, AMovedRegionMovedBackRestoresBothLayers)
{
    // The changed layers are returned target first, then source.
    EXPECT_EQ(MoveLampRegion(layout_.images, 0, 1, 150, 220), (std::vector<int>{1, 0}));
    Picture map0 = map0_, on0 = on0_, map1 = map1_, on1 = on1_;
    Fill(map1, kA, kOpaqueWhite);
    Fill(on1, kA, [&](int x, int y) { return on0_.at(x, y); });
    // The moved pixels become opaque black on both source pictures, not clear.
    Fill(map0, kA, kOpaqueBlack);
    Fill(on0, kA, kOpaqueBlack);
    ExpectLayers(map0, on0, map1, on1);

    // (199, 249), A's bottom-right corner on layer 1, finds the same region again; since layer 1
    // had nothing there, moving it back restores the original four pictures exactly.
    EXPECT_EQ(MoveLampRegion(layout_.images, 1, 0, 199, 249), (std::vector<int>{0, 1}));
    ExpectLayers(map0_, on0_, map1_, on1_);
}

TEST_F(LampLayers, ACopyOverwritesAndJoinsAndAClearBlacksOutOneRegion)
{
    // D copied onto layer 0 where a lamp overlaps it and another touches it: one region there now.
    constexpr Rect kE{190, 240, 1005, 1005};
    // kE overlaps D on layer 1, so the region copied from (1000, 1000) is D and E together; on
    // layer 0, E covers part of A and all of B.
    Fill(map1_, kE, kOpaqueWhite);
    Fill(on1_, kE, Colour(3, 4, 150));
    Save();
    EXPECT_EQ(CopyLampRegion(layout_.images, 1, 0, 1000, 1000), (std::vector<int>{0}));
    Picture map0 = map0_, on0 = on0_;
    Fill(Fill(map0, kD, kOpaqueWhite), kE, kOpaqueWhite);
    // Inside E, layer 1's colours overwrite the lit colours A had on layer 0.
    Fill(Fill(on0, kD, Colour(1, 2, 200)), kE, Colour(3, 4, 150));
    ExpectLayers(map0, on0, map1_, on1_);
    RegionBounds bounds;
    ASSERT_TRUE(GetLampRegionBounds(layout_.images, 0, 100, 200, bounds));
    // A, E and D now form one region on layer 0, running from (100, 200) to (1010, 1010): 910 wide
    // and 810 high, measured as max minus min.
    EXPECT_EQ(bounds.width, 1010 - 100);
    EXPECT_EQ(bounds.height, 1010 - 200);

    // The clear blacks out lamp C, the only region at (3005, 5), on both of layer 0's pictures and
    // changes no other layer.
    EXPECT_EQ(EditLampRegion(layout_.images, 0, 3005, 5), (std::vector<int>{0}));
    Fill(map0, kC, kOpaqueBlack);
    Fill(on0, kC, kOpaqueBlack);
    ExpectLayers(map0, on0, map1_, on1_);
}

TEST_F(LampLayers, AFailedEditChangesNothing)
{
    layout_.Write("LampsMap2.png", Picture(4096, 4096));
    layout_.Write("LampsOn2.png", Picture(64, 64));  // a small layer, as a layout without lamps there has
    layout_.Write("LampsMap5.png", Picture(4096, 4096));
    WriteBytes(layout_.folder + "LampsMap6.png", Bytes{'n', 'o', 't'});
    const std::string folder = layout_.folder;
    const std::string elsewhere = layout_.tree.Folder("Elsewhere");
    // Both of layer 4's files are links to real 4096 x 4096 pictures outside the layout folder.
    for (const char* name : {"LampsMap4.png", "LampsOn4.png"}) {
        WriteBytes(elsewhere + name, Encode(Picture(4096, 4096)));
        fs::create_symlink(elsewhere + name, folder + name);
    }
    struct Case {
        const char* name;
        std::function<std::vector<int>()> edit;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"no lamp at the point", [&] { return MoveLampRegion(layout_.images, 0, 1, 201, 249); }, {}},
        {"a point off the artwork", [&] { return MoveLampRegion(layout_.images, 0, 1, 4096, 0); }, {}},
        {"onto its own layer", [&] { return MoveLampRegion(layout_.images, 0, 0, 150, 220); }, {}},
        {"onto layer 8", [&] { return CopyLampRegion(layout_.images, 0, 8, 150, 220); }, {}},
        {"onto a small layer",
         [&] { return MoveLampRegion(layout_.images, 0, 2, 150, 220); },
         {folder + "LampsOn2.png is not 4096 x 4096 pixels"}},
        {"onto a layer without its map",
         [&] { return CopyLampRegion(layout_.images, 0, 3, 150, 220); },
         {folder + "LampsMap3.png is missing: a 4096 x 4096 picture is needed there"}},
        {"onto a layer without its lit picture",
         [&] { return MoveLampRegion(layout_.images, 0, 5, 150, 220); },
         {folder + "LampsOn5.png is missing: a 4096 x 4096 picture is needed there"}},
        {"onto a layer whose map is no picture",
         [&] { return CopyLampRegion(layout_.images, 0, 6, 150, 220); },
         {"This is not a valid bitmap file. You must use a .png, .bmp, or .psd file"}},
        // The layout's own pictures are written only inside its folder, also when a link leads out of it.
        {"onto a layer linked from elsewhere",
         [&] { return CopyLampRegion(layout_.images, 0, 4, 150, 220); },
         {folder + "LampsMap4.png is not inside the layout folder and was left as it is"}},
        // The source is written last: its target layer's files were already written when it fails.
        {"the source cannot be written",
         [&] {
             // The block stays in place after this case, and the next case (the clear) needs it in
             // order to fail.
             BlockWrites(folder + "LampsOn0.png");
             return MoveLampRegion(layout_.images, 0, 1, 150, 220);
         },
         {"Could not write " + folder + "LampsOn0.png"}},
        {"a clear that cannot be written",
         [&] { return EditLampRegion(layout_.images, 0, 3005, 5); },
         {"Could not write " + folder + "LampsOn0.png"}},
    };
    // One snapshot is taken before all the cases, so after any case that failed, even one that had
    // already written its target layer, the whole tree must match the starting state.
    const auto before = Snapshot(layout_.tree.Root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with -1, so the check below fails unless the edit returns an empty list.
        std::vector<int> changed = {-1};
        EXPECT_EQ(MessagesDuring([&] { changed = c.edit(); }, kTitle), c.messages);
        EXPECT_EQ(changed, std::vector<int>{});
        EXPECT_EQ(Snapshot(layout_.tree.Root()), before);
        EXPECT_EQ(layout_.SlotsInUse(), 0);
    }
}
