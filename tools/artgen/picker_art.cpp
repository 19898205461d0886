// The layout picker: a table of five columns and ten rows of 512 x 128 cells under a row of column
// headers, with back and page buttons of 128 x 128 below it.
//
// On the 2560 x 1600 screen the columns start 512 apart and touch; the headers stand at y 16 and the rows
// at 136 + 120 r, so each row covers the last 8 units of the one above (and row 0 those of the headers).
// Every cell therefore paints only its top 120 rows and leaves the last 8 clear.
#include "artwork.h"
#include "painters.h"
#include "shapes.h"
#include "sprite_sheet.h"

namespace artgen {

namespace {

const char* const folder = "Components/Menu/Offline Layout Menu/";
constexpr int cellWidth = 512, cellHeight = 128, bandHeight = 120;
constexpr int pageButton = 128;

// Column order of the table: name, technology, author, manufacturer, year.
const char* const headerLabels[5] = {"Name", "Tech", "Author", "Manufacturer", "Year"};

// The program writes each row's texts 15 units in from the cell's left edge; the header labels line up.
constexpr int textInset = 15;

Canvas pickerBackground()
{
    Canvas canvas = menuBackground(2560, 1600);
    // A panel behind the page buttons, the back button and the logo.
    for (int y = 1408; y < 1600; ++y)
        for (int x = 0; x < 2560; ++x) canvas.set(x, y, palette::panel);
    for (int y = 1408; y < 1411; ++y)
        for (int x = 0; x < 2560; ++x) canvas.set(x, y, palette::accentDark);
    return canvas;
}

void paintSortMark(Canvas& cell, Colour colour, float x, float centreY)
{
    paint(cell, polygon({{x - 10, centreY - 4}, {x + 10, centreY - 4}, {x, centreY - 16}}), colour);
    paint(cell, polygon({{x - 10, centreY + 4}, {x + 10, centreY + 4}, {x, centreY + 16}}), colour);
}

Canvas headerSheet(const Typeface& bold, const char* label)
{
    return makeSpriteSheet(cellWidth, cellHeight, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        const float bottom = bandHeight - 8;
        paint(cell, roundBox(2, 2, cellWidth - 2, bottom, 12), style.fill);
        paint(cell, roundBox(2, bottom - 6, cellWidth - 2, bottom, 2), style.border);
        const float centre = (bottom - 6) / 2 + style.pressOffset;
        bold.draw(cell, label, 48, textInset, centre + bold.capHeight(48) / 2.0f, style.label);
        paintSortMark(cell, style.border, cellWidth - 36, centre);
    });
}

Canvas rowSheet()
{
    return makeSpriteSheet(cellWidth, cellHeight, rowStates, [](Canvas& cell, const StateStyle& style) {
        for (int y = 0; y < bandHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                const bool edge = y >= bandHeight - 2 || x >= cellWidth - 2;
                cell.set(x, y, edge ? style.border : style.fill);
            }
    });
}

enum class Icon { Down, Up, Left };

Canvas pageButtonSheet(const Typeface& bold, Icon icon, const char* label)
{
    return makeSpriteSheet(pageButton, pageButton, buttonStates, [&](Canvas& cell, const StateStyle& style) {
        paintButtonFrame(cell, style, 22);
        const float cx = 64, cy = 52 + style.pressOffset;
        switch (icon) {
            case Icon::Down:
                paint(cell, polygon({{cx - 26, cy - 16}, {cx + 26, cy - 16}, {cx, cy + 18}}), style.label);
                break;
            case Icon::Up:
                paint(cell, polygon({{cx - 26, cy + 18}, {cx + 26, cy + 18}, {cx, cy - 16}}), style.label);
                break;
            case Icon::Left:
                paint(cell, polygon({{cx - 28, cy}, {cx - 4, cy - 22}, {cx - 4, cy + 22}}), style.label);
                paint(cell, roundBox(cx - 8, cy - 7, cx + 28, cy + 7, 2), style.label);
                break;
        }
        bold.draw(cell, label, 22, cx, 102 + style.pressOffset, style.label, Align::Centre);
    });
}

}  // namespace

void makeLayoutPicker(ArtOutput& out)
{
    const std::string dir = folder;
    out.image(dir + "Background2.dds", pickerBackground());
    out.image(dir + "ZelkoMenuLogo.dds", menuLogo(out.bold));
    out.image(dir + "ScrollDown.dds", pageButtonSheet(out.bold, Icon::Down, "Next"));
    out.image(dir + "ScrollUp.dds", pageButtonSheet(out.bold, Icon::Up, "Previous"));
    out.image(dir + "Back.dds", pageButtonSheet(out.bold, Icon::Left, "Back"));
    for (int i = 0; i < 5; ++i)
        out.image(dir + "OfflineMenu" + std::to_string(i + 1) + ".dds",
                  headerSheet(out.bold, headerLabels[i]));
    out.image(dir + "ButtonPlain.dds", rowSheet());
}

}  // namespace artgen
