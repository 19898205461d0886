#include "frontend/engine/texture.h"

#include <FreeImage.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "frontend/pictures/picture_file.h"
#include "frontend/pictures/plain_png_reader.h"
#include "frontend/pictures/spare_bitmaps.h"

namespace {

// Rows of a plain PNG are decoded about this many bytes at a time.
constexpr size_t kBandBytes = size_t(1) << 20;

// Every one of `pixels` BGRA pixels is `colour`.
bool AllPixelsAre(const uint8_t* bgra, size_t pixels, const uint8_t* colour)
{
    uint32_t wanted = 0;
    std::memcpy(&wanted, colour, 4);
    for (size_t i = 0; i < pixels; ++i)
        if (std::memcmp(bgra + i * 4, &wanted, 4) != 0) return false;
    return true;
}

}  // namespace

bool Texture::LoadFromFile(const std::string& path)
{
    CheckedPicture picture;
    if (!ReadCheckedPicture(path, kProgramArtFormats, picture)) return false;
    const PictureHeader& header = picture.header;
    if (const std::optional<std::array<uint8_t, 4>> colour = PlainPaletteOneColour(picture.bytes, header))
        return CreateOneColour(header, colour->data());
    if (header.plainPng) return LoadInBands(picture);
    FIBITMAP* pixels = nullptr;
    // Decoded top-down, as the texture wants its rows.
    if (DecodeToBitmap(picture, true, pixels) != PictureLoad::kLoaded) return false;
    const uint8_t* bits = FreeImage_GetBits(pixels);
    bool created = false;
    if (FreeImage_GetPitch(pixels) == header.width * 4) {
        created = AllPixelsAre(bits, size_t(header.width) * header.height, bits)
                      ? CreateOneColour(header, bits)
                      : CreateFromPixels(int(header.width), int(header.height), bits);
    }
    GiveBackBitmap(pixels);
    return created;
}

bool Texture::LoadInBands(const CheckedPicture& picture)
{
    const PictureHeader& header = picture.header;
    const size_t pitch = size_t(header.width) * 4;
    const uint32_t bandRows = uint32_t(std::clamp<size_t>(kBandBytes / pitch, 1, header.height));
    const std::unique_ptr<uint8_t[]> owned = std::make_unique_for_overwrite<uint8_t[]>(pitch * bandRows);
    uint8_t* const band = owned.get();
    std::array<uint8_t, 4> first{};
    // Until a band holds another colour than the first pixel's, no texture is made: a picture of one colour
    // ends as one texel.
    bool oneColour = true;
    auto hand = [&](uint32_t firstRow, uint32_t rows) {
        if (firstRow == 0) std::memcpy(first.data(), band, 4);
        if (oneColour && AllPixelsAre(band, size_t(rows) * header.width, first.data())) return true;
        if (!oneColour) {
            Upload(firstRow, rows, band);
            return true;
        }
        oneColour = false;
        // The rows before this band were all of the first colour.
        if (!Allocate(int(header.width), int(header.height), nullptr)) return false;
        Upload(firstRow, rows, band);
        for (size_t at = 0; at < size_t(bandRows) * header.width; ++at)
            std::memcpy(band + at * 4, first.data(), 4);
        for (uint32_t row = 0; row < firstRow; row += bandRows)
            Upload(row, std::min(bandRows, firstRow - row), band);
        return true;
    };
    const bool decoded = DecodePlainPngRows(picture.bytes, header, [&](uint32_t y) -> uint8_t* {
        if (y > 0 && y % bandRows == 0 && !hand(y - bandRows, bandRows)) return nullptr;
        return band + size_t(y % bandRows) * pitch;
    });
    const uint32_t lastBand = (header.height - 1) / bandRows * bandRows;
    if (!decoded || !hand(lastBand, header.height - lastBand)) {
        Release();
        return false;
    }
    return oneColour ? CreateOneColour(header, first.data()) : Finished();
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
    return Allocate(width, height, bgra) && Finished();
}

bool Texture::Allocate(int width, int height, const uint8_t* bgra)
{
    Release();
    if (width <= 0 || height <= 0) return false;
    glGenTextures(1, id_.Receive());
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    // Only the top level exists and is sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    width_ = width;
    height_ = height;
    return true;
}

void Texture::Upload(uint32_t firstRow, uint32_t rows, const uint8_t* bgra)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(firstRow), width_, GLsizei(rows), GL_BGRA, GL_UNSIGNED_BYTE,
                    bgra);
    glBindTexture(GL_TEXTURE_2D, 0);
}

bool Texture::Finished()
{
    if (glGetError() == GL_NO_ERROR) return true;
    Release();
    return false;
}

void Texture::Release()
{
    id_.Reset();
    width_ = 0;
    height_ = 0;
}
