// The lamp maps the editor mouse asks about, each loaded once and kept while its file stays the same.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "frontend/editor/lamp_map_queries.h"
#include "frontend/game/layout_images.h"

// A lamp map is a 4096 x 4096 picture, far too slow to load every frame while the right button is held over
// a lamp: the last layer asked for stays loaded (one slot of the image pool) and is loaded again only when
// another layer is asked for or its file's size or time changed. Drop gives the slot back. The last region
// found is kept with its map too: the mouse asks about the same pixel frame after frame. A map that is not
// there, or cannot be read, is reported once until the next Drop (the right button let go).
class LampMapCache : public LampMapQueries {
public:
    explicit LampMapCache(LayoutImages& images) : images_(images) {}

    bool IsLampPixel(int layer, int x, int y) override;
    std::optional<IntRect> LampRegionBounds(int layer, int x, int y) override;

    // Forgets the loaded map: after a region edit, and whenever the right button is up.
    void Drop();
    // How often a map was read from its file.
    int Loads() const { return loads_; }

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool operator==(const FileStamp&) const = default;
    };

    // The layer's map as it is now on disk; an empty view when it cannot be read.
    PixelView Map(int layer);

    struct RegionAnswer {
        int layer = 0, x = 0, y = 0;
        std::optional<IntRect> bounds;
    };

    LayoutImages& images_;
    std::optional<RegionAnswer> lastRegion_;
    HeldSlot map_;
    int layer_ = -1;
    int toldUnreadable_ = -1;  // the layer whose map was reported as unreadable since the last Drop
    FileStamp stamp_;
    int loads_ = 0;
};
