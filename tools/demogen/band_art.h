// The reel bands of the demo layout: Band0-7 and MaskBackBand0-7.
#pragma once

#include "artwork.h"

namespace demogen {

// A band: one cell per stop, cell j holding the symbol of stop (12 - j) mod 12 (demo_placement.h).
artgen::Canvas reelBand(const artgen::Typeface& bold);
// Its mask back: white where the band's backlight shines through, the symbols' shapes black.
artgen::Canvas reelMaskBack(const artgen::Typeface& bold);

// Every reel gets the demo band (reels 3 to 7 are unused, but the layout loads their images too).
void makeReelBands(artgen::ArtOutput& out, const std::string& folder);

}  // namespace demogen
