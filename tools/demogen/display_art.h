// The demo layout's display, digit, meter and prism pictures.
#pragma once

#include "artwork.h"

namespace demogen {

// AlphaBack, AlphaBack2, AlphaGlass, AlphaSeg0-15, AlphaSegDot, AlphaSegComma.
void makeAlphaDisplayImages(artgen::ArtOutput& out, const std::string& folder);
// SegBack, SegGlass, Seg0-7 (segments a to g, then the point).
void makeDigitImages(artgen::ArtOutput& out, const std::string& folder);
// MeterNumbers: the digits 0 to 9 stacked from the top, each a tenth of the height.
void makeMeterNumbers(artgen::ArtOutput& out, const std::string& folder);
// Prism<p>0 and Prism<p>1 for the sixteen prisms.
void makePrismImages(artgen::ArtOutput& out, const std::string& folder);

}  // namespace demogen
