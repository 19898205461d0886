// The demo's empty lamp layers: every lamp of the demo is on layer 0 (cabinet_art.h).
#pragma once

#include "artwork.h"

namespace demogen {

// LampsOn1 to LampsOn7 and LampsMap1 to LampsMap7, whole 4096 x 4096 pictures so that the editor's lamp tools
// can move and copy lamps onto those layers: nothing is lit on them (clear) and nothing is a lamp pixel
// (opaque black). Each is of one colour, written as a 1-bit palette of it: the file is small, and the
// picture reader knows its colour without expanding its 64 MiB of pixels.
void makeEmptyLampLayers(artgen::ArtOutput& out, const std::string& folder);

}  // namespace demogen
