/*
 * Builds bounds-checked views over 32-bit pixel buffers, either raw or taken from a FreeImage
 * bitmap.
 */
#include "frontend/game/pixel_view.h"

#include <FreeImage.h>

PixelView::PixelView(uint8_t* bits, int width, int height, size_t pitch, bool bottomUp)
{
    // Any bad argument leaves the view empty, so every access through it reads zeros and drops
    // writes.
    if (bits == nullptr || width <= 0 || height <= 0 || pitch < size_t(width) * 4) return;
    bits_ = bits;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    bottomUp_ = bottomUp;
}

PixelView PixelView::Of(FIBITMAP* bitmap)
{
    if (bitmap == nullptr || FreeImage_GetImageType(bitmap) != FIT_BITMAP || FreeImage_GetBPP(bitmap) != 32)
        return {};
    return PixelView(FreeImage_GetBits(bitmap), int(FreeImage_GetWidth(bitmap)),
                     int(FreeImage_GetHeight(bitmap)), FreeImage_GetPitch(bitmap), true);
}
