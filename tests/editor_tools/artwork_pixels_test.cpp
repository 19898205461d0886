// The pixel work of the image operations on small pictures, and the pixel view's bounds.
#include <gtest/gtest.h>

#include "frontend/game/artwork_pixels.h"
#include "frontend/game/image_slot_pool.h"
#include "tests/editor_tools/artwork_fixture.h"

TEST(PixelView, TopRowFirstWhateverTheStorageAndNothingOutside)
{
    // Two rows stored bottom-up, as FreeImage keeps them.
    std::vector<Bgra> stored = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
    const PixelView view(reinterpret_cast<uint8_t*>(stored.data()), 2, 2, 8, true);
    EXPECT_EQ(view.Get(0, 0), (Bgra{3, 3, 3, 3}));
    EXPECT_EQ(view.Get(1, 1), (Bgra{2, 2, 2, 2}));
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        EXPECT_EQ(view.At(x, y), nullptr);
        EXPECT_EQ(view.Get(x, y), Bgra{});
        view.Set(x, y, kOpaqueWhite);
        EXPECT_FALSE(view.IsLamp(x, y));
    }
    EXPECT_EQ(stored, (std::vector<Bgra>{{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}}));
    EXPECT_TRUE(
        PixelView(reinterpret_cast<uint8_t*>(stored.data()), 3, 2, 8, true).Empty());  // rows too short
    EXPECT_TRUE(PixelView::Of(nullptr).Empty());
}

TEST(ArtworkPixels, ALitPixelDiffersFromTheUnlitPictureAndIsNotBlack)
{
    struct Case {
        const char* name;
        Bgra unlit, lit;
        Bgra colour, map;  // the lit picture's and the map's pixel afterwards
    };
    const Case cases[] = {
        {"differs", {10, 20, 30, 255}, {10, 20, 31, 255}, {10, 20, 31, 255}, kOpaqueWhite},
        {"differs, see-through", {0, 0, 0, 0}, {5, 6, 7, 0}, {5, 6, 7, 255}, kOpaqueWhite},
        {"the same colour", {10, 20, 30, 255}, {10, 20, 30, 255}, kOpaqueBlack, kOpaqueBlack},
        {"only alpha differs", {10, 20, 30, 0}, {10, 20, 30, 255}, kOpaqueBlack, kOpaqueBlack},
        {"black", {10, 20, 30, 255}, {0, 0, 0, 128}, kOpaqueBlack, kOpaqueBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture unlit(1, 1, c.unlit), lit(1, 1, c.lit), map(1, 1, Bgra{9, 9, 9, 9});
        artwork_pixels::MaskLitPixels(unlit.View(), lit.View(), map.View());
        EXPECT_EQ(lit.at(0, 0), c.colour);
        EXPECT_EQ(map.at(0, 0), c.map);
    }
    // Where the unlit picture has no pixel, nothing is lit.
    Picture unlit(1, 1, kOpaqueBlack), lit(2, 1, kOpaqueWhite), map(2, 1);
    artwork_pixels::MaskLitPixels(unlit.View(), lit.View(), map.View());
    EXPECT_EQ(map.pixels, (std::vector<Bgra>{kOpaqueWhite, kOpaqueBlack}));
    EXPECT_EQ(lit.pixels, (std::vector<Bgra>{kOpaqueWhite, kOpaqueBlack}));
}

TEST(ArtworkPixels, CopyTopLeftCutsOffWhatDoesNotFit)
{
    Picture from(3, 2), to(2, 3, kOpaqueWhite);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) from.at(x, y) = Bgra{uint8_t(x), uint8_t(y), 7, 255};
    artwork_pixels::CopyTopLeft(from.View(), to.View());
    EXPECT_EQ(
        to.pixels,
        (std::vector<Bgra>{
            {0, 0, 7, 255}, {1, 0, 7, 255}, {0, 1, 7, 255}, {1, 1, 7, 255}, kOpaqueWhite, kOpaqueWhite}));
}

TEST(ArtworkPixels, RemoveBlackGivesPureBlackRedOneAndKeepsAlpha)
{
    Picture picture(4, 1);
    picture.pixels = {{0, 0, 0, 0}, {0, 0, 0, 255}, {1, 0, 0, 255}, {0, 0, 2, 9}};
    artwork_pixels::RemoveBlack(picture.View());
    EXPECT_EQ(picture.pixels,
              (std::vector<Bgra>{{0, 0, 1, 0}, {0, 0, 1, 255}, {1, 0, 0, 255}, {0, 0, 2, 9}}));
}

// FreeImage's own PNG writer stores an opaque picture as 24-bit RGB; ours always writes RGBA, so the program's
// loader takes its own pictures without a conversion.
TEST(PngWriter, AnOpaquePictureStaysThirtyTwoBit)
{
    ImageSlotPool pool;  // FreeImage for the fixtures
    TemporaryTree tree;
    Picture picture(5, 3, kOpaqueBlack);
    picture.at(4, 2) = Bgra{1, 2, 3, 255};
    const std::string path = tree.Folder() + "opaque.png";
    WriteBytes(path, Encode(picture));
    const Decoded decoded = Decode(path);
    EXPECT_EQ(decoded.pngColourType, 6u);
    EXPECT_EQ(decoded.bitsPerPixel, 32u);
    EXPECT_EQ(decoded.picture, picture);
    const int slot = pool.TakeSlot();
    EXPECT_EQ(pool.LoadImageSlot(path.c_str(), slot), ImageLoad::kLoaded);
}
