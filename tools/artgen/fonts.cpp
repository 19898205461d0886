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
};

// Menu rows draw font 0 at a glyph height of 128 design units from 5 units below the row's top; its
// baseline sits where capitals centre on the 120-unit row band. Edit fields draw font 1 at 32 pixels from
// 4 pixels below the top of a 24-pixel box, so its ink keeps to the cell's upper rows and ends inside the
// box. The status line draws its font at 16.
constexpr FontFiles fonts[] = {
    {"Components/Menu/General/zelkofont.dds", "Components/Menu/General/zelkofontdata.txt", 60, 128, 77},
    {"Components/Menu/General/zelkofont3.png", "Components/Menu/General/zelkofont3data.txt", 17, 32, 17},
    {"Components/Menu/General/font.dds", "Components/Menu/General/fontdata.txt", 12, 16, 12},
};

}  // namespace

void makeFonts(ArtOutput& out)
{
    for (const FontFiles& f : fonts) {
        const BitmapFont font = buildBitmapFont(out.regular, f.pixelSize, f.cellHeight, f.baseline);
        out.image(f.texture, font.texture);
        out.text(f.data, fontDataText(font));
    }
}

}  // namespace artgen
