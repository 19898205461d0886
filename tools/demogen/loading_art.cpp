// The game draws the bar first and the background over it, so the bar shows only through the background's
// clear slot; the stage text is drawn last, below the slot.
#include "loading_art.h"

#include "demo_placement.h"
#include "frontend/game/layout_picture.h"
#include "painters.h"
#include "shapes.h"
#include "symbols.h"

namespace demogen {

using namespace artgen;
using namespace demo_layout;

void makeLoadingImages(ArtOutput& out, const std::string& folder)
{
    Canvas back = menuBackground(kLoadBackWidth, kLoadBackHeight);
    const float centre = kLoadBackWidth / 2.0f;
    out.bold.draw(back, "DEMO FRUITS", 110, centre, 250, palette::gold, Align::Centre);
    out.regular.draw(back, "A three-reel fruit machine for the SYSTEM6 board", 30, centre, 310,
                     palette::mutedText, Align::Centre);
    const demo::Symbol row[] = {demo::cherry, demo::lemon, demo::orange, demo::plum,
                                demo::bell,   demo::bar,   demo::seven};
    for (int i = 0; i < 7; ++i) paintSymbol(back, out.bold, row[i], centre + (i - 3) * 130.0f, 450, 110);

    const Rect& bar = kLoadBar;
    paint(back, roundBox(bar.x - 8, bar.y - 8, bar.x + bar.w + 8, bar.y + bar.h + 8, 10), rgb(0x05070a));
    outline(back, roundBox(bar.x - 8, bar.y - 8, bar.x + bar.w + 8, bar.y + bar.h + 8, 10), palette::accent,
            2);
    for (int y = int(bar.y); y < int(bar.y + bar.h); ++y)
        for (int x = int(bar.x); x < int(bar.x + bar.w); ++x) back.set(x, y, Colour{0, 0, 0, 0});
    out.image(folder + PictureName(LayoutPicture::LoadBack), back);

    // The bar is stretched over its drawn width: a vertical gradient keeps its look at any width.
    Canvas loadBar(16, 32);
    loadBar.verticalGradient(0, 32, rgb(0xffe07a), rgb(0xd9821e));
    out.image(folder + PictureName(LayoutPicture::LoadBar), loadBar);
}

}  // namespace demogen
