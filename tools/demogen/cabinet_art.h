// The demo machine's face on the 4096 x 4096 layout: the cabinet with every lamp unlit (LampsOff), the same
// with every lamp lit (LampsOn0) and the map of the lit pixels (LampsMap0).
#pragma once

#include "artwork.h"

namespace demogen {

struct CabinetPictures {
    artgen::Canvas off;  // clear over the reel windows, the displays, the digits and the meters
    artgen::Canvas on;
};

CabinetPictures paintCabinet(const artgen::Typeface& regular, const artgen::Typeface& bold);

// White where the lit picture's colour differs from the unlit one's and is not black, else black; all
// opaque. The editor's lamp-map tools build their maps by the same rule from the saved pictures, so the rule
// looks at the 8-bit colours the files hold.
artgen::Canvas lampMap(const artgen::Canvas& off, const artgen::Canvas& on);

// LampsOff, LampsOn0 and LampsMap0: every lamp of the demo is on layer 0.
void makeCabinetImages(artgen::ArtOutput& out, const std::string& folder);

}  // namespace demogen
