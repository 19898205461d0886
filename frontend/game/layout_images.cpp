/*
 * Loads the layout's pictures into slots of the shared image pool, makes blank 4096 x 4096
 * canvases, and writes edited pictures back to disk. Each loading and canvas method gets its slot
 * through Take and returns an empty HeldSlot when any step fails, so callers test the result.
 * WriteAll writes in two passes: first every file under a pending name, then every rename.
 * TargetOf decides which real file each path may replace. Failures found here are shown through
 * Report.
 */
#include "frontend/game/layout_images.h"

#include <filesystem>
#include <memory>

#include "core/files/safe_file.h"
#include "frontend/game/artwork_pixels.h"
#include "frontend/game/image_encoder.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "platform/message_box.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Zelko - Error!";
constexpr const char* kNoMemory = "Image memory could not be allocated";
constexpr const char* kNoSlot = "No working image is free for this picture";

// The real path of `path` when it lies inside `folder` (links resolved); empty otherwise.
std::string RealPathInside(const std::string& folder, const std::string& path)
{
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    // The folder must exist, since canonical resolves every part of it; the target may not exist
    // yet, so weakly_canonical is used for it.
    if (error || !fs::is_directory(root, error)) return {};
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) return {};
    // Compares whole components, not text: with folder /a/b, the path /a/bc/x.png fails at bc even
    // though its string starts with /a/b.
    auto inside = real.begin();
    for (const fs::path& part : root) {
        if (inside == real.end() || *inside != part) return {};
        ++inside;
    }
    // A path that resolves to the folder itself names no file in it, so it also yields empty.
    return inside == real.end() ? std::string() : real.string();
}

}  // namespace

LayoutImages::LayoutImages(ImageSlotPool& pool, std::string folder, const platform::Window* owner)
    : pool_(pool), folder_(std::move(folder)), owner_(owner)
{
}

HeldSlot LayoutImages::Take()
{
    // A negative slot means the pool has none free.
    const int slot = pool_.TakeSlot();
    if (slot >= 0) return HeldSlot(pool_, slot);
    Report(kNoSlot);
    return {};
}

HeldSlot LayoutImages::Load(const std::string& path)
{
    HeldSlot image = Take();
    if (image && pool_.LoadImageSlot(path.c_str(), image.Index()) == ImageLoad::kFailed) return {};
    return image;
}

HeldSlot LayoutImages::LoadFullSize(const std::string& path)
{
    // Named here with what is needed in its place.
    if (PictureMissing(path)) {
        Report(path + " is missing: a 4096 x 4096 picture is needed there");
        return {};
    }
    HeldSlot image = Load(path);
    if (image && !FullSize(image, path)) return {};
    return image;
}

bool LayoutImages::NewCanvas(int slot)
{
    if (slot < 0 || slot >= ImageSlotPool::kSlotCount) return false;
    ImageSlot& image = pool_[slot];
    // The slot's old bitmap is given back before the new one is taken, so when the allocation
    // fails the slot is left with no bitmap.
    GiveBackBitmap(image.bitmap);
    image.bitmap = TakeBitmap(kFullArtworkSize, kFullArtworkSize);
    if (image.bitmap == nullptr) {
        Report(kNoMemory);
        return false;
    }
    artwork_pixels::Fill(PixelView::Of(image.bitmap), kOpaqueBlack);
    image.inUse = 1;
    return true;
}

HeldSlot LayoutImages::NewCanvas()
{
    HeldSlot canvas = Take();
    if (canvas && !NewCanvas(canvas.Index())) return {};
    return canvas;
}

HeldSlot LayoutImages::PadTo4096(const HeldSlot& picture)
{
    HeldSlot canvas = NewCanvas();
    // A picture larger than 4096 on either side loses the part beyond; a smaller one leaves black
    // to its right and below.
    if (canvas) artwork_pixels::CopyTopLeft(picture.Pixels(), canvas.Pixels());
    return canvas;
}

HeldSlot LayoutImages::BuildLampMap(const HeldSlot& unlit, const HeldSlot& lit)
{
    // Both sizes are checked before a canvas is taken, so a refused pair uses no slot.
    if (!unlit || !lit || !FullSize(unlit, unlit.Image().path) || !FullSize(lit, lit.Image().path)) return {};
    HeldSlot map = NewCanvas();
    if (map) artwork_pixels::MaskLitPixels(unlit.Pixels(), lit.Pixels(), map.Pixels());
    return map;
}

bool LayoutImages::Write(const std::vector<ImageWrite>& writes)
{
    return WriteAll(writes, Targets::kInsideFolder);
}

bool LayoutImages::WriteChosen(const std::vector<ImageWrite>& writes)
{
    return WriteAll(writes, Targets::kChosenFiles);
}

std::string LayoutImages::TargetOf(const std::string& path, Targets targets) const
{
    if (targets == Targets::kInsideFolder) {
        const std::string target = RealPathInside(folder_, path);
        if (target.empty()) Report(path + " is not inside the layout folder and was left as it is");
        return target;
    }
    // The file itself is replaced, not a link that leads to it.
    std::error_code error;
    // canonical fails for a path that does not exist, so a chosen file must already be there to be
    // replaced.
    const fs::path real = fs::canonical(path, error);
    if (!error && fs::is_regular_file(real, error)) return real.string();
    Report("Could not write " + path);
    return {};
}

bool LayoutImages::WriteAll(const std::vector<ImageWrite>& writes, Targets targets)
{
    std::vector<std::unique_ptr<files::PendingFile>> pending;
    for (const ImageWrite& write : writes) {
        const std::string target = TargetOf(write.path, targets);
        // Returns before any rename, so a refused path leaves every target as it was.
        if (target.empty()) return false;
        std::vector<uint8_t> bytes;
        std::unique_ptr<files::PendingFile> file;
        if (EncodeImage(write.bitmap, write.format, bytes))
            file = std::make_unique<files::PendingFile>(target, bytes.data(), bytes.size());
        if (!file || !file->Written()) {
            Report("Could not write " + write.path);
            return false;
        }
        pending.push_back(std::move(file));
    }
    // Renames in order: the region edits list the layer that gains pixels before the one that loses them, so
    // that a rename failing half-way duplicates a region rather than losing it.
    for (size_t i = 0; i < pending.size(); ++i) {
        // A failed rename stops the loop; targets renamed before it already hold their new
        // pictures.
        if (!pending[i]->Commit()) {
            Report("Could not write " + writes[i].path);
            return false;
        }
    }
    return true;
}

void LayoutImages::Report(const std::string& text) const
{
    platform::ShowMessageBox(owner_, kTitle, text.c_str());
}

bool LayoutImages::FullSize(const HeldSlot& image, const std::string& path)
{
    const PixelView pixels = image.Pixels();
    if (pixels.Width() == kFullArtworkSize && pixels.Height() == kFullArtworkSize) return true;
    Report(path + " is not 4096 x 4096 pixels");
    return false;
}
