/*
 * Reads a picture file whole, bounded by kMaxPictureFileBytes, checks its header against the
 * accepted formats, and decodes it into a bitmap taken with TakeBitmap. ReadCheckedPicture is the
 * shared first step: ReadPictureHeader stops after it, while LoadPicture goes on to
 * DecodeToBitmap. A failed decode gives the bitmap back, so the caller owns one only on kLoaded.
 */
#include "frontend/pictures/picture_file.h"

#include <FreeImage.h>

#include "core/files/safe_file.h"
#include "frontend/pictures/spare_bitmaps.h"

bool ReadCheckedPicture(const std::string& path, PictureFormats accepted, CheckedPicture& picture)
{
    // An empty path is refused before any file access.
    if (path.empty() || !files::ReadRegularFile(path, kMaxPictureFileBytes, picture.bytes)) return false;
    const std::optional<PictureHeader> checked = CheckPictureHeader(picture.bytes, accepted);
    if (!checked) return false;
    picture.header = *checked;
    return true;
}

bool ReadPictureHeader(const std::string& path, PictureFormats accepted, PictureHeader& header)
{
    CheckedPicture picture;
    if (!ReadCheckedPicture(path, accepted, picture)) return false;
    header = picture.header;
    return true;
}

PictureLoad LoadPicture(const std::string& path, PictureFormats accepted, bool topDown, PictureHeader& header,
                        FIBITMAP*& bitmap)
{
    // Cleared first so that every early return leaves it null.
    bitmap = nullptr;
    CheckedPicture picture;
    if (!ReadCheckedPicture(path, accepted, picture)) return PictureLoad::kRefused;
    // The header is set even if decoding fails below.
    header = picture.header;
    return DecodeToBitmap(picture, topDown, bitmap);
}

PictureLoad DecodeToBitmap(const CheckedPicture& picture, bool topDown, FIBITMAP*& bitmap)
{
    bitmap = nullptr;
    const PictureHeader& header = picture.header;
    FIBITMAP* pixels = TakeBitmap(header.width, header.height);
    if (pixels == nullptr) return PictureLoad::kNotDecoded;
    // FreeImage keeps the bottom row first in memory, so Row counts from the end unless `topDown`
    // is asked for. For example, with a height of 4, Row(0) is bits + pitch × 3.
    const PixelTarget target{FreeImage_GetBits(pixels), FreeImage_GetPitch(pixels), !topDown, header.height};
    PictureDetails details;
    const PictureDecode decoded = DecodePicture(picture.bytes, header, target, details);
    if (decoded != PictureDecode::kDecoded) {
        // Returned to the pool on failure, so only a loaded bitmap reaches the caller.
        GiveBackBitmap(pixels);
        return decoded == PictureDecode::kNotConverted ? PictureLoad::kNotConverted
                                                       : PictureLoad::kNotDecoded;
    }
    FreeImage_SetDotsPerMeterX(pixels, details.dotsPerMeterX);
    FreeImage_SetDotsPerMeterY(pixels, details.dotsPerMeterY);
    bitmap = pixels;
    return PictureLoad::kLoaded;
}
