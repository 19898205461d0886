/*
 * Copies a slot's bitmap facts from FreeImage into plain fields, or zeroes all of them when there
 * is no bitmap.
 */
#include "frontend/game/image_slot.h"

#include <FreeImage.h>

void ImageSlot::ReadInfo()
{
    if (bitmap == nullptr) {
        ClearInfo();
        return;
    }
    bitsPerPixel = FreeImage_GetBPP(bitmap);
    width = FreeImage_GetWidth(bitmap);
    height = FreeImage_GetHeight(bitmap);
    line = FreeImage_GetLine(bitmap);
    pitch = FreeImage_GetPitch(bitmap);
    dibSize = FreeImage_GetDIBSize(bitmap);
    // Points into the bitmap itself, so it lasts only as long as the slot keeps that bitmap.
    palette = FreeImage_GetPalette(bitmap);
    dotsPerMeterX = FreeImage_GetDotsPerMeterX(bitmap);
    dotsPerMeterY = FreeImage_GetDotsPerMeterY(bitmap);
}

void ImageSlot::ClearInfo()
{
    bitsPerPixel = width = height = line = pitch = dibSize = 0;
    palette = nullptr;
    dotsPerMeterX = dotsPerMeterY = 0;
}
