#include "frontend/editor/lamp_region.h"

#include <algorithm>
#include <climits>

namespace {

// The fill's marks of queued pixels, kept from one fill to the next (window thread only): a 4096 x 4096 map
// needs 16 MiB of them, which a fresh allocation would first have to clear. Each fill unmarks what it marked.
std::vector<uint8_t>& Marks(size_t pixels)
{
    static std::vector<uint8_t> marks;
    if (marks.size() < pixels) marks.assign(pixels, 0);
    return marks;
}

}  // namespace

std::vector<uint32_t> FindLampRegion(const PixelView& map, int x, int y)
{
    std::vector<uint32_t> region;
    if (!map.IsLamp(x, y)) return region;
    const uint32_t width = uint32_t(map.Width());
    std::vector<uint8_t>& queued = Marks(size_t(width) * uint32_t(map.Height()));
    // Every queued pixel is in the region: unmarking it leaves the marks clear, however the fill ends.
    struct Unmark {
        std::vector<uint8_t>& marks;
        const std::vector<uint32_t>& region;
        ~Unmark()
        {
            for (uint32_t index : region) marks[index] = 0;
        }
    } unmark{queued, region};
    auto visit = [&](int nx, int ny) {
        if (!map.IsLamp(nx, ny)) return;
        const uint32_t index = uint32_t(ny) * width + uint32_t(nx);
        if (queued[index]) return;
        region.push_back(index);
        queued[index] = 1;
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
    return {minX, minY, maxX - minX, maxY - minY};
}
