/*
 * Draws the seven reel symbols from shape primitives into any square of a canvas. paintSymbol
 * builds a Box, which maps design units onto the canvas, and a Painter, then hands both to the
 * symbol's function. The Painter either paints each part in its own colour or, given a silhouette
 * colour, paints every body part in that one colour and drops the details. Shapes are painted in
 * order, each over the ones before.
 */
#include "symbols.h"

#include "shapes.h"
#include "style.h"

namespace demogen {

using namespace artgen;

namespace {

// Symbols are designed in a 100 x 100 box; this maps that box onto the canvas.
struct Box {
    // k is size / 100; with cx 200 and size 110, k is 1.1 and design x 34 lands at 200 + (34 - 50)
    // * 1.1 = 182.4.
    float cx, cy, k;
    float x(float u) const { return cx + (u - 50) * k; }
    float y(float v) const { return cy + (v - 50) * k; }
    float s(float d) const { return d * k; }
};

struct Painter {
    Canvas& canvas;
    // Null for full colour; otherwise the colour that every shape painted through operator()
    // takes.
    const Colour* silhouette;
    void operator()(const Shape& shape, Colour colour) const
    {
        paint(canvas, shape, silhouette ? *silhouette : colour);
    }
    // Highlights and details vanish in a silhouette.
    void detail(const Shape& shape, Colour colour) const
    {
        if (!silhouette) paint(canvas, shape, colour);
    }
};

void cherry(const Painter& p, const Box& b)
{
    const Colour stem = rgb(0x2f7d32), dark = rgb(0x7a0010);
    // The two stems meet at design point (56, 18), where the leaf sits, and end inside the two
    // cherries.
    p(capsule(b.x(34), b.y(64), b.x(56), b.y(18), b.s(3)), stem);
    p(capsule(b.x(66), b.y(68), b.x(56), b.y(18), b.s(3)), stem);
    p(ellipse(b.x(68), b.y(18), b.s(16), b.s(7)), rgb(0x43a047));
    for (const Point c : {Point{34, 68}, Point{66, 72}}) {
        // The dark circle of radius 19 under the red one of 16.5 leaves a rim 2.5 units wide
        // around each cherry.
        p(circle(b.x(c.x), b.y(c.y), b.s(19)), dark);
        p(circle(b.x(c.x), b.y(c.y), b.s(16.5f)), rgb(0xd3122c));
        p.detail(circle(b.x(c.x - 6), b.y(c.y - 6), b.s(4.5f)), rgb(0xffffff, 0.8f));
    }
}

void lemon(const Painter& p, const Box& b)
{
    // Two small circles at the ends of the ellipse give the lemon its pointed tips.
    const Shape body = unite(ellipse(b.x(50), b.y(52), b.s(36), b.s(27)),
                             unite(circle(b.x(13), b.y(52), b.s(6)), circle(b.x(87), b.y(52), b.s(6))));
    p(grow(body, b.s(2.5f)), rgb(0xa08400));
    p(body, rgb(0xf7dc1f));
    p.detail(ellipse(b.x(40), b.y(42), b.s(14), b.s(6)), rgb(0xfff7b0, 0.8f));
}

void orange(const Painter& p, const Box& b)
{
    p(circle(b.x(50), b.y(54), b.s(37)), rgb(0xb25400));
    p(circle(b.x(50), b.y(54), b.s(34)), rgb(0xff8c1a));
    p.detail(circle(b.x(38), b.y(42), b.s(8)), rgb(0xffd0a0, 0.7f));
    for (const Point d : {Point{60, 64}, Point{48, 72}, Point{68, 50}, Point{34, 60}})
        p.detail(circle(b.x(d.x), b.y(d.y), b.s(1.6f)), rgb(0xc86400));
    p(ellipse(b.x(62), b.y(16), b.s(13), b.s(6)), rgb(0x43a047));
    p(capsule(b.x(50), b.y(20), b.x(52), b.y(12), b.s(2.5f)), rgb(0x5d4037));
}

void plum(const Painter& p, const Box& b)
{
    p(ellipse(b.x(50), b.y(56), b.s(33), b.s(38)), rgb(0x3b0f5c));
    p(ellipse(b.x(50), b.y(56), b.s(30), b.s(35)), rgb(0x7b2fa6));
    p.detail(capsule(b.x(50), b.y(26), b.x(46), b.y(80), b.s(1.5f)), rgb(0x4a1570));
    p.detail(ellipse(b.x(38), b.y(44), b.s(6), b.s(11)), rgb(0xd9b3ff, 0.6f));
    p(capsule(b.x(50), b.y(22), b.x(56), b.y(10), b.s(2.5f)), rgb(0x5d4037));
}

void bell(const Painter& p, const Box& b)
{
    const Shape body = unite(circle(b.x(50), b.y(42), b.s(24)), polygon({{b.x(26), b.y(42)},
                                                                         {b.x(74), b.y(42)},
                                                                         {b.x(80), b.y(72)},
                                                                         {b.x(88), b.y(80)},
                                                                         {b.x(12), b.y(80)},
                                                                         {b.x(20), b.y(72)}}));
    // The clapper is painted before the body: it spans design y 78 to 94 and the body ends at 80,
    // so only its lower part shows below the rim.
    p(circle(b.x(50), b.y(86), b.s(8)), rgb(0x8a6200));
    p(grow(body, b.s(2.5f)), rgb(0x8a6200));
    p(body, rgb(0xf2c14e));
    // The knob, at y 10 to 20, is painted after the body, whose dome reaches up to y 18.
    p(circle(b.x(50), b.y(15), b.s(5)), rgb(0x8a6200));
    p.detail(ellipse(b.x(40), b.y(42), b.s(6), b.s(16)), rgb(0xfff1c0, 0.7f));
}

void bar(const Painter& p, const Box& b, const Typeface& bold)
{
    p(roundBox(b.x(8), b.y(32), b.x(92), b.y(68), b.s(6)), rgb(0x111111));
    // The frame and the word are drawn straight on the canvas, not through the Painter, so they
    // must be skipped by hand in a silhouette, which leaves the box alone.
    if (!p.silhouette) {
        outline(p.canvas, roundBox(b.x(8), b.y(32), b.x(92), b.y(68), b.s(6)), rgb(0xf2c14e), b.s(3));
        bold.drawCentred(p.canvas, "BAR", int(b.s(30)), b.x(8), b.y(32), b.x(92), b.y(68), palette::white);
    }
}

void seven(const Painter& p, const Box& b)
{
    // A slanted 7: the bar, then the stem down to the left.
    const Shape figure =
        unite(polygon({{b.x(22), b.y(12)}, {b.x(84), b.y(12)}, {b.x(84), b.y(28)}, {b.x(26), b.y(28)}}),
              polygon({{b.x(68), b.y(24)}, {b.x(84), b.y(24)}, {b.x(52), b.y(90)}, {b.x(32), b.y(90)}}));
    p(grow(figure, b.s(4)), rgb(0x5a0000));
    p(figure, rgb(0xe3141e));
    p.detail(polygon({{b.x(26), b.y(15)}, {b.x(80), b.y(15)}, {b.x(80), b.y(19)}, {b.x(26), b.y(19)}}),
             rgb(0xff9090, 0.8f));
}

}  // namespace

void paintSymbol(Canvas& canvas, const Typeface& bold, demo::Symbol symbol, float cx, float cy, float size,
                 const Colour* silhouette)
{
    const Painter p{canvas, silhouette};
    const Box b{cx, cy, size / 100.0f};
    // demo::any has no picture, so nothing is painted for it.
    switch (symbol) {
        case demo::cherry:
            return cherry(p, b);
        case demo::lemon:
            return lemon(p, b);
        case demo::orange:
            return orange(p, b);
        case demo::plum:
            return plum(p, b);
        case demo::bell:
            return bell(p, b);
        case demo::bar:
            return bar(p, b, bold);
        case demo::seven:
            return seven(p, b);
        case demo::any:
            return;
    }
}

}  // namespace demogen
