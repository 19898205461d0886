// Which lamps stand inside the view, which overlap and which neighbours a lamp is drawn with, without a window.
#include <gtest/gtest.h>

#include <memory>

#include "frontend/render/lamp_geometry.h"

TEST(LampGeometry, RectanglesOverlapWhenACornerOfEitherLiesInTheOther)
{
    const LayoutRect a{100, 100, 50, 50};
    struct Case {
        const char* name;
        LayoutRect b;
        bool overlap;
    };
    const Case cases[] = {
        {"a corner inside", {140, 140, 50, 50}, true},
        {"touching at the right edge", {150, 120, 10, 10}, true},
        {"touching corner to corner", {150, 150, 10, 10}, true},
        {"inside the other", {110, 110, 10, 10}, true},
        {"holding the other", {0, 0, 400, 400}, true},
        {"apart", {151, 100, 10, 10}, false},
        {"crossing as a plus without a corner inside", {90, 120, 80, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Overlap(a, c.b), c.overlap);
        EXPECT_EQ(Overlap(c.b, a), c.overlap);
    }
}

TEST(LampGeometry, OnlyTheTopLeftCornerDecidesInsideTheView)
{
    const LayoutRect view{768, 0, 1536, 2048};
    EXPECT_TRUE(InsideView(view, 768 + 1536, 2048));  // on the right and bottom edges
    EXPECT_TRUE(InsideView(view, 768, 0));
    EXPECT_FALSE(InsideView(view, 700, 10));  // reaching into the view from the left
    EXPECT_FALSE(InsideView(view, 800, -1));
}

TEST(LampGeometry, ALampShowsItsRectangleOfTheArtwork)
{
    const TextureWindow uv = LampTextureWindow({2048, 1024, 64, 512});
    EXPECT_FLOAT_EQ(uv.uLeft, 0.5f);
    EXPECT_FLOAT_EQ(uv.uRight, 0.515625f);
    EXPECT_FLOAT_EQ(uv.vTop, 0.25f);
    EXPECT_FLOAT_EQ(uv.vBottom, 0.375f);
}

namespace {

struct LampsFixture : testing::Test {
    // Lamp `i` lit and placed at (x, y), 10 x 10, on image 0.
    LampRecord& Lamp(int i, float x, float y)
    {
        LampRecord& lamp = lamps->at(i);
        lamp.on = lamp.shown = 1;
        lamp.x = x, lamp.y = y, lamp.w = lamp.h = 10;
        return lamp;
    }
    // Lamp `self`'s neighbours, found as a frame finds them.
    Neighbours NeighboursOf(size_t self) const
    {
        return GatherNeighbours(*lamps, self, SortLitByImage(*lamps));
    }

    std::unique_ptr<std::array<LampRecord, kLampCount>> lamps =
        std::make_unique<std::array<LampRecord, kLampCount>>();
};

}  // namespace

TEST_F(LampsFixture, NeighboursAreTheLitOverlappingLampsOfTheSameImageInIndexOrder)
{
    Lamp(7, 100, 100);
    Lamp(3, 105, 105);
    Lamp(9, 95, 95).shown = 0;      // hidden but lit: still a neighbour
    Lamp(2, 102, 102).on = 0;       // unlit
    Lamp(4, 101, 101).onImage = 1;  // another image
    Lamp(5, 300, 300);              // apart
    const Neighbours n = NeighboursOf(7);
    EXPECT_FALSE(n.tooMany);
    ASSERT_EQ(n.count, 2);
    EXPECT_EQ(n.index[0], 3);
    EXPECT_EQ(n.index[1], 9);
    EXPECT_EQ(NeighboursOf(3).index[0], 7);  // each is the other's
}

TEST_F(LampsFixture, ALampWithSixteenOrMoreNeighboursIsNotDrawn)
{
    Lamp(0, 100, 100);
    for (int i = 1; i <= 15; ++i) Lamp(i * 10, 100 + i * 0.5f, 100);
    Neighbours n = NeighboursOf(0);
    EXPECT_FALSE(n.tooMany);
    EXPECT_EQ(n.count, 15);
    EXPECT_EQ(n.index[14], 150);

    Lamp(511, 101, 101);
    n = NeighboursOf(0);
    EXPECT_TRUE(n.tooMany);
}
