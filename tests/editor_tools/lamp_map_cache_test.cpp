// The editor mouse's lamp maps: loaded once while the file stays the same, read again when it changes or after
// a region edit; the pop-up's region edits show each changed layer again.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/editor/lamp_map_cache.h"
#include "frontend/editor/lamp_region_editor.h"
#include "tests/editor_tools/artwork_fixture.h"
#include "tests/game/messages_during.h"

namespace {

// A map of `size` x `size` with one lamp: the block x 10..19, y 20..24.
Picture MapWithLamp(int size)
{
    Picture map(size, size);
    return map.Paint([](int x, int y) { return x >= 10 && x < 20 && y >= 20 && y < 25; }, kOpaqueWhite);
}

TEST(LampMapCache, AMapIsReadOnceWhileItsFileStaysTheSame)
{
    LayoutFixture layout;
    layout.Write("LampsMap2.png", MapWithLamp(64));
    LampMapCache maps(layout.images);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(maps.IsLampPixel(2, 10, 20));
        EXPECT_FALSE(maps.IsLampPixel(2, 9, 20));
        const auto bounds = maps.LampRegionBounds(2, 15, 22);
        ASSERT_TRUE(bounds.has_value());
        EXPECT_EQ((std::vector<int>{bounds->x, bounds->y, bounds->w, bounds->h}),
                  (std::vector<int>{10, 20, 9, 4}));
    }
    EXPECT_EQ(maps.Loads(), 1);
    EXPECT_EQ(layout.SlotsInUse(), 1) << "the map stays in one slot";

    // The file rewritten (a region edit elsewhere, another program): the next question reads it again.
    Picture moved(32, 32);
    moved.Paint([](int x, int y) { return x == 5 && y == 6; }, kOpaqueWhite);
    layout.Write("LampsMap2.png", moved);
    EXPECT_FALSE(maps.IsLampPixel(2, 10, 20));
    EXPECT_TRUE(maps.IsLampPixel(2, 5, 6));
    EXPECT_EQ(maps.Loads(), 2);

    maps.Drop();
    EXPECT_EQ(layout.SlotsInUse(), 0);
    EXPECT_TRUE(maps.IsLampPixel(2, 5, 6));
    EXPECT_EQ(maps.Loads(), 3);
}

TEST(LampMapCache, LayersOutsideTheEightMissingAndBrokenMapsHoldNoLamps)
{
    LayoutFixture layout;
    layout.Write("LampsMap0.png", MapWithLamp(64));
    WriteBytes(layout.folder + "LampsMap1.png", Bytes{'n', 'o', 't'});
    LampMapCache maps(layout.images);
    const auto messages = MessagesDuring(
        [&] {
            for (int layer : {-1, 8, 3}) EXPECT_FALSE(maps.IsLampPixel(layer, 10, 20)) << layer;
            for (int frame = 0; frame < 10; ++frame) {
                EXPECT_FALSE(maps.IsLampPixel(1, 10, 20));
                EXPECT_FALSE(maps.LampRegionBounds(1, 10, 20).has_value());
            }
            EXPECT_FALSE(maps.LampRegionBounds(0, -1, 20).has_value()) << "beside the artwork";
        },
        "Zelko - Error!");
    EXPECT_EQ(messages, (std::vector<std::string>{
                            layout.folder + "LampsMap3.png is missing: a 4096 x 4096 picture is needed there",
                            "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file"}))
        << "a broken map is reported once, not every frame";
    EXPECT_EQ(layout.SlotsInUse(), 1);
}

// The mouse asks about the map every frame the right button is held over a lamp: a map that is not there is
// named once a press, as the region tools name it, and read as soon as it is there.
TEST(LampMapCache, AMissingMapIsNamedOnceAPress)
{
    LayoutFixture layout;
    LampMapCache maps(layout.images);
    const std::string missing =
        layout.folder + "LampsMap5.png is missing: a 4096 x 4096 picture is needed there";
    auto press = [&](int frames) {
        return MessagesDuring(
            [&] {
                for (int frame = 0; frame < frames; ++frame) {
                    EXPECT_FALSE(maps.IsLampPixel(5, 10, 20));
                    EXPECT_FALSE(maps.LampRegionBounds(5, 10, 20).has_value());
                }
            },
            "Zelko - Error!");
    };
    EXPECT_EQ(press(20), std::vector<std::string>{missing});
    maps.Drop();  // the button let go
    EXPECT_EQ(press(3), std::vector<std::string>{missing}) << "the next press says it again";
    EXPECT_EQ(layout.SlotsInUse(), 0);

    layout.Write("LampsMap5.png", MapWithLamp(64));
    EXPECT_TRUE(maps.IsLampPixel(5, 10, 20)) << "in the same press, once the file is there";
}

// Move, copy and clear on two 4096 x 4096 layers: the edited layers are shown again in the edit's order, and the
// cached map is forgotten so that the mouse sees the new one.
TEST(LampRegionEditor, EditsShowTheChangedLayersAgainAndForgetTheCachedMap)
{
    LayoutFixture layout;
    const Picture map = MapWithLamp(4096), empty(4096, 4096);
    layout.Write("LampsMap0.png", map);
    layout.Write("LampsOn0.png", map);
    layout.Write("LampsMap3.png", empty);
    layout.Write("LampsOn3.png", empty);

    LampsPopUpState popUp;
    popUp.sourceLayer = 0;
    popUp.regionX = 12;
    popUp.regionY = 21;
    popUp.targetLayers[0] = 3;
    popUp.targetIndex = 0;
    LampMapCache maps(layout.images);
    std::vector<int> shown;
    LampRegionEditor editor(layout.images, popUp, maps, [&](int layer) { shown.push_back(layer); });

    ASSERT_TRUE(maps.IsLampPixel(0, 12, 21));
    editor.MoveLampRegion();
    EXPECT_EQ(shown, (std::vector<int>{3, 0}));
    EXPECT_FALSE(maps.IsLampPixel(0, 12, 21)) << "the moved lamp has left layer 0";
    EXPECT_TRUE(maps.IsLampPixel(3, 12, 21));

    shown.clear();
    popUp.sourceLayer = 3;
    editor.EditLampRegion();
    EXPECT_EQ(shown, std::vector<int>{3});
    EXPECT_FALSE(maps.IsLampPixel(3, 12, 21));

    shown.clear();
    popUp.targetIndex = 8;  // past the list: no layer
    editor.CopyLampRegion();
    EXPECT_EQ(shown, std::vector<int>{});
    maps.Drop();
    EXPECT_EQ(layout.SlotsInUse(), 0);
}

}  // namespace
