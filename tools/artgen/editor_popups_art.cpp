// The menu bar with its drop-downs and the status LED, the lamp and coin pop-up menus, the graphic import
// pages, the reel import window and the small pictures they use.
#include <algorithm>
#include <string>

#include "editor_art.h"
#include "frontend/game/game_screen_images.h"
#include "painters.h"
#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

namespace {

// The drop-downs' items, menu by menu; Options and Sound have items that do nothing yet.
const char* const dropDownItems[4][3] = {
    {"Save", "Main menu", "Load state"},
    {"Edit mode", nullptr, nullptr},
    {"Not used", "Not used", nullptr},
    {"Not used", "Not used", nullptr},
};

// One size for every drop-down's labels: the largest up to 11 at which each fits on one line in its
// drop-down, 2 pixels clear of either side.
int dropDownLabelSize(const Typeface& regular)
{
    int size = 11;
    for (int menu = 0; menu < 4; ++menu)
        for (int item = 0; item < kTopMenuTitles[menu].items; ++item)
            size = std::min(size, fitPixelSize(regular, dropDownItems[menu][item],
                                               kTopMenuTitles[menu].dropWidth - 4.0f, size));
    return size;
}

// The coin codes 0 to 12: cash coins, then tokens of the same values.
const char* const coinNames[13] = {"2p",
                                   "5p",
                                   "10p",
                                   "20p",
                                   "50p",
                                   "\xA3"
                                   "1",
                                   "\xA3"
                                   "2",
                                   "5p T",
                                   "10p T",
                                   "20p T",
                                   "50p T",
                                   "\xA3"
                                   "1 T",
                                   "\xA3"
                                   "2 T"};

struct ImportPage {
    const char* title;
    int rows;
    int importX;  // the import buttons' left edge; the row names stand left of it
};
const ImportPage importPages[4] = {
    {"Lamp artwork", 9, 85},
    {"LED digit artwork", 10, 85},
    {"Alpha display artwork", 20, 97},
    {"Prism pictures", 2, 115},
};

// Row k of import page p, named after the file its import button writes.
std::string importRowName(int page, int k)
{
    static const char* const segments[8] = {"a", "b", "c", "d", "e", "f", "g", "point"};
    switch (page) {
        case 0:
            return k == 0 ? "Lamps off" : "Lamps on " + std::to_string(k - 1);
        case 1:
            return k == 0 ? "Back" : k == 1 ? "Glass" : std::string("Segment ") + segments[k - 2];
        case 2:
            return k == 0    ? "Back"
                   : k == 1  ? "Glass"
                   : k < 18  ? "Segment " + std::to_string(k - 2)
                   : k == 18 ? "Comma"
                             : "Dot";
        default:
            return k == 0 ? "First picture" : "Second picture";
    }
}

// Square and opaque: the import pages and the reel window's third strip are drawn without blending over the
// layout, where no corner colour could match what lies under them.
void paintWindowFrame(Canvas& canvas)
{
    canvas.fill(palette::panel);
    outline(canvas, roundBox(0.5f, 0.5f, canvas.width() - 0.5f, canvas.height() - 0.5f, 0), palette::accent,
            2);
}

// A menu cell: the pop-up menus use the first three button states as their columns.
void paintMenuCell(Canvas& cell, const Typeface& bold, int state, const char* label)
{
    const StateStyle& style = buttonStates[state];
    paintSmallFrame(cell, style);
    drawFittedLabel(cell, bold, label, 0, 0, float(cell.width()), float(cell.height()), style.label, 12);
}

// The menu bar without its titles: a gradient over its height, and an accent line along its foot.
Canvas barFace(int width, int height)
{
    Canvas canvas(width, height);
    canvas.verticalGradient(0, height, rgb(0x2a3442), rgb(0x161c25));
    for (int x = 0; x < width; ++x) canvas.set(x, height - 1, palette::accentDark);
    return canvas;
}

void paintCoin(Canvas& cell, float cx, float cy, int code)
{
    const bool token = code >= 7;
    const int value = token ? code - 6 : code;  // 0 2p ... 6 two pounds
    const Colour metal = token        ? rgb(0xc9a227)
                         : value == 0 ? rgb(0xb0673a)
                         : value >= 5 ? rgb(0xe0c050)
                                      : rgb(0xc8cdd3);
    paint(cell, circle(cx, cy, 8), palette::black);
    paint(cell, circle(cx, cy, 7), metal);
    if (!token && value == 6) paint(cell, circle(cx, cy, 4), rgb(0xc8cdd3));  // the two-pound coin's centre
    if (token) paint(cell, circle(cx, cy, 2.2f), palette::black);             // tokens have a hole
}

}  // namespace

Canvas topMenuBar(const Typeface& bold, int width, int height)
{
    Canvas canvas = barFace(width, height);
    for (const TopMenuTitle& title : kTopMenuTitles) {
        bold.drawCentred(canvas, title.label, 13, float(title.left), 0, float(title.right + 1), float(height),
                         palette::text);
        for (int y = 4; y < height - 4; ++y) canvas.set(title.right, y, rgb(0x3a4658));
    }
    return canvas;
}

Canvas dropDown(const Typeface& regular, int width, int height, int menu)
{
    Canvas canvas(width, height);
    canvas.fill(rgb(0x3a4658));
    const int size = dropDownLabelSize(regular);
    for (int item = 0; item < kTopMenuTitles[menu].items; ++item) {
        const float top = item * 24.0f;
        for (int x = 0; x < width; ++x) canvas.set(x, int(top) + 23, rgb(0x243041));
        const char* label = dropDownItems[menu][item];
        const bool used = std::string(label) != "Not used";
        regular.drawCentred(canvas, label, size, 0, top, float(width), top + 24,
                            used ? palette::white : palette::mutedText);
    }
    return canvas;
}

