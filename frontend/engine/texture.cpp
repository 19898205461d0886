#include "frontend/engine/texture.h"

#include <FreeImage.h>

#include "frontend/pictures/picture_file.h"
#include "frontend/pictures/spare_bitmaps.h"

bool Texture::LoadFromFile(const std::string& path)
{
    PictureHeader header;
    FIBITMAP* pixels = nullptr;
    // Decoded top-down, as the texture wants its rows.
    if (LoadPicture(path, kProgramArtFormats, true, header, pixels) != PictureLoad::kLoaded) return false;
    const bool packed = FreeImage_GetPitch(pixels) == header.width * 4;
    const bool created =
        packed && CreateFromPixels(int(header.width), int(header.height), FreeImage_GetBits(pixels));
    GiveBackBitmap(pixels);
    return created;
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
