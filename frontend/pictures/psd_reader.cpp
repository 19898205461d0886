#include "frontend/pictures/psd_reader.h"

#include <cstring>

// stb_image's implementation is compiled here once, for PSD files only, with its functions private to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PSD
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS kMaxPictureSide
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

bool DecodePsd(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(file.data(), int(file.size()), &width, &height, &channels, 4);
    if (rgba == nullptr) return false;
    const bool sized = uint32_t(width) == header.width && uint32_t(height) == header.height;
    for (uint32_t y = 0; sized && y < header.height; ++y) {
        const stbi_uc* from = rgba + size_t(y) * header.width * 4;
        uint8_t* to = target.Row(y);
        for (uint32_t x = 0; x < header.width; ++x, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    stbi_image_free(rgba);
    return sized;
}
