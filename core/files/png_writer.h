// PNG files as the program and its tools write them: always 8-bit RGBA, so that every picture they write
// loads back as a 32-bit image without a conversion (FreeImage's own PNG writer drops the alpha channel of
// an opaque picture).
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

}  // namespace files
