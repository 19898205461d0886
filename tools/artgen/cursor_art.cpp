// The cursor strip: 40 cursors of 32 x 32 side by side, indexed by the cursor type the program sets.
// Types 1 to 6 are drawn centred on the mouse, all others with the mouse at their top-left corner.
#include <vector>

#include "artwork.h"
#include "shapes.h"
#include "style.h"

namespace artgen {

namespace {

constexpr int cell = 32, cursorCount = 40;

// Dark outline around a light body, readable on any background.
void paintCursorShape(Canvas& canvas, const Shape& body, Colour fill)
{
    paint(canvas, grow(body, 1.5f), palette::black);
    paint(canvas, body, fill);
}

Shape arrow()
{
    return polygon(
        {{1.5f, 1.5f}, {1.5f, 22}, {6.5f, 17.5f}, {10, 25.5f}, {13, 24}, {9.5f, 16.5f}, {16, 16.5f}});
}

Shape verticalDoubleArrow()
{
    return polygon({{16, 2},
                    {23, 10},
                    {18.5f, 10},
                    {18.5f, 22},
                    {23, 22},
                    {16, 30},
                    {9, 22},
                    {13.5f, 22},
                    {13.5f, 10},
                    {9, 10}});
}

Shape horizontalDoubleArrow()
{
    return polygon({{2, 16},
                    {10, 9},
                    {10, 13.5f},
                    {22, 13.5f},
                    {22, 9},
                    {30, 16},
                    {22, 23},
                    {22, 18.5f},
                    {10, 18.5f},
                    {10, 23}});
}

Shape cross()
{
    return unite(roundBox(14.5f, 6, 17.5f, 26, 1), roundBox(6, 14.5f, 26, 17.5f, 1));
}

// A pointing hand with the finger tip at the top-left.
Shape hand()
{
    Shape s = unite(roundBox(2, 1.5f, 8.5f, 18, 3), roundBox(2, 12, 22, 28, 5));
    s = unite(s, roundBox(8.5f, 9, 13, 16, 2));
    s = unite(s, roundBox(13, 10, 17.5f, 16, 2));
    return unite(s, roundBox(17.5f, 11, 22, 17, 2));
}

void paintCoin(Canvas& canvas, bool pressed)
{
    const float cy = pressed ? 23 : 21;
    paint(canvas, circle(22, cy, 9), palette::black);
    paint(canvas, circle(22, cy, 7.5f), pressed ? rgb(0xffd970) : palette::gold);
    outline(canvas, circle(22, cy, 5), rgb(0xb8871e), 1.5f);
}

Canvas cursorImage(int type)
{
    Canvas c(cell, cell);
    switch (type) {
        case 1:
        case 3:
        case 5:
            paintCursorShape(c, cross(), palette::white);
            break;  // centred, no named use
        case 2:
            paintCursorShape(c, verticalDoubleArrow(), palette::white);
            break;
        case 4:
            paintCursorShape(c, horizontalDoubleArrow(), palette::white);
            break;
        case 6:
            paintCursorShape(c, unite(verticalDoubleArrow(), horizontalDoubleArrow()), palette::white);
            break;
        case 7:
            paintCursorShape(c, hand(), palette::white);
            break;  // over a switch button
        case 8:
            paintCursorShape(c, hand(), palette::accent);
            break;  // switch button held
        case 9:
        case 10:  // over / into a coin slot
            paintCursorShape(c, arrow(), palette::white);
            paintCoin(c, type == 10);
            break;
        case 20:  // a lamp's light centre
            paintCursorShape(c, arrow(), palette::white);
            paint(c, circle(23, 22, 8), palette::black);
            paint(c, circle(23, 22, 6.5f), palette::gold);
            paint(c, circle(23, 22, 2.5f), palette::white);
            break;
        default:
            paintCursorShape(c, arrow(), palette::white);
            break;  // 0, the normal pointer, and unnamed types
    }
    return c;
}

}  // namespace

void makeCursors(ArtOutput& out)
{
    Canvas strip(cell * cursorCount, cell);
    for (int type = 0; type < cursorCount; ++type) strip.paste(cursorImage(type), type * cell, 0);
    out.image("Components/Menu/General/cursor.png", strip);
}

}  // namespace artgen
