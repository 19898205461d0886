// The layout folder's pictures as the editor works on them: loaded into the image pool, changed in memory,
// and written back together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/game/held_slot.h"

namespace platform {
class Window;
}

constexpr int kFullArtworkSize = 4096;  // pixels a side of the lamp pictures, one per layout unit

// One picture to write: a 32-bit bitmap as a file of `format` (PNG or BMP) at `path`.
struct ImageWrite {
    std::string path;
    FIBITMAP* bitmap = nullptr;
    int32_t format = 0;
};

// Every failure is reported in a message box titled "Zelko - Error!" owned by the game window. Nothing here
// rewrites a file it only reads: pictures are converted in memory, and a file is written through a temporary
// name and a rename, the layout's own pictures only inside the layout folder.
class LayoutImages {
public:
    // `folder` is the layout folder, ending in '/'.
    LayoutImages(ImageSlotPool& pool, std::string folder, const platform::Window* owner);

    ImageSlotPool& Pool() const { return pool_; }
    const platform::Window* Owner() const { return owner_; }
    std::string PathOf(const std::string& name) const { return folder_ + name; }

    // A free slot of the pool; empty, reported, when all are taken.
    HeldSlot Take();
    // The picture at `path` as a 32-bit image in a slot of its own; empty when no slot is free or the picture
    // cannot be loaded.
    HeldSlot Load(const std::string& path);
    // The same for a picture that must be 4096 x 4096: a missing file and another size are refused, each with
    // a message naming that cause.
    HeldSlot LoadFullSize(const std::string& path);
    // A 4096 x 4096 canvas of opaque black in `slot`, which is then in use; false ("Image memory could not be
    // allocated") when there is no memory for it.
    [[nodiscard]] bool NewCanvas(int slot);
    HeldSlot NewCanvas();
    // A 4096 x 4096 canvas with the picture's top-left corner on its own; what lies beyond is cut off.
    HeldSlot PadTo4096(const HeldSlot& picture);
    // The map of the lit pixels of a lamp layer (see artwork_pixels::MaskLitPixels); `lit` keeps only its
    // lit pixels. Both pictures must be 4096 x 4096 (refused otherwise).
    HeldSlot BuildLampMap(const HeldSlot& unlit, const HeldSlot& lit);

    // Writes every picture or none: each goes to a temporary name beside its path, and the temporary files
    // replace their targets only when all were written. A path outside the layout folder, a picture that
    // cannot be encoded or a file that cannot be written is reported, and every target stays as it was.
    [[nodiscard]] bool Write(const std::vector<ImageWrite>& writes);
    // The same for pictures the user chose in a file dialog, wherever they lie: each replaces the file its
    // path leads to (through any links). A path that leads to no file is reported.
    [[nodiscard]] bool WriteChosen(const std::vector<ImageWrite>& writes);

    void Report(const std::string& text) const;

private:
    enum class Targets { kInsideFolder, kChosenFiles };
    // The file a write to `path` replaces, links resolved; empty (reported) when it may not be written.
    std::string TargetOf(const std::string& path, Targets targets) const;
    [[nodiscard]] bool WriteAll(const std::vector<ImageWrite>& writes, Targets targets);
    [[nodiscard]] bool FullSize(const HeldSlot& image, const std::string& path);

    ImageSlotPool& pool_;
    std::string folder_;
    const platform::Window* owner_;
};
