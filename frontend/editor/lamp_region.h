// The flood fill that finds a lamp's region in a lamp map.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/game/pixel_view.h"

// A region's bounding box: width and height are the differences of the extreme coordinates (a one-pixel
// region has width 0 and height 0).
struct RegionBounds {
    int32_t minX = 0, minY = 0, width = 0, height = 0;
};

// The 4-connected region of lamp pixels (red byte not 0) that holds (x, y), as y * map width + x in the order
// the fill reaches them: breadth first, the neighbours of each pixel taken up, right, down, left. Empty when
// the seed lies outside the map or is no lamp pixel. The fill never looks beyond the map's edges; its
// working storage lives only for the call.
std::vector<uint32_t> FindLampRegion(const PixelView& map, int x, int y);

// The bounding box of a region that FindLampRegion found in a map `mapWidth` pixels wide; not empty.
RegionBounds BoundsOf(const std::vector<uint32_t>& region, int mapWidth);
