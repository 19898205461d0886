// Shapes as signed distance functions (negative inside, in pixels), painted with smooth edges.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"

namespace artgen {

struct Point {
    float x, y;
};

struct Shape {
    std::function<float(float, float)> distance;
    // Pixels outside this box are never covered.
    float left, top, right, bottom;
};

Shape roundBox(float left, float top, float right, float bottom, float radius);
Shape circle(float cx, float cy, float radius);
// An axis-aligned ellipse (its distance is exact on the axes, close enough elsewhere for smooth edges).
Shape ellipse(float cx, float cy, float rx, float ry);
// A stroke of the given half width from (x0, y0) to (x1, y1) with round ends.
Shape capsule(float x0, float y0, float x1, float y1, float radius);
Shape polygon(std::vector<Point> points);
Shape unite(const Shape& a, const Shape& b);
// The part of a outside b.
Shape subtract(const Shape& a, const Shape& b);
// The shape grown outwards by a margin (shrunk for a negative margin).
Shape grow(const Shape& s, float margin);
Shape translate(const Shape& s, float dx, float dy);

// Regular hexagon with two vertical sides (pointy top).
Shape hexagon(float cx, float cy, float radius);

void paint(Canvas& canvas, const Shape& shape, Colour colour);
// An outline of the given width lying just inside the shape's edge.
void outline(Canvas& canvas, const Shape& shape, Colour colour, float width);

}  // namespace artgen
