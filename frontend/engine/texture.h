// A GL texture made from an image file or from pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/gl.h"

// Larger image files are refused: a 4096 x 4096 picture of 32 bits with its header is about 64 MiB.
constexpr size_t kMaxImageFileBytes = size_t{256} << 20;

// One GL texture made from an image file (any format FreeImage reads, found by content; a regular file only, read
// whole through the bounded reader) or from pixels.
// Row 0 of the image is texture v = 0: the image's top row shows at the top of a quad.
class Texture {
public:
    Texture() = default;
    ~Texture() { Release(); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // A move hands the GL texture over and leaves the source empty.
    Texture(Texture&& other) noexcept { TakeFrom(other); }
    Texture& operator=(Texture&& other) noexcept
    {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }

    bool LoadFromFile(const std::string& path);
    // BGRA pixels, rows top-down.
    bool CreateFromPixels(int width, int height, const uint8_t* bgra);
    void Release();

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void TakeFrom(Texture& other) noexcept
    {
        id_ = std::exchange(other.id_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }

    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};
