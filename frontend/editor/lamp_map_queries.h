// What the editor mouse asks of the layout's lamp maps: whether a point is a lamp pixel, and the box of the
// lamp region that holds it.
#pragma once

#include <optional>

#include "frontend/editor/editor_state.h"

// Layer n is "LampsMap<n>.png", 0 <= n < 8; points are layout units, one pixel each. A point outside the map
// is no lamp pixel.
class LampMapQueries {
public:
    virtual ~LampMapQueries() = default;
    virtual bool IsLampPixel(int layer, int x, int y) = 0;
    // The 4-connected region of lamp pixels that holds (x, y): its least x and y, and the differences of its
    // extreme coordinates as w and h (0 and 0 for one pixel). None when (x, y) is no lamp pixel.
    virtual std::optional<IntRect> LampRegionBounds(int layer, int x, int y) = 0;
};
