// Decoding a picture whose header passed CheckPictureHeader into 32-bit BGRA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "frontend/pictures/picture_header.h"

// Where decoded pixels go: rows of the header's width in BGRA order, `pitch` bytes apart, the top row first
// unless `bottomUp` (as FreeImage keeps its rows).
struct PixelTarget {
    uint8_t* bits = nullptr;
    size_t pitch = 0;
    bool bottomUp = false;
    uint32_t height = 0;

    // Row y counted from the top.
    uint8_t* Row(uint32_t y) const { return bits + pitch * size_t(bottomUp ? height - 1 - y : y); }
};

// Resolution as FreeImage gives it: 72 dpi unless the file says otherwise.
constexpr uint32_t kDefaultDotsPerMeter = 2835;
struct PictureDetails {
    uint32_t dotsPerMeterX = kDefaultDotsPerMeter, dotsPerMeterY = kDefaultDotsPerMeter;
};

enum class PictureDecode {
    kDecoded,
    kNotDecoded,    // the data does not decode to the picture the header states
    kNotConverted,  // it decodes, but not to 32 bits
};

// Decodes `file` into `target`, which holds header.width x header.height pixels. Plain PNG files (the program
// writes them so) are read by libpng straight into the target; other PNG and BMP files by FreeImage; PSD and DDS
// files here. Every pixel of the target is written when the result is kDecoded.
PictureDecode DecodePicture(std::span<const uint8_t> file, const PictureHeader& header,
                            const PixelTarget& target, PictureDetails& details);

// FreeImage for the whole program: initialised on first use, released when the program ends.
void UseFreeImage();
