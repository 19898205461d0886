// The program's own PNG files read straight into 32-bit pixels.
#pragma once

#include <cstdint>
#include <span>

#include "frontend/pictures/picture_decoder.h"

// Decodes a PNG file as core/files/png_writer.h writes them (PictureHeader::plainPng: 8-bit RGBA, not
// interlaced, nothing but its IHDR, IDAT and IEND chunks) with libpng straight into the target, without
// FreeImage's extra passes over the pixels: a 4096 x 4096 lamp layer loads in about half the time. Files with
// colour-space or other chunks go to FreeImage, so that two readers never give one file different pixels.
// False when the data does not decode.
bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target);
