// Picture files read whole through the bounded file reader, checked, and decoded once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontend/pictures/picture_decoder.h"

struct FIBITMAP;

enum class PictureLoad {
    kLoaded,
    kOneColour,     // only when asked for: every pixel is one colour, told without decoding the picture
    kRefused,       // no regular file, or not a picture of an accepted format whose header holds together
    kNotDecoded,    // its data does not decode
    kNotConverted,  // it decodes, but not to 32 bits
};

// The header of the picture at `path`, read and checked, without decoding it.
bool ReadPictureHeader(const std::string& path, PictureFormats accepted, PictureHeader& header);

// The picture at `path` in a 32-bit bitmap taken with TakeBitmap (the caller gives it back), its rows kept
// bottom-up as FreeImage keeps them, or top-down when `topDown` (a texture's order: the bitmap then serves as a
// plain buffer). On any result but kLoaded `bitmap` is null. Given `oneColour`, a picture whose file tells that
// every pixel is one colour (PlainPaletteOneColour) is not expanded: the result is kOneColour and that BGRA
// colour is stored there.
PictureLoad LoadPicture(const std::string& path, PictureFormats accepted, bool topDown, PictureHeader& header,
                        FIBITMAP*& bitmap, std::array<uint8_t, 4>* oneColour = nullptr);
