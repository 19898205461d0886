#include "frontend/editor/lamp_map_cache.h"

#include <system_error>

#include "frontend/editor/lamp_region.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace {

bool ValidLayer(int layer)
{
    return layer >= 0 && layer < kLampLayers;
}

}  // namespace

bool LampMapCache::IsLampPixel(int layer, int x, int y)
{
    return Map(layer).IsLamp(x, y);
}

std::optional<IntRect> LampMapCache::LampRegionBounds(int layer, int x, int y)
{
    const PixelView map = Map(layer);
    const std::vector<uint32_t> region = FindLampRegion(map, x, y);
    if (region.empty()) return std::nullopt;
    const RegionBounds bounds = BoundsOf(region, map.Width());
    return IntRect{bounds.minX, bounds.minY, bounds.width, bounds.height};
}

void LampMapCache::Drop()
{
    map_ = HeldSlot();
    layer_ = -1;
}

PixelView LampMapCache::Map(int layer)
{
    if (!ValidLayer(layer)) return {};
    const std::string path = images_.PathOf(PictureName(LayoutPicture::LampsMap, layer));
    std::error_code error;
    FileStamp stamp{std::filesystem::file_size(path, error), {}};
    if (!error) stamp.time = std::filesystem::last_write_time(path, error);
    if (error) {
        Drop();
        return {};
    }
    // A map that could not be loaded is not tried again (nor reported again) until its file changes.
    if (layer != layer_ || !(stamp == stamp_)) {
        Drop();
        map_ = images_.Load(path);
        ++loads_;
        layer_ = layer;
        stamp_ = stamp;
    }
    return map_.Pixels();
}
