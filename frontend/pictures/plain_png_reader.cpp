#include "frontend/pictures/plain_png_reader.h"

#include <png.h>

#include <cstring>

bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    if (!header.plainPng) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    if (image.width != header.width || image.height != header.height) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;  // FreeImage's byte order
    // A negative stride fills the rows upwards from the buffer's start.
    const png_int_32 stride = target.bottomUp ? -png_int_32(target.pitch) : png_int_32(target.pitch);
    return png_image_finish_read(&image, nullptr, target.bits, stride, nullptr) != 0;
}
