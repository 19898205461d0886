/*
 * Painting routines that several screens share: the emblem, backdrops, button frames,
 * labelled-button sprite sheets, and text sized to fit a width. labelledButtonSheet runs
 * paintButtonFrame and a centred label once per button state through makeSpriteSheet.
 * drawFittedLabel shrinks text with fitPixelSize and splits it onto two lines only when one line
 * would fall below its minimum size.
 */
#include "painters.h"

#include <algorithm>

#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

void paintEmblem(Canvas& canvas, const Typeface& bold, float cx, float cy, float radius)
{
    // Layers are painted back to front: the smaller panel hexagon leaves a dark ring 14% of the
    // radius wide, and the outline sits on the ring's inner edge.
    paint(canvas, hexagon(cx, cy, radius), palette::accentDark);
    paint(canvas, hexagon(cx, cy, radius * 0.86f), palette::panel);
    outline(canvas, hexagon(cx, cy, radius * 0.86f), palette::accent, radius * 0.05f);
    // Truncated; a radius of 60 gives a 66-pixel Z, centred in the emblem's bounding square.
    const int size = int(radius * 1.1f);
    bold.drawCentred(canvas, "Z", size, cx - radius, cy - radius, cx + radius, cy + radius, palette::gold);
}

Canvas menuLogo(const Typeface& bold)
{
    Canvas logo(128, 128);
    paintEmblem(logo, bold, 64, 64, 60);
    return logo;
}

Canvas menuBackground(int width, int height)
{
    Canvas canvas(width, height);
    canvas.verticalGradient(0, height, palette::backgroundTop, palette::backgroundBottom);
    return canvas;
}

void paintButtonFrame(Canvas& cell, const StateStyle& style, float radius)
{
    const float margin = 4;
    // The frame is inset 4 pixels on every side, and the 3-pixel outline is drawn over its edge.
    const Shape frame = roundBox(margin, margin, cell.width() - margin, cell.height() - margin, radius);
    paint(cell, frame, style.fill);
    outline(cell, frame, style.border, 3);
}

Canvas labelledButtonSheet(const Typeface& face, int width, int height, const std::string& label,
                           int pixelSize)
{
    return makeSpriteSheet(width, height, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        // The corner radius scales with height: 128 gives 23.04.
        paintButtonFrame(cell, style, height * 0.18f);
        // Adding pressOffset to both the top and the bottom of the label box moves the label,
        // while the frame stays put.
        face.drawCentred(cell, label, pixelSize, 0, float(style.pressOffset), float(width),
                         float(height + style.pressOffset), style.label);
    });
}

void paintSmallFrame(Canvas& cell, const StateStyle& style)
{
    // The frame is inset by half a pixel on each side and has a fixed 4-pixel corner radius.
    const Shape frame = roundBox(0.5f, 0.5f, cell.width() - 0.5f, cell.height() - 0.5f, 4);
    paint(cell, frame, style.fill);
    outline(cell, frame, style.border, 1.2f);
}

int fitPixelSize(const Typeface& face, std::string_view text, float width, int size)
{
    while (size > 7 && face.measure(text, size) > width) --size;
    return size;
}

void drawFittedLabel(Canvas& canvas, const Typeface& face, std::string_view text, float left, float top,
                     float right, float bottom, Colour colour, int size, int minSize)
{
    // Leaves 4 pixels of the box's width unused when fitting.
    const float width = right - left - 4;
    const int single = fitPixelSize(face, text, width, size);
    const size_t blank = text.find(' ');
    // One line is used when the fitted size reaches minSize, or when there is no blank to break
    // at.
    if (single >= minSize || blank == std::string_view::npos) {
        face.drawCentred(canvas, text, single, left, top, right, bottom, colour);
        return;
    }
    // Only the first blank splits the text, so "Edit reel frames" becomes "Edit" and "reel
    // frames".
    const std::string_view first = text.substr(0, blank), second = text.substr(blank + 1);
    // Both lines take the smaller of their fitted sizes, so they match.
    const int lineSize =
        std::min(fitPixelSize(face, first, width, size), fitPixelSize(face, second, width, size));
    const float middle = (top + bottom) / 2;
    // The two lines sit just above and just below the box's middle, each in a band 1.05 times the
    // size tall.
    face.drawCentred(canvas, first, lineSize, left, middle - lineSize * 1.05f, right, middle, colour);
    face.drawCentred(canvas, second, lineSize, left, middle, right, middle + lineSize * 1.05f, colour);
}

}  // namespace artgen
