// Which files are pictures the program takes, told by their content, and what their headers state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

enum class PictureFormat : uint8_t { Png, Bmp, Psd, Dds };

// A set of formats.
using PictureFormats = uint8_t;
constexpr PictureFormats FormatBit(PictureFormat format)
{
    return PictureFormats(1u << unsigned(format));
}
// A layout's pictures and everything the editor reads or imports.
constexpr PictureFormats kLayoutPictureFormats =
    FormatBit(PictureFormat::Png) | FormatBit(PictureFormat::Bmp) | FormatBit(PictureFormat::Psd);
// The program's own artwork adds the DDS files of its menus and fonts.
constexpr PictureFormats kProgramArtFormats = kLayoutPictureFormats | FormatBit(PictureFormat::Dds);

constexpr uint32_t kMaxPictureSide = 16384;                 // pixels a side; larger pictures are refused
constexpr size_t kMaxPictureFileBytes = size_t(256) << 20;  // a 4096 x 4096 picture is about 64 MiB at most

constexpr bool PictureSideAccepted(uint64_t side)
{
    return side >= 1 && side <= kMaxPictureSide;
}

// What a picture file's header says, checked whole against the file.
struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    uint32_t width = 0, height = 0;
    // The file's pixels are 8-bit colours with alpha, as a 32-bit picture keeps them (a PNG of colour type 6 and
    // depth 8; a DDS with alpha).
    bool rgba8 = false;
    // A PNG of at most 8 bits a channel, not interlaced, with nothing but IHDR, PLTE, tRNS, IDAT and IEND
    // chunks: no colour space, gamma or resolution that a decoder could read its own way (the program's PNG
    // writer makes such files); not a grey of fewer than 8 bits with a clear grey, which FreeImage reads opaque.
    bool plainPng = false;
    // A PNG of palette indices.
    bool palette = false;
};

// The header of `file` when it is a picture of one of the `accepted` formats whose header holds together:
// sides 1 to kMaxPictureSide, every field within its format's range, every length and offset inside the file,
// and pixel data that the file can hold (run-length coded data that writes every pixel, PackBits rows of the
// bytes their pixels need at least). Nothing is decoded and nothing is allocated for the pixels, so a decoder
// only ever sees files that passed, and a picture costs no more memory than its data can describe.
std::optional<PictureHeader> CheckPictureHeader(std::span<const uint8_t> file, PictureFormats accepted);
