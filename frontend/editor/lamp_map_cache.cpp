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
    if (lastRegion_ && lastRegion_->layer == layer && lastRegion_->x == x && lastRegion_->y == y)
        return lastRegion_->bounds;
    const std::vector<uint32_t> region = FindLampRegion(map, x, y);
    std::optional<IntRect> bounds;
    if (!region.empty()) {
        const RegionBounds found = BoundsOf(region, map.Width());
        bounds = IntRect{found.minX, found.minY, found.width, found.height};
    }
    lastRegion_ = RegionAnswer{layer, x, y, bounds};
    return bounds;
}

void LampMapCache::Drop()
{
    lastRegion_.reset();
    map_ = HeldSlot();
    layer_ = -1;
    toldUnreadable_ = -1;
}

PixelView LampMapCache::Map(int layer)
{
    if (!ValidLayer(layer)) return {};
    const std::string path = images_.PathOf(PictureName(LayoutPicture::LampsMap, layer));
    std::error_code error;
    FileStamp stamp{std::filesystem::file_size(path, error), {}};
    if (!error) stamp.time = std::filesystem::last_write_time(path, error);
    if (error) {
        // Said once while the button stays down: missing (and what is needed there, as the region tools say)
        // or no picture.
        const bool told = toldUnreadable_ == layer;
        Drop();
        if (!told) (void)images_.LoadFullSize(path);
        toldUnreadable_ = layer;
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
