// Plain PNG files (PictureHeader::plainPng) read by libpng straight into 32-bit pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "frontend/pictures/picture_decoder.h"

// Decodes a plain PNG file (at most 8 bits a channel, not interlaced, nothing but its IHDR, PLTE, tRNS, IDAT
// and IEND chunks) with libpng straight into the target, without FreeImage's extra passes over the pixels: a
// 4096 x 4096 lamp layer loads in about half the time. Files with colour-space or other chunks go to
// FreeImage, so that two readers never give one file different pixels. False when the data does not decode.
bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target);

// The BGRA colour of every pixel of a plain palette PNG whose indices are all the same palette entry, told
// from the indices at their own depth without expanding the picture (a blank 4096 x 4096 layer written as 1-bit
// indices is 2 MiB to inflate instead of 64 MiB of pixels). The whole file is read and checked as a decoder
// would; nothing when it does not decode, when its indices differ, or when the one index is outside the palette.
std::optional<std::array<uint8_t, 4>> PlainPaletteOneColour(std::span<const uint8_t> file,
                                                            const PictureHeader& header);
