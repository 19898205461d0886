// An RGBA picture in floating point (straight alpha) that the artwork is painted on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

// Colour from 0xRRGGBB and an alpha of 0..1.
Colour rgb(uint32_t hex, float alpha = 1.0f);
Colour mix(Colour from, Colour to, float t);

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    Colour get(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Colour c) { pixels_[index(x, y)] = c; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Paints colour over pixel (x, y) with the given coverage 0..1 ("over" compositing).
    void blend(int x, int y, Colour c, float coverage);

    void fill(Colour c);
    // Top-to-bottom gradient over the rows y0 <= y < y1 (replaces the pixels).
    void verticalGradient(int y0, int y1, Colour top, Colour bottom);
    // Copies another canvas with its top-left corner at (x, y), replacing the pixels.
    void paste(const Canvas& source, int x, int y);
    // Composites another canvas over this one with its top-left corner at (x, y).
    void drawOver(const Canvas& source, int x, int y);

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace artgen
