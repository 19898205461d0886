/*
 * Holds an RGBA float image that starts fully transparent, with helpers for colour values. blend
 * composites one pixel over the existing one with straight (unpremultiplied) alpha. drawOver uses
 * blend for a whole image, while paste and fill overwrite pixels outright. Writes that fall
 * outside the canvas are skipped.
 */
#include "canvas.h"

#include <algorithm>

namespace artgen {

Colour rgb(uint32_t hex, float alpha)
{
    // For example, 0xFF8000 gives r = 1, g = 128/255 ≈ 0.502 and b = 0.
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

Colour mix(Colour from, Colour to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Colour{0, 0, 0, 0})
{
}

// Source over destination: coverage, capped at 1, scales the source alpha. Each colour is the
// alpha-weighted sum divided by the new alpha. Example: red at a = 0.5 over opaque blue gives outA
// = 1, r = 0.5, b = 0.5.
void Canvas::blend(int x, int y, Colour c, float coverage)
{
    if (!inside(x, y) || coverage <= 0.0f) return;
    Colour& d = pixels_[index(x, y)];
    const float a = c.a * std::min(coverage, 1.0f);
    const float outA = a + d.a * (1.0f - a);
    // When both pixels are transparent, nothing is written, which avoids dividing by zero.
    if (outA <= 0.0f) return;
    const float keep = d.a * (1.0f - a);
    d.r = (c.r * a + d.r * keep) / outA;
    d.g = (c.g * a + d.g * keep) / outA;
    d.b = (c.b * a + d.b * keep) / outA;
    d.a = outA;
}

void Canvas::fill(Colour c)
{
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Canvas::verticalGradient(int y0, int y1, Colour top, Colour bottom)
{
    y0 = std::max(y0, 0);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        // After clipping, t goes from 0 on the first row to 1 on the last. Rows 0 to 4 get 0,
        // 0.25, 0.5, 0.75 and 1, and a single row gets the top colour.
        const float t = y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0.0f;
        const Colour c = mix(top, bottom, t);
        std::fill_n(pixels_.begin() + index(0, y), width_, c);
    }
}

void Canvas::paste(const Canvas& source, int x, int y)
{
    // Copies alpha as well, so transparent source pixels clear what is beneath them.
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            if (inside(x + sx, y + sy)) set(x + sx, y + sy, source.get(sx, sy));
}

void Canvas::drawOver(const Canvas& source, int x, int y)
{
    // blend skips pixels outside the canvas.
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) blend(x + sx, y + sy, source.get(sx, sy), 1.0f);
}

}  // namespace artgen
