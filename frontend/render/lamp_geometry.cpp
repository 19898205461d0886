#include "frontend/render/lamp_geometry.h"

namespace {

bool Contains(const LayoutRect& r, float x, float y)
{
    return x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h;
}

// The corners tried: top-left, bottom-right, bottom-left, top-right.
bool AnyCornerInside(const LayoutRect& corners, const LayoutRect& of)
{
    const float right = corners.x + corners.w, bottom = corners.y + corners.h;
    return Contains(of, corners.x, corners.y) || Contains(of, right, bottom) ||
           Contains(of, corners.x, bottom) || Contains(of, right, corners.y);
}

}  // namespace

bool InsideView(const LayoutRect& view, float x, float y)
{
    return Contains(view, x, y);
}

bool Overlap(const LayoutRect& a, const LayoutRect& b)
{
    return AnyCornerInside(a, b) || AnyCornerInside(b, a);
}

TextureWindow LampTextureWindow(const LayoutRect& r)
{
    constexpr float s = 1 / kLayoutSize;
    return {r.x * s, (r.x + r.w) * s, r.y * s, (r.y + r.h) * s};
}
