// The three bitmap fonts: menu buttons, edit fields and the status line.
#include "artwork.h"
#include "bitmap_font.h"

namespace artgen {

namespace {

struct FontFiles {
    const char* texture;
    const char* data;
    int pixelSize;   // em size of the face
    int cellHeight;  // texture height = the glyph height the program draws this font at
    int baseline;    // row of the baseline inside the cell
    int layoutGap;   // pixels the program's layout adds after each glyph that the cells give back
};

// Menu rows draw font 0 at a glyph height of 128 design units from 5 units below the row's top; its
// baseline sits where capitals centre on the 120-unit row band. Edit fields draw font 1 unscaled at 32
// pixels from 4 or 6 pixels below the top of a 24-pixel box, 30 pixels wide for three digits and 42 for a
// minus and four: a 12-pixel face spaced as it is meant to be gives them room, and its capitals centre on
// the box while its ink ends above the box's foot. The status line draws its font at 16.
constexpr FontFiles fonts[] = {
    {"Components/Menu/General/zelkofont.dds", "Components/Menu/General/zelkofontdata.txt", 60, 128, 77, 0},
    {"Components/Menu/General/zelkofont3.png", "Components/Menu/General/zelkofont3data.txt", 12, 32, 13, 1},
    {"Components/Menu/General/font.dds", "Components/Menu/General/fontdata.txt", 12, 16, 12, 0},
};

}  // namespace

void makeFonts(ArtOutput& out)
{
    for (const FontFiles& f : fonts) {
        const BitmapFont font =
            buildBitmapFont(out.regular, f.pixelSize, f.cellHeight, f.baseline, f.layoutGap);
        out.image(f.texture, font.texture);
        out.text(f.data, fontDataText(font));
    }
}

}  // namespace artgen
