// The reel symbols of the demo machine, drawn by our own shapes: cherry, lemon, orange, plum, bell, bar and
// seven.
#pragma once

#include "canvas.h"
#include "demo_numbers.h"
#include "typeface.h"

namespace demogen {

// Paints a symbol centred at (cx, cy) in a square of the given size. With a silhouette colour every part
// of the symbol takes that colour (the band masks).
void paintSymbol(artgen::Canvas& canvas, const artgen::Typeface& bold, demo::Symbol symbol, float cx,
                 float cy, float size, const artgen::Colour* silhouette = nullptr);

}  // namespace demogen
