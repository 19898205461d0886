// Picture files read whole through the bounded file reader, checked, and decoded once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/pictures/picture_decoder.h"

struct FIBITMAP;

enum class PictureLoad {
    kLoaded,
    kRefused,       // no regular file, or not a picture of an accepted format whose header holds together
    kNotDecoded,    // its data does not decode
    kNotConverted,  // it decodes, but not to 32 bits
};

// A picture file read whole, its header checked; nothing decoded yet.
struct CheckedPicture {
    std::vector<uint8_t> bytes;
    PictureHeader header;
};

// Reads the picture at `path` and checks its header; false when LoadPicture would refuse it.
bool ReadCheckedPicture(const std::string& path, PictureFormats accepted, CheckedPicture& picture);

// The header of the picture at `path`, read and checked, without decoding it.
bool ReadPictureHeader(const std::string& path, PictureFormats accepted, PictureHeader& header);

// The picture at `path` in a 32-bit bitmap taken with TakeBitmap (the caller gives it back), its rows kept
// bottom-up as FreeImage keeps them, or top-down when `topDown` (a texture's order: the bitmap then serves as a
// plain buffer). On any result but kLoaded `bitmap` is null.
PictureLoad LoadPicture(const std::string& path, PictureFormats accepted, bool topDown, PictureHeader& header,
                        FIBITMAP*& bitmap);
// The same for a picture already read and checked.
PictureLoad DecodeToBitmap(const CheckedPicture& picture, bool topDown, FIBITMAP*& bitmap);
