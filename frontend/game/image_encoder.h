// A working image as the bytes of a picture file.
#pragma once

#include <cstdint>
#include <vector>

struct FIBITMAP;

// The file formats the editor writes back: PNG (always 8-bit RGBA) and BMP (32-bit). A picture of another
// format (PSD) cannot be written in its own format.
bool CanEncodeImage(int32_t format);

// The file of a 32-bit working image in a format CanEncodeImage takes; false when it cannot be made.
[[nodiscard]] bool EncodeImage(FIBITMAP* bitmap, int32_t format, std::vector<uint8_t>& bytes);
