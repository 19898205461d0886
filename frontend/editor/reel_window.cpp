/*
 * Places the reel import window in the middle of the screen and finds the band or mask-back cell
 * under the mouse. StripHoverAt works from the corner that ReelWindowCorner returns, so the caller
 * must get the corner first and pass it in.
 */
#include "frontend/editor/reel_window.h"

WindowCorner ReelWindowCorner(float screenWidth, float screenHeight)
{
    // For example, a 1920x1080 screen gives the corner (960 - 512, 540 - 384) = (448, 156).
    return {static_cast<int32_t>(screenWidth * 0.5f - reel_window::kWidth / 2),
            static_cast<int32_t>(screenHeight * 0.5f - reel_window::kHeight / 2)};
}

StripHover StripHoverAt(const WindowCorner& corner, int symbols, int mouseX, int mouseY)
{
    using namespace reel_window;
    StripHover hover;
    if (symbols <= 0) return hover;
    // This is integer division: a reel of 22 symbols gets 704 / 22 = 32-pixel cells, and a reel of
    // more than 704 symbols gets 0, which means it has no cells.
    hover.cellHeight = kStripHeight / symbols;
    if (hover.cellHeight == 0) return hover;
    // The sum is taken in 64 bits so that adding the offsets and the strip height to a large
    // corner cannot overflow.
    const int64_t top = int64_t(corner.top) + kStripTop;
    if (mouseY <= top || mouseY >= top + kStripHeight) return hover;
    // The band strip first, then the mask-back strip, as the painter tests them.
    constexpr int32_t kStrips[][2] = {{band_strip::kBand, kBandStripX}, {band_strip::kMaskBack, kMaskStripX}};
    for (const auto& [strip, x] : kStrips) {
        const int64_t left = int64_t(corner.left) + x;
        if (mouseX <= left || mouseX >= left + kStripWidth) continue;
        hover.over = true;
        hover.strip = strip;
        // For example, a mouse 100 pixels below the strip top with 32-pixel cells gives symbol 3.
        // The strips span x 6 to 86 and 96 to 176, so they do not overlap and at most one strip
        // matches.
        hover.symbol = static_cast<int32_t>((mouseY - top) / hover.cellHeight);
    }
    return hover;
}
