// Plain PNG files (PictureHeader::plainPng) read by libpng straight into 32-bit pixels.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "frontend/pictures/picture_decoder.h"

// Decodes a plain PNG file (at most 8 bits a channel, not interlaced, nothing but its IHDR, PLTE, tRNS, IDAT
// and IEND chunks) with libpng straight into the target, without FreeImage's extra passes over the pixels: a
// 4096 x 4096 lamp layer loads in about half the time. Files with colour-space or other chunks go to
// FreeImage, so that two readers never give one file different pixels. Every chunk's CRC-32 is checked; the
// zlib stream's Adler-32, which checks the same data once inflated, is not. False when the data does not decode.
bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target);

// Where row y (the top row first) of 32-bit BGRA pixels goes, asked for just before that row is decoded; null
// stops the decoding, which then fails.
using RowDestination = std::function<uint8_t*(uint32_t y)>;
// The same, row by row: a reader may take the rows a band at a time without holding the whole picture.
bool DecodePlainPngRows(std::span<const uint8_t> file, const PictureHeader& header,
                        const RowDestination& rowAt);

// The BGRA colour of every pixel of a plain palette PNG whose indices are all the same palette entry, told
// from the indices at their own depth without expanding the picture (a blank 4096 x 4096 layer written as 1-bit
// indices is 2 MiB to inflate instead of 64 MiB of pixels). The whole file is read and checked as a decoder
// would; nothing when it does not decode, when its indices differ, or when the one index is outside the palette.
std::optional<std::array<uint8_t, 4>> PlainPaletteOneColour(std::span<const uint8_t> file,
                                                            const PictureHeader& header);
