/*
 * Hands out 32-bit FreeImage bitmaps. Those under 2^20 pixels come straight from FreeImage; larger
 * ones wrap a huge-page buffer of our own and are tracked in one process-wide record.
 * GiveBackBitmap moves a tracked bitmap to the spare list while all spares together stay within
 * 256 MiB, and frees it otherwise. TakeBitmap reuses a spare of the same sides before allocating a
 * new one.
 */
#include "frontend/pictures/spare_bitmaps.h"

#include <FreeImage.h>

#include <algorithm>
#include <vector>

#include "frontend/pictures/picture_decoder.h"
#include "platform/memory.h"

namespace {

// Room for four 4096 x 4096 pictures, as a region edit works on four full-size pictures at once; a bitmap larger
// than that is never kept.
constexpr size_t kMaxSpareBytes = size_t(256) << 20;
// Smaller bitmaps are cheap to allocate: FreeImage makes and frees them.
constexpr uint64_t kMinLargePixels = uint64_t(1) << 20;

// A bitmap over pixels of our own (FreeImage frees only its header).
struct LargeBitmap {
    FIBITMAP* bitmap = nullptr;
    void* pixels = nullptr;
    size_t bytes = 0;
};

// A large bitmap is in exactly one list: inUse from TakeBitmap until GiveBackBitmap, then spare
// until it is reused or released.
struct Bitmaps {
    std::vector<LargeBitmap> inUse, spare;

    ~Bitmaps()
    {
        for (LargeBitmap& large : inUse) Free(large);
        for (LargeBitmap& large : spare) Free(large);
    }
    static void Free(const LargeBitmap& large)
    {
        FreeImage_Unload(large.bitmap);
        platform::FreeLargeBuffer(large.pixels, large.bytes);
    }
};

Bitmaps& Large()
{
    // Built on first use; its destructor frees whatever is still listed when the program ends.
    static Bitmaps bitmaps;
    return bitmaps;
}

FIBITMAP* NewLargeBitmap(uint32_t width, uint32_t height)
{
    const size_t pitch = size_t(width) * 4;
    LargeBitmap large;
    large.bytes = pitch * height;
    large.pixels = platform::AllocateLargeBuffer(large.bytes);
    if (large.pixels == nullptr) return nullptr;
    UseFreeImage();
    large.bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, static_cast<BYTE*>(large.pixels), FIT_BITMAP,
                                                  int(width), int(height), int(pitch), 32, FI_RGBA_RED_MASK,
                                                  FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, FALSE);
    if (large.bitmap == nullptr) {
        platform::FreeLargeBuffer(large.pixels, large.bytes);
        return nullptr;
    }
    Large().inUse.push_back(large);
    return large.bitmap;
}

}  // namespace

FIBITMAP* TakeBitmap(uint32_t width, uint32_t height)
{
    // For example, 1000 x 1000 (1,000,000 pixels) goes to FreeImage, while 1024 x 1024 (1,048,576)
    // is large.
    if (uint64_t(width) * height < kMinLargePixels) {
        UseFreeImage();
        return FreeImage_Allocate(int(width), int(height), 32);
    }
    Bitmaps& large = Large();
    const auto spare = std::find_if(large.spare.begin(), large.spare.end(), [&](const LargeBitmap& kept) {
        return FreeImage_GetWidth(kept.bitmap) == width && FreeImage_GetHeight(kept.bitmap) == height;
    });
    // Matching sides is enough, since every large bitmap is 32-bit, so the same sides mean the
    // same bytes.
    if (spare == large.spare.end()) return NewLargeBitmap(width, height);
    FIBITMAP* bitmap = spare->bitmap;
    large.inUse.push_back(*spare);
    large.spare.erase(spare);
    // The previous user may have changed the resolution; the pixels are left as they were.
    FreeImage_SetDotsPerMeterX(bitmap, kDefaultDotsPerMeter);
    FreeImage_SetDotsPerMeterY(bitmap, kDefaultDotsPerMeter);
    return bitmap;
}

void GiveBackBitmap(FIBITMAP* bitmap)
{
    if (bitmap == nullptr) return;
    Bitmaps& large = Large();
    const auto used = std::find_if(large.inUse.begin(), large.inUse.end(),
                                   [&](const LargeBitmap& taken) { return taken.bitmap == bitmap; });
    // Not tracked here, so it is either a small bitmap or one FreeImage made some other way; it is
    // only unloaded.
    if (used == large.inUse.end()) {
        FreeImage_Unload(bitmap);
        return;
    }
    // For example, two kept 64 MiB bitmaps plus this 64 MiB one make 192 MiB and it is kept; a
    // fifth would make 320 MiB and is freed.
    size_t spareBytes = used->bytes;
    for (const LargeBitmap& kept : large.spare) spareBytes += kept.bytes;
    if (spareBytes <= kMaxSpareBytes) {
        large.spare.push_back(*used);
    } else {
        Bitmaps::Free(*used);
    }
    large.inUse.erase(used);
}

void ReleaseSpareBitmaps()
{
    for (const LargeBitmap& kept : Large().spare) Bitmaps::Free(kept);
    Large().spare.clear();
}

size_t SpareBitmapCount()
{
    return Large().spare.size();
}
