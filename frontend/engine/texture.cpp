#include "frontend/engine/texture.h"

#include <FreeImage.h>

#include <array>
#include <cstring>

#include "frontend/pictures/picture_file.h"
#include "frontend/pictures/spare_bitmaps.h"

namespace {

// Every pixel of the picture the same as the first.
bool OneColour(const uint8_t* bgra, size_t pixels)
{
    uint32_t first = 0;
    std::memcpy(&first, bgra, 4);
    for (size_t i = 1; i < pixels; ++i)
        if (std::memcmp(bgra + i * 4, &first, 4) != 0) return false;
    return true;
}

}  // namespace

bool Texture::LoadFromFile(const std::string& path)
{
    PictureHeader header;
    FIBITMAP* pixels = nullptr;
    std::array<uint8_t, 4> colour{};
    // Decoded top-down, as the texture wants its rows.
    const PictureLoad load = LoadPicture(path, kProgramArtFormats, true, header, pixels, &colour);
    if (load == PictureLoad::kOneColour) return CreateOneColour(header, colour.data());
    if (load != PictureLoad::kLoaded) return false;
    const uint8_t* bits = FreeImage_GetBits(pixels);
    bool created = false;
    if (FreeImage_GetPitch(pixels) == header.width * 4) {
        created = OneColour(bits, size_t(header.width) * header.height)
                      ? CreateOneColour(header, bits)
                      : CreateFromPixels(int(header.width), int(header.height), bits);
    }
    GiveBackBitmap(pixels);
    return created;
}

bool Texture::CreateOneColour(const PictureHeader& header, const uint8_t* bgra)
{
    // Sampled anywhere, one texel gives what the whole picture would (a blank 4096 x 4096 lamp layer would take
    // 64 MiB); the texture keeps the picture's size.
    if (!CreateFromPixels(1, 1, bgra)) return false;
    width_ = int(header.width);
    height_ = int(header.height);
    return true;
}

bool Texture::CreateFromPixels(int width, int height, const uint8_t* bgra)
{
    Release();
    if (width <= 0 || height <= 0) return false;
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    // Only the top level exists and is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    width_ = width;
    height_ = height;
    if (glGetError() != GL_NO_ERROR) {
        Release();
        return false;
    }
    return true;
}

void Texture::Release()
{
    if (id_ != 0) glDeleteTextures(1, &id_);
    id_ = 0;
    width_ = height_ = 0;
}
