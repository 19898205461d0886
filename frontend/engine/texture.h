// A GL texture made from an image file or from pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "frontend/engine/gl_handle.h"

struct CheckedPicture;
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
    // A move hands the GL texture over and leaves the source empty; a move onto a texture releases it first.
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    bool LoadFromFile(const std::string& path);
    // BGRA pixels, rows top-down.
    bool CreateFromPixels(int width, int height, const uint8_t* bgra);
    void Release();

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    // A plain PNG decoded a band of rows at a time and handed to the texture band by band: no buffer of the
    // picture's size is made.
    bool LoadInBands(const CheckedPicture& picture);
    // One texel of `bgra` for a picture of that one colour.
    bool CreateOneColour(const PictureHeader& header, const uint8_t* bgra);
    // A new texture of that size, of those top-down rows or, without them, to be filled by Upload; Finished
    // then tells whether the GL made it all (otherwise the texture is released).
    bool Allocate(int width, int height, const uint8_t* bgra);
    void Upload(uint32_t firstRow, uint32_t rows, const uint8_t* bgra);
    bool Finished();

    GlTexture id_;
    ResetOnMove<int> width_ = 0;
    ResetOnMove<int> height_ = 0;
};
