#include "frontend/pictures/picture_file.h"

#include <FreeImage.h>

#include <vector>

#include "core/files/safe_file.h"
#include "frontend/pictures/plain_png_reader.h"
#include "frontend/pictures/spare_bitmaps.h"

namespace {

bool ReadChecked(const std::string& path, PictureFormats accepted, std::vector<uint8_t>& bytes,
                 PictureHeader& header)
{
    if (path.empty() || !files::ReadRegularFile(path, kMaxPictureFileBytes, bytes)) return false;
    const std::optional<PictureHeader> checked = CheckPictureHeader(bytes, accepted);
    if (!checked) return false;
    header = *checked;
    return true;
}

}  // namespace

bool ReadPictureHeader(const std::string& path, PictureFormats accepted, PictureHeader& header)
{
    std::vector<uint8_t> bytes;
    return ReadChecked(path, accepted, bytes, header);
}

PictureLoad LoadPicture(const std::string& path, PictureFormats accepted, bool topDown, PictureHeader& header,
                        FIBITMAP*& bitmap, std::array<uint8_t, 4>* oneColour)
{
    bitmap = nullptr;
    std::vector<uint8_t> bytes;
    if (!ReadChecked(path, accepted, bytes, header)) return PictureLoad::kRefused;
    if (oneColour != nullptr) {
        if (const std::optional<std::array<uint8_t, 4>> colour = PlainPaletteOneColour(bytes, header)) {
            *oneColour = *colour;
            return PictureLoad::kOneColour;
        }
    }
    FIBITMAP* pixels = TakeBitmap(header.width, header.height);
    if (pixels == nullptr) return PictureLoad::kNotDecoded;
    const PixelTarget target{FreeImage_GetBits(pixels), FreeImage_GetPitch(pixels), !topDown, header.height};
    PictureDetails details;
    const PictureDecode decoded = DecodePicture(bytes, header, target, details);
    if (decoded != PictureDecode::kDecoded) {
        GiveBackBitmap(pixels);
        return decoded == PictureDecode::kNotConverted ? PictureLoad::kNotConverted
                                                       : PictureLoad::kNotDecoded;
    }
    FreeImage_SetDotsPerMeterX(pixels, details.dotsPerMeterX);
    FreeImage_SetDotsPerMeterY(pixels, details.dotsPerMeterY);
    bitmap = pixels;
    return PictureLoad::kLoaded;
}
