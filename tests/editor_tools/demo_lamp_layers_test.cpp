// The lamp-region tools on a copy of the demo layout's lamp pictures as the build makes them: the start button
// moved from layer 0 onto an empty layer and copied on to another, and what a layer without its map or with a
// lit picture that is not whole is refused with.
#include <gtest/gtest.h>

#include "demo_placement.h"
#include "frontend/editor/lamp_layers.h"
#include "tests/editor_tools/artwork_fixture.h"
#include "tests/game/messages_during.h"

namespace {

const std::string kTitle = "Zelko - Error!";
constexpr Bgra kClear{0, 0, 0, 0};

class DemoLampLayers : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path demo = std::string(RUNTREE_DIR) + "/Layouts/Demo/";
        for (const auto& entry : fs::directory_iterator(demo))
            if (entry.path().filename().string().rfind("Lamps", 0) == 0)
                fs::copy_file(entry.path(), layout_.folder + entry.path().filename().string());
    }

    Picture Layer(const std::string& family, int layer) const
    {
        return Decode(layout_.folder + family + std::to_string(layer) + ".png").picture;
    }

    LayoutFixture layout_;
};

// The middle of the start button, which lights on layer 0.
constexpr demo_layout::Rect kStart = demo_layout::StartButton().rect;
constexpr int kX = int(kStart.x + kStart.w / 2), kY = int(kStart.y + kStart.h / 2);

}  // namespace

TEST_F(DemoLampLayers, ALampMovesOntoAnEmptyLayerAndIsCopiedOnToAnother)
{
    Picture map0 = Layer("LampsMap", 0), on0 = Layer("LampsOn", 0);
    const std::vector<uint32_t> region = FindLampRegion(map0.View(), kX, kY);
    ASSERT_GT(region.size(), 1000u);
    const RegionBounds bounds = BoundsOf(region, map0.width);
    EXPECT_GE(bounds.minX, kStart.x);
    EXPECT_GE(bounds.minY, kStart.y);
    EXPECT_LE(bounds.minX + bounds.width, kStart.x + kStart.w);
    EXPECT_LE(bounds.minY + bounds.height, kStart.y + kStart.h);

    EXPECT_EQ(MessagesDuring(
                  [&] {
                      EXPECT_EQ(MoveLampRegion(layout_.images, 0, 3, kX, kY), (std::vector<int>{3, 0}));
                      EXPECT_EQ(CopyLampRegion(layout_.images, 3, 5, kX, kY), (std::vector<int>{5}));
                  },
                  kTitle),
              std::vector<std::string>{});

    // Layers 3 and 5 hold the button's map and lit colours and nothing else; layer 0 is black there.
    Picture map(4096, 4096, kOpaqueBlack), lit(4096, 4096, kClear);
    for (uint32_t index : region) {
        const int x = int(index % 4096), y = int(index / 4096);
        map.at(x, y) = kOpaqueWhite;
        lit.at(x, y) = on0.at(x, y);
        map0.at(x, y) = on0.at(x, y) = kOpaqueBlack;
    }
    for (int layer : {3, 5}) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(Layer("LampsMap", layer) == map);
        EXPECT_TRUE(Layer("LampsOn", layer) == lit);
    }
    EXPECT_TRUE(Layer("LampsMap", 0) == map0);
    EXPECT_TRUE(Layer("LampsOn", 0) == on0);
    EXPECT_EQ(layout_.SlotsInUse(), 0);
}

TEST_F(DemoLampLayers, ALayerWithoutItsMapOrNotWholeIsRefusedWithItsCause)
{
    const std::string folder = layout_.folder;
    fs::remove(folder + "LampsMap6.png");
    layout_.Write("LampsOn7.png", Picture(16, 16, kClear));  // as the demo's empty layers once were
    const auto before = Snapshot(layout_.tree.Root());
    EXPECT_EQ(
        MessagesDuring([&] { EXPECT_EQ(CopyLampRegion(layout_.images, 0, 6, kX, kY), std::vector<int>{}); },
                       kTitle),
        std::vector<std::string>{folder + "LampsMap6.png is missing: a 4096 x 4096 picture is needed there"});
    EXPECT_EQ(
        MessagesDuring([&] { EXPECT_EQ(MoveLampRegion(layout_.images, 0, 7, kX, kY), std::vector<int>{}); },
                       kTitle),
        std::vector<std::string>{folder + "LampsOn7.png is not 4096 x 4096 pixels"});
    EXPECT_EQ(Snapshot(layout_.tree.Root()), before);
    EXPECT_EQ(layout_.SlotsInUse(), 0);
}
