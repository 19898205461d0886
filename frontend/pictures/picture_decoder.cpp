/*
 * Decodes a checked picture into the caller's rows by the header's format. Plain PNG files go to
 * DecodePlainPng, other PNG and BMP files through FreeImage, PSD files to DecodePsd, and DDS
 * pixels are copied here. The FreeImage and DDS paths write through PixelTarget::Row, so the
 * target's row order is theirs to follow. `details` is reset first, and only the FreeImage path
 * sets the resolution. FreeImage is initialised once, through UseFreeImage's function-local
 * static.
 */
#include "frontend/pictures/picture_decoder.h"

#include <FreeImage.h>

#include <cstring>

#include "frontend/pictures/plain_png_reader.h"
#include "frontend/pictures/psd_reader.h"

namespace {

// The same 128 bytes that CheckDds requires: the "DDS " magic and the 124-byte surface
// description.
constexpr size_t kDdsPixelsAt = 128;

// PNG files of other forms and BMP files: FreeImage decodes them (their headers checked, so it allocates only
// for the stated size) and converts them to 32 bits.
PictureDecode DecodeWithFreeImage(std::span<const uint8_t> file, const PictureHeader& header,
                                  const PixelTarget& target, PictureDetails& details)
{
    // Makes sure the library is initialised before the first FreeImage call.
    UseFreeImage();
    const FREE_IMAGE_FORMAT format = header.format == PictureFormat::Png ? FIF_PNG : FIF_BMP;
    // FreeImage only reads from the memory it is given.
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<BYTE*>(file.data()), DWORD(file.size()));
    if (memory == nullptr) return PictureDecode::kNotDecoded;
    FIBITMAP* loaded = FreeImage_LoadFromMemory(format, memory, 0);
    // The memory handle is closed as soon as the load returns, whether or not it succeeded.
    FreeImage_CloseMemory(memory);
    if (loaded == nullptr) return PictureDecode::kNotDecoded;
    // The target was sized from the header, so a bitmap of any other size is refused rather than
    // copied past its rows.
    if (FreeImage_GetWidth(loaded) != header.width || FreeImage_GetHeight(loaded) != header.height) {
        FreeImage_Unload(loaded);
        return PictureDecode::kNotDecoded;
    }
    details.dotsPerMeterX = FreeImage_GetDotsPerMeterX(loaded);
    details.dotsPerMeterY = FreeImage_GetDotsPerMeterY(loaded);
    FIBITMAP* image = loaded;
    // Anything but a standard 32-bit bitmap is converted; the loaded bitmap is then unloaded, so
    // only `image` is left to free.
    if (FreeImage_GetImageType(loaded) != FIT_BITMAP || FreeImage_GetBPP(loaded) != 32) {
        image = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
        if (image == nullptr) return PictureDecode::kNotConverted;
    }
    // FreeImage keeps the bottom row first.
    for (uint32_t y = 0; y < header.height; ++y)
        std::memcpy(target.Row(y), FreeImage_GetScanLine(image, int(header.height - 1 - y)),
                    size_t(header.width) * 4);
    FreeImage_Unload(image);
    return PictureDecode::kDecoded;
}

// The header said: 32-bit BGRA rows, top-down, after the 128-byte header; without alpha, opaque.
void DecodeDds(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    // CheckDds confirmed that width × height × 4 bytes follow the header, so each row copied below
    // lies inside the file.
    const size_t rowBytes = size_t(header.width) * 4;
    for (uint32_t y = 0; y < header.height; ++y) {
        uint8_t* row = target.Row(y);
        std::memcpy(row, file.data() + kDdsPixelsAt + rowBytes * y, rowBytes);
        // Without an alpha mask the fourth byte of each pixel is undefined, so it is set to 0xFF.
        if (!header.rgba8)
            for (size_t x = 3; x < rowBytes; x += 4) row[x] = 0xFF;
    }
}

}  // namespace

PictureDecode DecodePicture(std::span<const uint8_t> file, const PictureHeader& header,
                            const PixelTarget& target, PictureDetails& details)
{
    // Formats that report no resolution leave the 2835 dots-per-metre defaults.
    details = PictureDetails{};
    switch (header.format) {
        case PictureFormat::Png:
            if (header.plainPng)
                return DecodePlainPng(file, header, target) ? PictureDecode::kDecoded
                                                            : PictureDecode::kNotDecoded;
            return DecodeWithFreeImage(file, header, target, details);
        case PictureFormat::Bmp:
            return DecodeWithFreeImage(file, header, target, details);
        case PictureFormat::Psd:
            return DecodePsd(file, header, target) ? PictureDecode::kDecoded : PictureDecode::kNotDecoded;
        case PictureFormat::Dds:
            DecodeDds(file, header, target);
            return PictureDecode::kDecoded;
    }
    // Reached only when the format holds a value outside the enumeration.
    return PictureDecode::kNotDecoded;
}

void UseFreeImage()
{
    struct Library {
        Library() { FreeImage_Initialise(FALSE); }
        ~Library() { FreeImage_DeInitialise(); }
    };
    // Constructed on the first call (thread-safely, as C++11 statics are); its destructor
    // deinitialises FreeImage at program exit.
    static Library library;
}
