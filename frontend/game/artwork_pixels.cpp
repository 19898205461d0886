/*
 * Pixel operations on PixelView pictures stored as four bytes per pixel, in blue, green, red,
 * alpha order. Each function walks rows through Row or At. The helpers compare only the first
 * three bytes, so alpha never decides colour equality or blackness.
 */
#include "frontend/game/artwork_pixels.h"

#include <algorithm>
#include <cstring>

namespace artwork_pixels {

namespace {

bool SameColour(const uint8_t* a, const uint8_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

bool Black(const uint8_t* p)
{
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

}  // namespace

void Fill(const PixelView& picture, Bgra colour)
{
    for (int y = 0; y < picture.Height(); ++y) {
        uint8_t* p = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x, p += 4)
            p[0] = colour.b, p[1] = colour.g, p[2] = colour.r, p[3] = colour.a;
    }
}

void CopyTopLeft(const PixelView& from, const PixelView& to)
{
    const int width = std::min(from.Width(), to.Width());
    const int height = std::min(from.Height(), to.Height());
    for (int y = 0; y < height; ++y) std::memcpy(to.Row(y), from.Row(y), size_t(width) * 4);
}

void MaskLitPixels(const PixelView& unlit, const PixelView& lit, const PixelView& map)
{
    // Covers the larger extent of lit and map; where At gives null for unlit or lit, the pixel
    // counts as unlit.
    for (int y = 0; y < std::max(lit.Height(), map.Height()); ++y) {
        for (int x = 0; x < std::max(lit.Width(), map.Width()); ++x) {
            const uint8_t* off = unlit.At(x, y);
            uint8_t* on = lit.At(x, y);
            const bool isLit = off && on && !SameColour(on, off) && !Black(on);
            if (isLit)
                on[3] = 255;
            else
                lit.Set(x, y, kOpaqueBlack);
            map.Set(x, y, isLit ? kOpaqueWhite : kOpaqueBlack);
        }
    }
}

void RemoveBlack(const PixelView& picture)
{
    for (int y = 0; y < picture.Height(); ++y) {
        uint8_t* p = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x, p += 4)
            if (Black(p)) p[2] = 1;
    }
}

}  // namespace artwork_pixels
