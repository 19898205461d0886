// The program's own PNG files read straight into a 32-bit bitmap.
#pragma once

#include <cstdint>
#include <vector>

struct FIBITMAP;

// Decodes a PNG file as core/files/png_writer.h writes them (8-bit RGBA, not interlaced, nothing but its
// IHDR, IDAT and IEND chunks) with libpng straight into a 32-bit bitmap, without FreeImage's extra passes
// over the pixels: a 4096 x 4096 lamp layer loads in about half the time. Null, with nothing reported, for
// any other file, a side of 0 or above `maxSide` pixels, or data that does not decode; FreeImage then takes
// the file.
FIBITMAP* DecodeOwnPng(const std::vector<uint8_t>& bytes, uint32_t maxSide);
