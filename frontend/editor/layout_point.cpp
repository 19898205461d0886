/*
 * Maps a mouse position back into layout units and cuts a layout coordinate to a whole pixel,
 * refusing results that are not finite or do not fit.
 */
#include "frontend/editor/layout_point.h"

#include <cmath>

std::optional<LayoutPoint> MouseInLayout(const ViewTransform& view, int mouseX, int mouseY)
{
    if (!std::isfinite(view.scale) || !(view.scale > 0.0f)) return std::nullopt;
    // Example: origin 100, scale 2, pan 10 and mouse x 300 give (300 - 100) / 2 - 10 = 90.
    const LayoutPoint point{(static_cast<float>(mouseX) - view.originX) / view.scale - view.panX,
                            (static_cast<float>(mouseY) - view.originY) / view.scale - view.panY};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    return point;
}

bool WholePixel(float coordinate, int32_t& pixel)
{
    // 2^31 is exact in float; every float below it in magnitude truncates into range.
    constexpr float kLimit = 2147483648.0f;
    // A NaN fails both comparisons and is refused.
    if (!(coordinate > -kLimit && coordinate < kLimit)) return false;
    pixel = static_cast<int32_t>(coordinate);
    return true;
}
