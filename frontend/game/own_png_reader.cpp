#include "frontend/game/own_png_reader.h"

#include <FreeImage.h>
#include <png.h>

#include <cstring>

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t Big32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// True when the file's chunks are IHDR (8-bit RGBA, not interlaced, sides 1..maxSide), then IDAT only, then
// IEND at its end: a file with colour-space chunks or anything else goes to FreeImage, so that both readers
// never give one file different pixels.
bool IsOwnPng(const std::vector<uint8_t>& bytes, uint32_t maxSide)
{
    if (bytes.size() < 8 + 25 || std::memcmp(bytes.data(), kSignature, 8) != 0) return false;
    const uint8_t* header = bytes.data() + 8;
    if (Big32(header) != 13 || std::memcmp(header + 4, "IHDR", 4) != 0) return false;
    const uint32_t width = Big32(header + 8), height = Big32(header + 12);
    const uint8_t* format = header + 16;  // depth, colour type, compression, filter, interlace
    if (width == 0 || height == 0 || width > maxSide || height > maxSide || format[0] != 8 ||
        format[1] != 6 || format[2] != 0 || format[3] != 0 || format[4] != 0)
        return false;
    for (size_t at = 8 + 25;;) {
        if (bytes.size() - at < 12) return false;
        const uint32_t length = Big32(bytes.data() + at);
        const uint8_t* type = bytes.data() + at + 4;
        if (length > bytes.size() - at - 12) return false;
        at += 12 + size_t(length);
        if (std::memcmp(type, "IEND", 4) == 0) return at == bytes.size();
        if (std::memcmp(type, "IDAT", 4) != 0) return false;
    }
}

}  // namespace

FIBITMAP* DecodeOwnPng(const std::vector<uint8_t>& bytes, uint32_t maxSide)
{
    if (!IsOwnPng(bytes, maxSide)) return nullptr;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    image.format = PNG_FORMAT_BGRA;  // FreeImage's byte order
    FIBITMAP* bitmap = FreeImage_Allocate(int(image.width), int(image.height), 32);
    if (bitmap == nullptr) {
        png_image_free(&image);
        return nullptr;
    }
    // FreeImage keeps the bottom row first: a negative stride fills the rows upwards from the buffer's end.
    const png_int_32 stride = -png_int_32(FreeImage_GetPitch(bitmap));
    if (!png_image_finish_read(&image, nullptr, FreeImage_GetBits(bitmap), stride, nullptr)) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}
