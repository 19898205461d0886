/*
 * Finds, moves, copies and clears connected lamp regions on the lamp layers' maps. The pixel
 * queries load a map at whatever size it has. The edits load each layer's map and lit picture at
 * 4096 x 4096, change the region in both, and write the changed layers back as PNG files in one
 * Write call, returning the changed layers.
 */
#include "frontend/editor/lamp_layers.h"

#include <FreeImage.h>

#include "frontend/game/layout_picture.h"
#include "frontend/game/layout_records.h"

namespace {

bool ValidLayer(int layer)
{
    return layer >= 0 && layer < kLampLayers;
}

bool ValidPoint(int x, int y)
{
    return x >= 0 && y >= 0 && x < kFullArtworkSize && y < kFullArtworkSize;
}

// The layer's map for a pixel test, of any size (pixels it lacks are no lamp pixels).
HeldSlot LoadMap(LayoutImages& images, int layer, int x, int y)
{
    // A layer or point out of range gives an empty slot, for which IsLampPixel answers false.
    if (!ValidLayer(layer) || !ValidPoint(x, y)) return {};
    return images.Load(images.PathOf(PictureName(LayoutPicture::LampsMap, layer)));
}

// One layer's map and lit picture, both 4096 x 4096.
struct LayerPictures {
    HeldSlot map, lit;

    bool Load(LayoutImages& images, int layer)
    {
        map = images.LoadFullSize(images.PathOf(PictureName(LayoutPicture::LampsMap, layer)));
        // The lit picture is loaded only after the map has loaded, and Load is true only when both
        // did.
        if (map) lit = images.LoadFullSize(images.PathOf(PictureName(LayoutPicture::LampsOn, layer)));
        return bool(lit);
    }
    void Add(LayoutImages& images, int layer, std::vector<ImageWrite>& writes) const
    {
        writes.push_back(
            {images.PathOf(PictureName(LayoutPicture::LampsMap, layer)), map.Image().bitmap, FIF_PNG});
        writes.push_back(
            {images.PathOf(PictureName(LayoutPicture::LampsOn, layer)), lit.Image().bitmap, FIF_PNG});
    }
};

constexpr int kNoTarget = -1;

// Copies the region to `target` (unless kNoTarget) and clears it on `source` (when `clear`).
std::vector<int> EditRegion(LayoutImages& images, int source, int target, bool clear, int x, int y)
{
    const bool copy = target != kNoTarget;
    // Copying a region onto its own layer, or to a layer out of range, is refused before anything
    // loads.
    if (!ValidLayer(source) || (copy && (!ValidLayer(target) || target == source)) || !ValidPoint(x, y))
        return {};
    LayerPictures from, to;
    if (!from.Load(images, source)) return {};
    const PixelView fromMap = from.map.Pixels(), fromLit = from.lit.Pixels();
    const std::vector<uint32_t> region = FindLampRegion(fromMap, x, y);
    // A point that is not on a region, or a target that will not load, ends the edit before any
    // pixel changes.
    if (region.empty() || (copy && !to.Load(images, target))) return {};

    std::vector<ImageWrite> writes;
    std::vector<int> changed;
    if (copy) {
        const PixelView toMap = to.map.Pixels(), toLit = to.lit.Pixels();
        for (uint32_t index : region) {
            // Region entries index the full-size picture row by row, so index 8193 is x 1, y 2.
            const int px = int(index % kFullArtworkSize), py = int(index / kFullArtworkSize);
            toMap.Set(px, py, kOpaqueWhite);
            toLit.Set(px, py, fromLit.Get(px, py));
        }
        to.Add(images, target, writes);
        changed.push_back(target);
    }
    // The source is cleared only after the whole region was copied: the copy reads the source's colours.
    if (clear) {
        for (uint32_t index : region) {
            const int px = int(index % kFullArtworkSize), py = int(index / kFullArtworkSize);
            fromMap.Set(px, py, kOpaqueBlack);
            fromLit.Set(px, py, kOpaqueBlack);
        }
        from.Add(images, source, writes);
        changed.push_back(source);
    }
    // If the write fails, an empty list is returned, as for every other failure.
    if (!images.Write(writes)) return {};
    return changed;
}

}  // namespace

bool IsLampPixel(LayoutImages& images, int layer, int x, int y)
{
    const HeldSlot map = LoadMap(images, layer, x, y);
    return map && map.Pixels().IsLamp(x, y);
}

bool GetLampRegionBounds(LayoutImages& images, int layer, int x, int y, RegionBounds& bounds)
{
    const HeldSlot map = LoadMap(images, layer, x, y);
    const PixelView pixels = map.Pixels();
    const std::vector<uint32_t> region = FindLampRegion(pixels, x, y);
    if (region.empty()) return false;
    // The map's own width splits the indices, because LoadMap keeps the map at its stored size.
    bounds = BoundsOf(region, pixels.Width());
    return true;
}

std::vector<int> MoveLampRegion(LayoutImages& images, int source, int target, int x, int y)
{
    // A move copies the region first and then clears it on the source, so it lists the target
    // before the source.
    return EditRegion(images, source, target, true, x, y);
}

std::vector<int> CopyLampRegion(LayoutImages& images, int source, int target, int x, int y)
{
    // The source stays untouched, and only the target is listed.
    return EditRegion(images, source, target, false, x, y);
}

std::vector<int> EditLampRegion(LayoutImages& images, int layer, int x, int y)
{
    // With no target, the region is only cleared on `layer`.
    return EditRegion(images, layer, kNoTarget, true, x, y);
}
