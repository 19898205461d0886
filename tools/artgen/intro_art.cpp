// The intro's name, emblem and hexagon pictures, its demo button and the credits picture.
//
// The intro draws the name and the emblem in the same 670 x 292 rectangle (the emblem slides down onto the
// name), so the emblem sits in the left part of its picture and the name in the right part of its own.
// Both are made at twice that size, since DDS readers want sides that are multiples of four.
#include <cmath>

#include "artwork.h"
#include "painters.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr int introWidth = 1340, introHeight = 584;
constexpr float emblemCentreX = 292, emblemRadius = 240;

Canvas introName(const Typeface& bold, const Typeface& regular)
{
    Canvas canvas(introWidth, introHeight);
    const float centre = (emblemCentreX + emblemRadius + introWidth) / 2;
    bold.draw(canvas, "Zelko", 220, centre, 330, palette::text, Align::Centre);
    regular.draw(canvas, "Fruit machine simulator", 52, centre, 420, palette::mutedText, Align::Centre);
    return canvas;
}

Canvas introEmblem(const Typeface& bold)
{
    Canvas canvas(introWidth, introHeight);
    paintEmblem(canvas, bold, emblemCentreX, introHeight / 2.0f, emblemRadius);
    return canvas;
}

Canvas hexagonPattern()
{
    Canvas canvas(introWidth, introHeight);
    const float radius = 48, dx = radius * std::sqrt(3.0f), dy = radius * 1.5f;
    Colour line = palette::accent;
    line.a = 0.5f;
    for (int row = 0; row * dy < introHeight + radius; ++row)
        for (int col = 0; col * dx < introWidth + dx; ++col) {
            const float cx = col * dx + (row % 2 ? dx / 2 : 0), cy = row * dy;
            outline(canvas, hexagon(cx, cy, radius - 3), line, 3);
        }
    return canvas;
}

Canvas credits(const Typeface& bold, const Typeface& regular)
{
    Canvas canvas = menuBackground(2560, 1600);
    paintEmblem(canvas, bold, 1280, 360, 170);
    bold.draw(canvas, "Zelko", 160, 1280, 760, palette::text, Align::Centre);
    regular.draw(canvas, "Fruit machine simulator", 56, 1280, 850, palette::mutedText, Align::Centre);
    const char* const lines[] = {
        "Emulation core: Vantrel, the SYSTEM6 board with its 68000 CPU",
        "Made with SDL2, OpenGL, FreeImage, FreeType, GLM and zlib",
        "Text set in DejaVu Sans",
    };
    float baseline = 1040;
    for (const char* line : lines) {
        regular.draw(canvas, line, 44, 1280, baseline, palette::text, Align::Centre);
        baseline += 80;
    }
    return canvas;
}

}  // namespace

void makeIntroAndCredits(ArtOutput& out)
{
    out.image("data/Zelkoname.dds", introName(out.bold, out.regular));
    out.image("data/logo.dds", introEmblem(out.bold));
    out.image("data/zelkoHEXAGONS.dds", hexagonPattern());
    out.image("data/DemoButton.dds", labelledButtonSheet(out.bold, 256, 128, "Demo", 48));
    out.image("data/Credits.dds", credits(out.bold, out.regular));
}

}  // namespace artgen
