#include "painters.h"

#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

void paintEmblem(Canvas& canvas, const Typeface& bold, float cx, float cy, float radius)
{
    paint(canvas, hexagon(cx, cy, radius), palette::accentDark);
    paint(canvas, hexagon(cx, cy, radius * 0.86f), palette::panel);
    outline(canvas, hexagon(cx, cy, radius * 0.86f), palette::accent, radius * 0.05f);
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
    const Shape frame = roundBox(margin, margin, cell.width() - margin, cell.height() - margin, radius);
    paint(cell, frame, style.fill);
    outline(cell, frame, style.border, 3);
}

Canvas labelledButtonSheet(const Typeface& face, int width, int height, const std::string& label,
                           int pixelSize)
{
    return makeSpriteSheet(width, height, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        paintButtonFrame(cell, style, height * 0.18f);
        face.drawCentred(cell, label, pixelSize, 0, float(style.pressOffset), float(width),
                         float(height + style.pressOffset), style.label);
    });
}

}  // namespace artgen
