#include "frontend/engine/texture.h"

#include <FreeImage.h>

#include <vector>

#include "core/files/safe_file.h"

namespace {

// Decodes an image held in memory; null when FreeImage does not know or cannot read it.
FIBITMAP* DecodeImage(std::vector<uint8_t>& bytes, const std::string& path)
{
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
    if (memory == nullptr) return nullptr;
    FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
    FIBITMAP* image = nullptr;
    if (format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format))
        image = FreeImage_LoadFromMemory(format, memory, 0);
    FreeImage_CloseMemory(memory);
    return image;
}

}  // namespace

bool Texture::LoadFromFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (!files::ReadRegularFile(path, kMaxImageFileBytes, bytes) || bytes.empty()) return false;
    FIBITMAP* loaded = DecodeImage(bytes, path);
    bytes = std::vector<uint8_t>();
    if (loaded == nullptr) return false;
    // A 32-bit picture is used as it is: converting would only copy it.
    FIBITMAP* image = loaded;
    if (FreeImage_GetImageType(loaded) != FIT_BITMAP || FreeImage_GetBPP(loaded) != 32) {
        image = FreeImage_ConvertTo32Bits(loaded);
        FreeImage_Unload(loaded);
        if (image == nullptr) return false;
    }
    // FreeImage keeps rows bottom-up; the texture wants the top row first.
    const bool flipped = FreeImage_FlipVertical(image) != 0;
    const int width = static_cast<int>(FreeImage_GetWidth(image));
    const int height = static_cast<int>(FreeImage_GetHeight(image));
    const bool packed = FreeImage_GetPitch(image) == static_cast<unsigned>(width) * 4;
    const bool created = flipped && packed && CreateFromPixels(width, height, FreeImage_GetBits(image));
    FreeImage_Unload(image);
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
