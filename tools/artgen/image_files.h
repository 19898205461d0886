// Writing canvases to disk: BMP through FreeImage, PNG through the shared writer, DDS through our own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace artgen {

// 8-bit BGRA bytes, rows from the top of the picture down (the byte order of a 32-bit DDS file).
std::vector<uint8_t> toBgraTopDown(const Canvas& canvas);

// An uncompressed 32-bit DDS file (A8R8G8B8, one surface, no mipmaps); throws std::runtime_error.
void writeDds(const std::string& path, const Canvas& canvas);
// A 32-bit RGBA PNG file, also when every pixel is opaque (FreeImage would drop the alpha channel then);
// throws std::runtime_error.
void writePng(const std::string& path, const Canvas& canvas);
// The format follows the file name's extension: ".dds", ".png" or ".bmp"; throws std::runtime_error.
void saveImage(const std::string& path, const Canvas& canvas);

}  // namespace artgen
