// A GL texture made from an image file or from pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/gl.h"

struct PictureHeader;

// One GL texture made from an image file or from pixels. Files are read by the program's one picture reader
// (frontend/pictures/): PNG, BMP, PSD or DDS told by content, the header checked before anything is decoded.
// Row 0 of the image is texture v = 0: the image's top row shows at the top of a quad. A picture of one
// colour is kept as a single texel; Width and Height are the picture's all the same.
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
    // One texel of `bgra` for a picture of that one colour.
    bool CreateOneColour(const PictureHeader& header, const uint8_t* bgra);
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
