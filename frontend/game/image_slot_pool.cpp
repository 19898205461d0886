/*
 * Keeps a fixed array of image slots handed out first-free by index. Each load first empties the
 * slot and marks it taken, then asks the shared picture reader for either the header alone (the
 * size probe) or a full 32-bit decode. On any refusal it shows one error box and marks the slot
 * free again. Dropped bitmaps go to GiveBackBitmap rather than being released here, and the
 * destructor frees all 50 slots.
 */
#include "frontend/game/image_slot_pool.h"

#include <FreeImage.h>

#include <filesystem>
#include <string>

#include "frontend/pictures/picture_file.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kTitle = "Zelko - Error!";
constexpr const char* kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";
constexpr const char* kNotConverted =
    "The file could not be converted to 32 Bit PNG please use a different Image file";

// FreeImage's numbers for the formats, kept in the slots.
int32_t FreeImageFormat(PictureFormat format)
{
    switch (format) {
        case PictureFormat::Png:
            return FIF_PNG;
        case PictureFormat::Bmp:
            return FIF_BMP;
        case PictureFormat::Psd:
            return FIF_PSD;
        case PictureFormat::Dds:
            return FIF_DDS;
    }
    return FIF_UNKNOWN;
}

}  // namespace

// An empty path, or an existence check that itself fails, does not count as missing, so those
// cases get the not-valid message instead.
bool PictureMissing(const std::string& path)
{
    std::error_code error;
    return !path.empty() && !std::filesystem::exists(path, error) && !error;
}

ImageSlotPool::ImageSlotPool(const platform::Window* owner) : owner_(owner)
{
    UseFreeImage();
}

ImageSlotPool::~ImageSlotPool()
{
    for (int slot = 0; slot < kSlotCount; ++slot) FreeImageSlot(slot);
}

int ImageSlotPool::TakeSlot()
{
    const int slot = FirstFreeSlot();
    if (slot >= 0) slots_[slot].inUse = 1;
    return slot;
}

int ImageSlotPool::FirstFreeSlot() const
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slots_[slot].inUse == 0) return slot;
    return -1;
}

bool ImageSlotPool::HasFreeSlot() const
{
    return FirstFreeSlot() >= 0;
}

int ImageSlotPool::SlotsInUse() const
{
    int count = 0;
    for (const ImageSlot& slot : slots_) count += slot.inUse != 0;
    return count;
}

ImageLoad ImageSlotPool::LoadImageSlot(const char* path, int slot)
{
    return Load(path, slot, true);
}

void ImageSlotPool::FreeImageSlot(int slot)
{
    // Out-of-range indices are ignored, and freeing a slot that is not in use only clears it
    // again.
    if (slot < 0 || slot >= kSlotCount) return;
    ImageSlot& image = slots_[slot];
    image.inUse = 0;
    image.ClearInfo();
    GiveBackBitmap(image.bitmap);
    image.bitmap = nullptr;
}

bool ImageSlotPool::ProbeImageSize(const char* path, float& width, float& height)
{
    width = height = 0;
    // The probe needs a slot of its own, so it fails whenever all 50 are in use, even for a good
    // file.
    const int slot = TakeSlot();
    if (slot < 0) return false;
    const bool loaded = Load(path, slot, false) != ImageLoad::kFailed;
    // A failed load has already cleared the slot's info, so the size read here is then 0 by 0.
    width = static_cast<float>(slots_[slot].width);
    height = static_cast<float>(slots_[slot].height);
    FreeImageSlot(slot);
    return loaded;
}

ImageLoad ImageSlotPool::Load(const char* path, int slot, bool pixels)
{
    if (slot < 0 || slot >= kSlotCount) return ImageLoad::kFailed;
    ImageSlot& image = slots_[slot];
    // Whatever the slot held before is dropped first, so reloading into a taken slot does not leak
    // its bitmap.
    GiveBackBitmap(image.bitmap);
    image.bitmap = nullptr;
    image.ClearInfo();
    image.inUse = 1;
    image.path = path ? path : "";

    PictureHeader header;
    PictureLoad result = PictureLoad::kRefused;
    // A header read decodes nothing, so this path never yields kNotConverted and image.bitmap
    // stays null.
    if (!pixels) {
        if (ReadPictureHeader(image.path, kLayoutPictureFormats, header)) result = PictureLoad::kLoaded;
    } else {
        result = LoadPicture(image.path, kLayoutPictureFormats, false, header, image.bitmap);
    }
    if (result != PictureLoad::kLoaded) {
        if (PictureMissing(image.path))
            Report((image.path + " is missing").c_str());
        else
            Report(result == PictureLoad::kNotConverted ? kNotConverted : kNotValid);
        image.format = -1;
        image.inUse = 0;
        return ImageLoad::kFailed;
    }
    image.format = FreeImageFormat(header.format);
    if (!pixels) {
        image.width = header.width;
        image.height = header.height;
        return ImageLoad::kLoaded;
    }
    image.ReadInfo();
    // kConverted tells the caller that the bitmap in memory is not what the file holds; only a PNG
    // whose header says 8-bit RGBA counts as already in form.
    const bool ownForm = header.format == PictureFormat::Png && header.rgba8;
    return ownForm ? ImageLoad::kLoaded : ImageLoad::kConverted;
}

void ImageSlotPool::Report(const char* text) const
{
    platform::ShowMessageBox(owner_, kTitle, text);
}
