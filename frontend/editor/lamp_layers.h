// Lamp-map region editing on the layout's lamp layers: the pixel test and region bounds for the editor mouse,
// and the lamps pop-up's move, copy and clear.
#pragma once

#include <vector>

#include "frontend/editor/lamp_region.h"
#include "frontend/game/layout_images.h"

// Layer n is "LampsOn<n>.png" (the lit colours) with "LampsMap<n>.png" (its lamp pixels), 0 <= n < 8. A
// layout point (x, y) is the pictures' column x, row y from the top. Every routine loads the pictures it
// needs for the one call and releases them after it. A layer number outside 0 to 7, a point outside the map
// or a point that is no lamp pixel gives false, or changes nothing.

// True when (x, y) is a lamp pixel of the layer's map.
bool IsLampPixel(LayoutImages& images, int layer, int x, int y);
// The bounding box of the region under (x, y); false when there is none.
[[nodiscard]] bool GetLampRegionBounds(LayoutImages& images, int layer, int x, int y, RegionBounds& bounds);

// The region edits need 4096 x 4096 pictures (another size is refused with a message) and write the changed
// pictures all together or not at all. Each returns the layers whose lit picture changed, in the order their
// textures are to be loaded again; empty when nothing changed.

// Moves the region under (x, y) from layer `source` to layer `target`: the target's map gets it in white and
// its lit picture the source's colours; then the source's map and lit picture are opaque black there.
std::vector<int> MoveLampRegion(LayoutImages& images, int source, int target, int x, int y);
// The same, leaving the source as it was.
std::vector<int> CopyLampRegion(LayoutImages& images, int source, int target, int x, int y);
// Clears the region under (x, y) to opaque black in the layer's map and lit picture.
std::vector<int> EditLampRegion(LayoutImages& images, int layer, int x, int y);
