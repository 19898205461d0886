// Reads a picture back with FreeImage, the library the program loads its textures with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <FreeImage.h>

struct LoadedImage {
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<uint8_t> bgra;  // rows from the top down, 4 bytes a pixel

    const uint8_t* pixel(int x, int y) const { return &bgra[(size_t(y) * width + x) * 4]; }
    uint8_t alpha(int x, int y) const { return pixel(x, y)[3]; }
};

// False when FreeImage cannot tell the format or cannot load the file.
bool readImage(const std::string& path, LoadedImage& image);
