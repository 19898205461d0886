/*
 * Finds a lamp's region with a breadth-first flood fill over the map's lamp pixels, then turns the
 * pixel indices it returns back into a bounding box. BoundsOf needs the width of the map the fill
 * ran on to decode those indices.
 */
#include "frontend/editor/lamp_region.h"

#include <algorithm>
#include <climits>

std::vector<uint32_t> FindLampRegion(const PixelView& map, int x, int y)
{
    std::vector<uint32_t> region;
    if (!map.IsLamp(x, y)) return region;
    const uint32_t width = uint32_t(map.Width());
    std::vector<uint8_t> queued(size_t(width) * uint32_t(map.Height()), 0);
    auto visit = [&](int nx, int ny) {
        if (!map.IsLamp(nx, ny)) return;
        // IsLamp has already refused points outside the map, so this index always lies inside
        // `queued`.
        const uint32_t index = uint32_t(ny) * width + uint32_t(nx);
        if (queued[index]) return;
        queued[index] = 1;
        region.push_back(index);
    };
    // The region doubles as the queue: every pixel is queued once and processed in queue order.
    visit(x, y);
    for (size_t head = 0; head < region.size(); ++head) {
        const int cx = int(region[head] % width), cy = int(region[head] / width);
        visit(cx, cy - 1);
        visit(cx + 1, cy);
        visit(cx, cy + 1);
        visit(cx - 1, cy);
    }
    return region;
}

RegionBounds BoundsOf(const std::vector<uint32_t>& region, int mapWidth)
{
    if (region.empty()) return {};
    const uint32_t width = uint32_t(std::max(mapWidth, 1));
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (uint32_t index : region) {
        const int32_t px = int32_t(index % width), py = int32_t(index / width);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    // Example: in a 4096-wide map, indices 4097 and 8194 are (1, 1) and (2, 2), giving {1, 1, 1,
    // 1}.
    return {minX, minY, maxX - minX, maxY - minY};
}
