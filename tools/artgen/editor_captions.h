// The edit panel's captions: the name of every field, button and tick box of each page, placed beside the
// control at the panel position where the game screen draws it (panel pixels, origin at the panel's
// top-left corner, rows 24 pixels high).
#pragma once

#include <vector>

#include "canvas.h"
#include "typeface.h"

namespace artgen {

enum class Place {
    Above,  // centred over the control, in the gap above its row
    Left,   // right-aligned, ending just left of the control
    Right,  // starting just right of the control (tick boxes, whose value is the tick itself)
};

struct Caption {
    const char* text;
    int x, y;   // the control's top-left corner
    int width;  // the control's width
    Place place = Place::Above;
};

using Captions = std::vector<Caption>;

// Kind k of tabs 0 to 4 (Lamps, LEDs, Reels, Displays, Coins): the captions that its kind strip carries,
// with the item row and the x, y, w and h rows where the page shows them.
Captions kindPageCaptions(int tab, int kind);
// Tabs 5 to 9 (Details, Setup, Tools, Switches, Publish): the captions of the tab frame itself.
Captions tabFrameCaptions(int tab);
// The coin mechanism page's rows that lie on the mechanism picture.
Captions mechanismCaptions();
// The service row on the panel background.
Captions serviceRowCaptions();

// Paints captions onto an image whose top-left corner sits at (originX, originY) on the panel; one that would
// run off the image is moved as little as needed to stay 2 pixels inside it.
void paintCaptions(Canvas& canvas, const Typeface& face, const Captions& captions, int originX, int originY);

}  // namespace artgen
