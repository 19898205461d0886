#pragma once

#include <cstdint>
#include <string>

#include "platform/gl.h"

// One GL texture made from an image file (any format FreeImage reads, found by content) or from pixels.
// Row 0 of the image is texture v = 0: the image's top row shows at the top of a quad.
class Texture {
public:
    Texture() = default;
    ~Texture() { Release(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool LoadFromFile(const std::string& path);
    // BGRA pixels, rows top-down.
    bool CreateFromPixels(int width, int height, const uint8_t* bgra);
    void Release();

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};
