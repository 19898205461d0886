// The game screen's pool of 50 working images. Every picture the game screen measures or works on goes
// through a slot taken for one operation and released after it; files are read whole through the bounded
// file reader, checked and decoded by the program's one picture reader (frontend/pictures/), and nothing here
// writes a file. Large pixel buffers are given back for reuse when their slot is freed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/game/image_slot.h"

namespace platform {
class Window;
}

enum class ImageLoad {
    kFailed,
    kLoaded,     // the slot holds the file's own 32-bit PNG
    kConverted,  // the slot holds a 32-bit image that the file is not (another format or depth)
};

// True only when nothing lies at `path` (a link that leads nowhere counts as nothing); a file that is there
// but cannot be read is not missing.
bool PictureMissing(const std::string& path);

class ImageSlotPool {
public:
    static constexpr int kSlotCount = 50;

    // Message boxes of the pool are owned by `owner`. FreeImage is initialised once for the whole program.
    explicit ImageSlotPool(const platform::Window* owner = nullptr);
    // Releases every slot still held.
    ~ImageSlotPool();
    ImageSlotPool(const ImageSlotPool&) = delete;
    ImageSlotPool& operator=(const ImageSlotPool&) = delete;

    void SetOwner(const platform::Window* owner) { owner_ = owner; }

    // The first slot by index that is not in use, now in use; -1 when all are taken.
    [[nodiscard]] int TakeSlot();
    bool HasFreeSlot() const;
    int SlotsInUse() const;
    // Loads the picture at `path` into `slot` as a 32-bit image (converted in memory when it is not one).
    // Only BMP, PNG and PSD files (kLayoutPictureFormats) are taken: a missing file shows "<path> is
    // missing", another file, one that cannot be read or decoded, or one whose header does not hold together
    // (picture_header.h) "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file", a failed
    // conversion "The file could not be converted to 32 Bit PNG please use a different Image file" (each
    // titled "Zelko - Error!"), and the slot is left free. The file itself is never written: the editor's
    // import, which makes the layout's pictures 32-bit PNG files, saves a kConverted image itself (inside the
    // layout folder only, through a temporary file and a rename).
    [[nodiscard]] ImageLoad LoadImageSlot(const char* path, int slot);
    // Unloads the slot's image and frees the slot.
    void FreeImageSlot(int slot);

    // The loaders' image-size probe: the picture's width and height, measured through a slot that is freed
    // again. It reads and checks the picture's header only, decoding nothing. False, with the size 0, when no
    // slot is free or the file is not a picture LoadImageSlot takes (reported as it does).
    [[nodiscard]] bool ProbeImageSize(const char* path, float& width, float& height);

    ImageSlot& operator[](int slot) { return slots_.at(static_cast<size_t>(slot)); }
    const ImageSlot& operator[](int slot) const { return slots_.at(static_cast<size_t>(slot)); }

private:
    int FirstFreeSlot() const;
    [[nodiscard]] ImageLoad Load(const char* path, int slot, bool pixels);
    void Report(const char* text) const;

    const platform::Window* owner_;
    std::array<ImageSlot, kSlotCount> slots_;
};
