// PNG files as the program and its tools write them: 8-bit RGBA, so that every picture they write loads back
// as a 32-bit image without a conversion (FreeImage's own PNG writer drops the alpha channel of an opaque
// picture); a picture of one colour may instead be written as a 1-bit palette of that colour, which the
// picture reader takes without expanding it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace files {

// Row y (0 = the top row) of a picture as width x 4 bytes: blue, green, red, alpha.
using BgraRowSource = std::function<const uint8_t*(uint32_t y)>;

// The whole PNG file of a width x height picture. Empty when a side is 0 or the picture is too large for
// one file.
std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const BgraRowSource& row);

// The whole PNG file of a width x height picture whose every pixel is `bgra`: a palette of that one colour
// (its alpha in a tRNS chunk unless opaque) and 1-bit indices, all 0. A 4096 x 4096 picture is 2 MiB to
// inflate instead of 64 MiB. Empty when a side is 0 or the picture is too large for one file.
std::vector<uint8_t> EncodeOneColourPng(uint32_t width, uint32_t height, const uint8_t bgra[4]);

}  // namespace files
