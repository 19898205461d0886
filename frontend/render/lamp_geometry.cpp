#include "frontend/render/lamp_geometry.h"

namespace {

// The corners tried: top-left, bottom-right, bottom-left, top-right; inside `of` as a lamp is inside the view.
bool AnyCornerInside(const LayoutRect& corners, const LayoutRect& of)
{
    const float right = corners.x + corners.w, bottom = corners.y + corners.h;
    return InsideView(of, corners.x, corners.y) || InsideView(of, right, bottom) ||
           InsideView(of, corners.x, bottom) || InsideView(of, right, corners.y);
}

}  // namespace

bool Overlap(const LayoutRect& a, const LayoutRect& b)
{
    return AnyCornerInside(a, b) || AnyCornerInside(b, a);
}

TextureWindow LampTextureWindow(const LayoutRect& r)
{
    constexpr float s = 1 / kLayoutSize;
    return {r.x * s, (r.x + r.w) * s, r.y * s, (r.y + r.h) * s};
}
