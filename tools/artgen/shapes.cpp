/*
 * Builds shapes as closures that return a signed distance in pixels, negative inside, each paired
 * with a box outside which it is never covered. Primitives can be combined by union, subtraction,
 * growing and moving, and each combination wraps copies of the inner shapes. Painting samples the
 * distance at each pixel centre in the shape's box and blends the colour by a coverage that ramps
 * across the edge.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Maps distance to a one-pixel ramp centred on the edge: -0.5 or deeper gives 1, 0 gives 0.5, and
// 0.5 or further out gives 0.
float coverage(float distance)
{
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

void paintCoverage(Canvas& canvas, const Shape& shape, Colour colour,
                   const std::function<float(float)>& coverageOf)
{
    // The box is widened by a pixel on each side because coverage still reaches half a pixel past
    // the edge; a left of 3.2 starts at column 2. Clamping keeps the loop on the canvas.
    const int x0 = std::max(0, int(std::floor(shape.left)) - 1);
    const int y0 = std::max(0, int(std::floor(shape.top)) - 1);
    const int x1 = std::min(canvas.width(), int(std::ceil(shape.right)) + 1);
    const int y1 = std::min(canvas.height(), int(std::ceil(shape.bottom)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            canvas.blend(x, y, colour, coverageOf(shape.distance(x + 0.5f, y + 0.5f)));
}

}  // namespace

Shape roundBox(float left, float top, float right, float bottom, float radius)
{
    const float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // The corner centres form an inner box of half extents hx, hy, and the distance to it minus
    // the radius rounds the corners. For 0..10 with radius 2, hx is 3, and the point (5, 0) gives
    // qy 2 and outside 2, so 2 - 2 = 0: on the edge.
    const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            left, top, right, bottom};
}

Shape circle(float cx, float cy, float radius)
{
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }, cx - radius, cy - radius,
            cx + radius, cy + radius};
}

Shape ellipse(float cx, float cy, float rx, float ry)
{
    // The normalised distance minus 1 is scaled by the smaller radius to read in pixels. Along the
    // shorter axis it is exact: with ry 5 the smaller, a point 7 below the centre gives (1.4 - 1)
    // x 5 = 2.
    const float scale = std::min(rx, ry);
    return {[=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * scale; }, cx - rx,
            cy - ry, cx + rx, cy + ry};
}

Shape capsule(float x0, float y0, float x1, float y1, float radius)
{
    // The squared length is kept at least 1e-6, so a zero-length stroke gets t = 0 and becomes a
    // circle at (x0, y0) instead of dividing by zero.
    const float ex = x1 - x0, ey = y1 - y0, length2 = std::max(ex * ex + ey * ey, 1e-6f);
    return {[=](float x, float y) {
                const float t = std::clamp(((x - x0) * ex + (y - y0) * ey) / length2, 0.0f, 1.0f);
                return std::hypot(x - x0 - ex * t, y - y0 - ey * t) - radius;
            },
            std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
            std::max(y0, y1) + radius};
}

Shape polygon(std::vector<Point> p)
{
    float left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    return {[p](float x, float y) {
                float nearest = 1e30f;
                bool in = false;
                for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                    const float ex = p[j].x - p[i].x, ey = p[j].y - p[i].y;
                    const float wx = x - p[i].x, wy = y - p[i].y;
                    const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
                    nearest = std::min(nearest, std::hypot(wx - ex * t, wy - ey * t));
                    // Even-odd crossing test. The division only runs for an edge that spans y, so
                    // ey is never 0 there; each crossing to the right of the point flips in.
                    if ((p[i].y > y) != (p[j].y > y) && x < ex * (y - p[i].y) / ey + p[i].x) in = !in;
                }
                return in ? -nearest : nearest;
            },
            left, top, right, bottom};
}

Shape unite(const Shape& a, const Shape& b)
{
    return {[a, b](float x, float y) { return std::min(a.distance(x, y), b.distance(x, y)); },
            std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Shape subtract(const Shape& a, const Shape& b)
{
    // The larger of a's distance and b's negated one keeps points inside a and outside b, so a's
    // box still bounds the result.
    return {[a, b](float x, float y) { return std::max(a.distance(x, y), -b.distance(x, y)); }, a.left, a.top,
            a.right, a.bottom};
}

Shape grow(const Shape& s, float margin)
{
    return {[s, margin](float x, float y) { return s.distance(x, y) - margin; }, s.left - margin,
            s.top - margin, s.right + margin, s.bottom + margin};
}

Shape translate(const Shape& s, float dx, float dy)
{
    return {[s, dx, dy](float x, float y) { return s.distance(x - dx, y - dy); }, s.left + dx, s.top + dy,
            s.right + dx, s.bottom + dy};
}

Shape hexagon(float cx, float cy, float radius)
{
    std::vector<Point> corners;
    for (int i = 0; i < 6; ++i) {
        // The corners start at cy - radius and step 60 degrees, so the corners at -30 and +30
        // degrees share an x, giving vertical sides. The radius runs from the centre to a corner.
        const float angle = float(M_PI) / 3.0f * i - float(M_PI) / 2.0f;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return polygon(corners);
}

void paint(Canvas& canvas, const Shape& shape, Colour colour)
{
    paintCoverage(canvas, shape, colour, coverage);
}

void outline(Canvas& canvas, const Shape& shape, Colour colour, float width)
{
    const float half = width / 2;
    // |d + half| - half is at most 0 only for d between -width and 0, a band inside the edge. With
    // width 2, d = -1 gives full coverage and d = 0 or -2 gives half.
    paintCoverage(canvas, shape, colour, [half](float d) { return coverage(std::abs(d + half) - half); });
}

}  // namespace artgen
