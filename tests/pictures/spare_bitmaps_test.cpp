// Large pixel buffers are reused: a bitmap given back serves the next picture of its size, those kept hold a
// few large pictures' bytes at most, and releasing them empties the list.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frontend/pictures/spare_bitmaps.h"

TEST(SpareBitmaps, ALargeBitmapGivenBackServesTheNextPictureOfItsSize)
{
    ReleaseSpareBitmaps();
    FIBITMAP* first = TakeBitmap(2048, 1024);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(first), 32u);
    EXPECT_EQ(FreeImage_GetPitch(first), 2048u * 4);
    FreeImage_GetBits(first)[0] = 0x5A;
    GiveBackBitmap(first);
    EXPECT_EQ(SpareBitmapCount(), 1u);

    FIBITMAP* other = TakeBitmap(1024, 2048);  // another size: a new one, cleared
    EXPECT_NE(other, first);
    EXPECT_EQ(FreeImage_GetBits(other)[0], 0);
    FIBITMAP* again = TakeBitmap(2048, 1024);
    EXPECT_EQ(again, first);
    EXPECT_EQ(FreeImage_GetBits(again)[0], 0x5A) << "reused as it was left, not cleared again";
    EXPECT_EQ(SpareBitmapCount(), 0u);
    GiveBackBitmap(again);
    GiveBackBitmap(other);

    // Small bitmaps are not kept.
    GiveBackBitmap(TakeBitmap(64, 64));
    EXPECT_EQ(SpareBitmapCount(), 2u);
    ReleaseSpareBitmaps();
    EXPECT_EQ(SpareBitmapCount(), 0u);
}

// Bitmaps given back are kept while they fit in 256 MiB in all, room for four 4096 x 4096 pictures; one larger
// than that is never kept (a picture of 16,384 x 16,384 pixels takes 1 GiB).
TEST(SpareBitmaps, ThoseKeptHoldAQuarterOfAGibibyteAtMost)
{
    ReleaseSpareBitmaps();
    const struct {
        uint32_t width, height;
        int taken;
        size_t kept;
    } cases[] = {{1024, 1024, 6, 6}, {4096, 4096, 5, 4}, {16384, 16384, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.taken) + " of " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        std::vector<FIBITMAP*> taken;
        for (int i = 0; i < c.taken; ++i) taken.push_back(TakeBitmap(c.width, c.height));
        EXPECT_EQ(std::set<FIBITMAP*>(taken.begin(), taken.end()).size(), size_t(c.taken));
        EXPECT_EQ(std::count(taken.begin(), taken.end(), nullptr), 0);
        for (FIBITMAP* bitmap : taken) GiveBackBitmap(bitmap);
        EXPECT_EQ(SpareBitmapCount(), c.kept);
        ReleaseSpareBitmaps();
        EXPECT_EQ(SpareBitmapCount(), 0u);
    }
}