// The LED is drawn without blending on the bar, kStatusLedTop rows below its top: its cells carry the bar's
// rows that lie under them.
Canvas statusLed(int cellWidth, int cellHeight)
{
    const Canvas bar = barFace(cellWidth, GameScreenImageOf(GameScreenImage::TopMenu).height);
    return makeCellGrid(cellWidth, cellHeight, 1, 2, [&](Canvas& cell, int, int on) {
        cell.paste(bar, 0, -kStatusLedTop);
        const float cx = cellWidth / 2.0f, cy = cellHeight / 2.0f;
        if (on) {
            for (int r = 8; r > 5; --r) paint(cell, circle(cx, cy, float(r)), rgb(0xff4040, 0.25f));
        }
        paint(cell, circle(cx, cy, 5.5f), palette::black);
        paint(cell, circle(cx, cy, 4.5f), on ? rgb(0xff3030) : rgb(0x4a1414));
        paint(cell, circle(cx - 1.5f, cy - 1.5f, 1.5f), on ? rgb(0xffd0d0) : rgb(0x7a3030));
    });
}

Canvas lampsMenu(const Typeface& bold, int cellWidth, int cellHeight)
{
    static const char* const items[3] = {"Move to", "Copy to", "Edit"};
    return makeCellGrid(cellWidth, cellHeight, 3, 3, [&](Canvas& cell, int state, int item) {
        paintMenuCell(cell, bold, state, items[item]);
    });
}

Canvas layersMenu(const Typeface& bold, int cellWidth, int cellHeight)
{
    return makeCellGrid(cellWidth, cellHeight, 3, 8, [&](Canvas& cell, int state, int layer) {
        paintMenuCell(cell, bold, state, ("Layer " + std::to_string(layer)).c_str());
    });
}

Canvas coinsMenu(const Typeface& bold, int cellWidth, int cellHeight)
{
    return makeCellGrid(cellWidth, cellHeight, 3, 13, [&](Canvas& cell, int state, int code) {
        const StateStyle& style = buttonStates[state];
        paintSmallFrame(cell, style);
        paintCoin(cell, 12, cellHeight / 2.0f, code);
        drawFittedLabel(cell, bold, coinNames[code], 22, 0, float(cellWidth), float(cellHeight), style.label,
                        12);
    });
}

Canvas importPage(const Typeface& regular, const Typeface& bold, int width, int height, int page)
{
    Canvas canvas(width, height);
    paintWindowFrame(canvas);
    const ImportPage& p = importPages[page];
    bold.drawCentred(canvas, p.title, 14, 0, 4, float(width), 24, palette::gold);
    for (int k = 0; k < p.rows; ++k) {
        const float top = 30.0f + 29 * k;
        const std::string name = importRowName(page, k);
        const int size = fitPixelSize(regular, name, p.importX - 10.0f, 12);
        regular.draw(canvas, name, size, p.importX - 4.0f, top + 12 + regular.capHeight(size) / 2.0f,
                     palette::text, Align::Right);
    }
    return canvas;
}

// The reel import window: three strips of 80 x 704 at x 6, 96 and 186, a column of buttons at x 286, the
// palette of 5 x 8 symbols of 80 x 56 from (351, 20) at a pitch of 85 x 60, and the buttons along the bottom.
Canvas reelWindow(const Typeface& regular, const Typeface& bold, int width, int height)
{
    Canvas canvas(width, height);
    paintWindowFrame(canvas);
    const char* const strips[3] = {"Band", "Mask back", "Preview"};
    for (int s = 0; s < 3; ++s) {
        const float x = 6.0f + 90 * s;
        regular.draw(canvas, strips[s], 11, x + 40, 16, palette::mutedText, Align::Centre);
        outline(canvas, roundBox(x - 2, 18, x + 82, 726, 2), palette::accentDark, 1.5f);
    }
    regular.draw(canvas, "Symbols", 11, 351, 16, palette::mutedText);
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 8; ++row) {
            const float x = 351.0f + 85 * col, y = 20.0f + 60 * row;
            outline(canvas, roundBox(x - 2, y - 2, x + 82, y + 58, 2), palette::accentDark, 1);
        }
    bold.draw(canvas, "Reel band painter", 18, 790, 40, palette::gold);
    const char* const help[] = {
        "Choose a symbol in the palette,",
        "then hold the left button over",
        "a cell of the band or of the",
        "mask back to paint it there.",
        "",
        "Symbols: load pictures of your",
        "own into the palette.",
    };
    float baseline = 80;
    for (const char* line : help) {
        regular.draw(canvas, line, 13, 790, baseline, palette::text);
        baseline += 20;
    }
    return canvas;
}

Canvas fade(int width, int height)
{
    Canvas canvas(width, height);
    canvas.fill(rgb(0x000000, 0.6f));
    return canvas;
}

Canvas dot(int width, int height)
{
    Canvas canvas(width, height);
    paint(canvas, circle(width / 2.0f, height / 2.0f, width / 2.0f - 1), palette::white);
    return canvas;
}

Canvas blankSymbol(const Typeface& regular, int width, int height)
{
    Canvas canvas(width, height);
    canvas.fill(rgb(0x0d1117));
    regular.drawCentred(canvas, "empty", 11, 0, 0, float(width), float(height), palette::mutedText);
    return canvas;
}

}  // namespace artgen
