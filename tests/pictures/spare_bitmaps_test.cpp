// Large pixel buffers are reused: a bitmap given back serves the next picture of its size, a few are kept at
// most, and releasing them empties the list.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <set>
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

    // Small bitmaps are not kept; at most four large ones are.
    GiveBackBitmap(TakeBitmap(64, 64));
    EXPECT_EQ(SpareBitmapCount(), 2u);
    std::vector<FIBITMAP*> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(TakeBitmap(1024, 1024));
    EXPECT_EQ(std::set<FIBITMAP*>(taken.begin(), taken.end()).size(), 6u);
    for (FIBITMAP* bitmap : taken) GiveBackBitmap(bitmap);
    EXPECT_EQ(SpareBitmapCount(), 4u);
    ReleaseSpareBitmaps();
    EXPECT_EQ(SpareBitmapCount(), 0u);
}
