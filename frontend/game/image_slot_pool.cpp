#include "frontend/game/image_slot_pool.h"

#include <FreeImage.h>

#include <cstdio>
#include <vector>

#include "core/files/safe_file.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kTitle = "Zelko - Error!";
constexpr const char* kNotValid = "This is not a valid bitmap file. You must use a .png, .bmp, or .psd file";
constexpr const char* kNotConverted =
    "The file could not be converted to 32 Bit PNG please use a different Image file";

// FreeImage for the whole program: initialised with the first pool, released when the program ends.
void InitialiseFreeImageOnce()
{
    struct Library {
        Library() { FreeImage_Initialise(FALSE); }
        ~Library() { FreeImage_DeInitialise(); }
    };
    static Library library;
}

// A file's bytes as a FreeImage memory stream.
class MemoryStream {
public:
    explicit MemoryStream(std::vector<uint8_t>& bytes)
        : stream_(FreeImage_OpenMemory(bytes.data(), static_cast<DWORD>(bytes.size())))
    {
    }
    ~MemoryStream()
    {
        if (stream_) FreeImage_CloseMemory(stream_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    // Decodes the stream from its start.
    FIBITMAP* Decode(FREE_IMAGE_FORMAT format, int flags)
    {
        FreeImage_SeekMemory(stream_, 0, SEEK_SET);
        return FreeImage_LoadFromMemory(format, stream_, flags);
    }
    FIMEMORY* get() const { return stream_; }

private:
    FIMEMORY* stream_;
};

bool Accepted(FREE_IMAGE_FORMAT format)
{
    return format == FIF_BMP || format == FIF_PNG || format == FIF_PSD;
}

bool SideAccepted(unsigned side)
{
    return side >= 1 && side <= ImageSlotPool::kMaxSide;
}

// The picture at `path` decoded (its header only unless `pixels`), with its format; null when it is not a
// readable BMP, PNG or PSD file of an accepted size. The size is checked on the header before any pixel
// is decoded.
FIBITMAP* Decode(const char* path, bool pixels, FREE_IMAGE_FORMAT& format)
{
    format = FIF_UNKNOWN;
    std::vector<uint8_t> bytes;
    if (path == nullptr || !files::ReadRegularFile(path, ImageSlotPool::kMaxFileBytes, bytes) ||
        bytes.empty())
        return nullptr;
    MemoryStream stream(bytes);
    if (stream.get() == nullptr) return nullptr;
    format = FreeImage_GetFileTypeFromMemory(stream.get(), 0);
    if (!Accepted(format)) return nullptr;
    FIBITMAP* header = stream.Decode(format, FIF_LOAD_NOPIXELS);
    if (header == nullptr) return nullptr;
    const bool sized = SideAccepted(FreeImage_GetWidth(header)) && SideAccepted(FreeImage_GetHeight(header));
    if (sized && !pixels) return header;
    FreeImage_Unload(header);
    return sized ? stream.Decode(format, 0) : nullptr;
}

}  // namespace

ImageSlotPool::ImageSlotPool(const platform::Window* owner) : owner_(owner)
{
    InitialiseFreeImageOnce();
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

ImageLoad ImageSlotPool::LoadImageSlot(const char* path, int slot)
{
    return Load(path, slot, true);
}

void ImageSlotPool::FreeImageSlot(int slot)
{
    if (slot < 0 || slot >= kSlotCount) return;
    ImageSlot& image = slots_[slot];
    image.inUse = 0;
    image.ClearInfo();
    if (image.bitmap) FreeImage_Unload(image.bitmap);
    image.bitmap = nullptr;
}

bool ImageSlotPool::ProbeImageSize(const char* path, float& width, float& height)
{
    width = height = 0;
    const int slot = TakeSlot();
    if (slot < 0) return false;
    const bool loaded = Load(path, slot, false) != ImageLoad::kFailed;
    width = static_cast<float>(slots_[slot].width);
    height = static_cast<float>(slots_[slot].height);
    FreeImageSlot(slot);
    return loaded;
}

ImageLoad ImageSlotPool::Load(const char* path, int slot, bool pixels)
{
    if (slot < 0 || slot >= kSlotCount) return ImageLoad::kFailed;
    ImageSlot& image = slots_[slot];
    if (image.bitmap) FreeImage_Unload(image.bitmap);
    image.bitmap = nullptr;
    image.ClearInfo();
    image.inUse = 1;
    image.path = path ? path : "";

    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    image.bitmap = Decode(path, pixels, format);
    if (image.bitmap == nullptr) {
        Report(kNotValid);
        image.format = -1;
        image.inUse = 0;
        return ImageLoad::kFailed;
    }
    image.format = format;
    image.ReadInfo();
    if (!pixels) return ImageLoad::kLoaded;

    bool converted = false;
    if (image.bitsPerPixel != 32 || FreeImage_GetImageType(image.bitmap) != FIT_BITMAP) {
        FIBITMAP* image32 = FreeImage_ConvertTo32Bits(image.bitmap);
        FreeImage_Unload(image.bitmap);
        image.bitmap = image32;
        if (image32 == nullptr) {
            image.inUse = 0;
            Report(kNotConverted);
            image.ClearInfo();
            return ImageLoad::kFailed;
        }
        image.ReadInfo();
        converted = true;
    }
    return converted || format != FIF_PNG ? ImageLoad::kConverted : ImageLoad::kLoaded;
}

void ImageSlotPool::Report(const char* text) const
{
    platform::ShowMessageBox(owner_, kTitle, text);
}
