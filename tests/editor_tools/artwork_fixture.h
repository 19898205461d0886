// Small fixture layouts for the editor's image tools: pictures painted in memory and written into a temporary
// layout folder, read back as decoded pixels, and the folder's files compared byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frontend/game/layout_images.h"
#include "frontend/game/pixel_view.h"
#include "tests/game_files/temporary_tree.h"
#include "tests/library/block_writes.h"

// A picture in memory, row 0 at the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<Bgra> pixels;

    Picture() = default;
    Picture(int w, int h, Bgra fill = kOpaqueBlack) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Bgra& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    Bgra at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    PixelView View()
    {
        return PixelView(reinterpret_cast<uint8_t*>(pixels.data()), width, height, size_t(width) * 4, false);
    }
    // Paints `colour` on every pixel where `inside(x, y)`.
    Picture& Paint(const std::function<bool(int, int)>& inside, Bgra colour);

    bool operator==(const Picture&) const = default;
};

// A picture file as FreeImage writes it (`format` a FREE_IMAGE_FORMAT, `bpp` its depth), or as our own 8-bit
// RGBA PNG when format is -1.
Bytes Encode(const Picture& picture, int format = -1, int bpp = 32);

// The file's picture as FreeImage decodes it, and its depth before any conversion; empty when unreadable.
struct Decoded {
    Picture picture;
    int format = -1;
    unsigned bitsPerPixel = 0;
    unsigned pngColourType = 0;  // from the IHDR chunk of a PNG: 6 is RGBA
};
Decoded Decode(const fs::path& path);

// Every regular file below a folder by relative name, with its size and a hash of its bytes (short to print).
std::map<std::string, std::string> Snapshot(const fs::path& folder);

// The next file dialogs' answers, one line each (see platform/dialog_script.h).
std::string DialogScript(const TemporaryTree& tree, const std::string& lines);

// A layout folder in a temporary tree, with the image pool and the layout's images over it.
struct LayoutFixture {
    TemporaryTree tree;
    ImageSlotPool pool;  // first: FreeImage for the fixture's own pictures
    std::string folder = tree.Folder("Layout");
    LayoutImages images{pool, folder, nullptr};

    void Write(const std::string& name, const Picture& picture, int format = -1, int bpp = 32) const
    {
        WriteBytes(folder + name, Encode(picture, format, bpp));
    }
    int SlotsInUse() const { return pool.SlotsInUse(); }
};
