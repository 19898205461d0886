// The edit panel: its background with the service row, the ten tab frames, the five kind strips and the
// coin mechanism picture, captioned where the game screen draws each page's controls.
//
// The panel is 320 pixels wide; the tab frame lies at (5, 155) on it, a kind strip at (9, 210) over the
// frame, and the mechanism picture at (10, 329) over the strip. All of them, and the controls on them, are
// drawn without blending: each is opaque, and wherever a control stands the panel shows one face colour.
#include "editor_art.h"
#include "editor_captions.h"
#include "painters.h"
#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

namespace {

constexpr int frameX = 5, frameY = 155;
constexpr int stripX = 9, stripY = 210;
constexpr int mechanismX = 10, mechanismY = 329;

const char* const tabNames[10] = {"Lamps",   "LEDs",  "Reels", "Displays", "Coins",
                                  "Details", "Setup", "Tools", "Switches", "Publish"};
const char* const mechanismNames[3] = {"EL coin mechanism", "EL note mechanism", "EM coin mechanism"};

void fillRect(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) canvas.set(x, y, colour);
}

}  // namespace

Canvas panelBackground(const Typeface& regular, const Typeface& bold, int width, int height)
{
    Canvas canvas(width, height);
    canvas.fill(palette::panel);
    fillRect(canvas, 0, 0, 2, height, palette::accentDark);
    bold.draw(canvas, "Layout editor", 16, 12, 30, palette::text);
    paintCaptions(canvas, regular, serviceRowCaptions(), 0, 0);
    return canvas;
}

Canvas tabFrame(const Typeface& regular, const Typeface& bold, int width, int height, int tab)
{
    Canvas canvas(width, height);
    canvas.fill(palette::panel);  // the panel's face shows at the rounded corners
    outline(canvas, roundBox(0.5f, 0.5f, width - 0.5f, height - 0.5f, 6), palette::accentDark, 2);
    // Tabs 0 to 4 name themselves above their kind buttons, Setup too, whose settings fill the foot; the
    // others at the foot, clear of their pages (the Switches grid numbers its columns at the top).
    const bool titleAtTop = tab <= 4 || tab == 6;
    const float titleBaseline = titleAtTop ? 17.0f : height - 10.0f;
    bold.draw(canvas, tabNames[tab], 13, width - 10.0f, titleBaseline, palette::gold, Align::Right);
    if (tab <= 4) regular.draw(canvas, "Kind", 11, 6, 17, palette::mutedText);
    paintCaptions(canvas, regular, tabFrameCaptions(tab), frameX, frameY);
    return canvas;
}

Canvas kindStrip(const Typeface& regular, int cellWidth, int height, int tab)
{
    return makeCellGrid(cellWidth, height, 5, 1, [&](Canvas& cell, int kind, int) {
        cell.fill(palette::panel);
        paintCaptions(cell, regular, kindPageCaptions(tab, kind), stripX, stripY);
    });
}

Canvas mechanismPicture(const Typeface& regular, const Typeface& bold, int cellWidth, int height)
{
    return makeCellGrid(cellWidth, height, 3, 1, [&](Canvas& cell, int type, int) {
        cell.fill(palette::panel);
        outline(cell, roundBox(0.5f, 0.5f, cellWidth - 0.5f, height - 0.5f, 4), palette::accentDark, 1.5f);
        // The type's name in the gap between the cycles row and the coin rows.
        bold.drawCentred(cell, mechanismNames[type], 13, 0, 428.0f - mechanismY, float(cellWidth),
                         444.0f - mechanismY, palette::gold);
        paintCaptions(cell, regular, mechanismCaptions(), mechanismX, mechanismY);
    });
}

}  // namespace artgen
