// Small picture files made in memory for the reader's tests.
#pragma once

#include <FreeImage.h>

#include <algorithm>
#include <array>

#include "tests/library/free_image_bytes.h"

// A FreeImage picture of `width` x `height` at `bpp` bits saved as `format`.
inline Bytes SavedPicture(FREE_IMAGE_FORMAT format, int width, int height, int bpp)
{
    FIBITMAP* image = FreeImage_Allocate(width, height, bpp);
    Bytes bytes = FreeImageBytes(image, format);
    FreeImage_Unload(image);
    return bytes;
}

inline void Put32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

// `value` appended as `count` bytes, the most significant first.
inline void AppendBig(Bytes& bytes, uint32_t value, int count)
{
    for (int i = count - 1; i >= 0; --i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// The palette of RleBmp: colour i is red i, green 255 - i, blue i / 2.
inline std::array<uint8_t, 4> RleBmpColour(uint8_t index)
{
    return {uint8_t(index / 2), uint8_t(255 - index), index, 255};  // BGRA
}

// A run-length coded BMP of `width` x `height` pixels, RLE8 for 8 bits and RLE4 for 4, whose coded pixels are
// `data` as it is.
inline Bytes RleBmp(uint32_t width, uint32_t height, uint32_t bits, const Bytes& data)
{
    const uint32_t colours = 1u << bits, pixelsAt = 14 + 40 + colours * 4;
    Bytes bmp(pixelsAt, 0);
    bmp[0] = 'B', bmp[1] = 'M';
    Put32(bmp, 2, pixelsAt + uint32_t(data.size()));
    Put32(bmp, 10, pixelsAt);
    Put32(bmp, 14, 40);
    Put32(bmp, 18, width);
    Put32(bmp, 22, height);
    bmp[26] = 1;
    bmp[28] = uint8_t(bits);
    Put32(bmp, 30, bits == 8 ? 1 : 2);
    Put32(bmp, 34, uint32_t(data.size()));
    for (uint32_t i = 0; i < colours; ++i) {
        const std::array<uint8_t, 4> bgra = RleBmpColour(uint8_t(i));
        std::copy(bgra.begin(), bgra.begin() + 3, bmp.begin() + 54 + i * 4);
    }
    bmp.insert(bmp.end(), data.begin(), data.end());
    return bmp;
}

// An RGB Photoshop file of `channels` planes of `depth` bits, `compression` 0 (raw) or 1 (PackBits), whose
// image data (for PackBits its table of row lengths, then the rows) is `data` as it is.
inline Bytes PsdFile(uint32_t width, uint32_t height, uint32_t channels, uint32_t depth, uint32_t compression,
                     const Bytes& data)
{
    Bytes psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
    AppendBig(psd, channels, 2);
    AppendBig(psd, height, 4);
    AppendBig(psd, width, 4);
    AppendBig(psd, depth, 2);
    AppendBig(psd, 3, 2);          // RGB
    psd.insert(psd.end(), 12, 0);  // no colour mode data, image resources, layers
    AppendBig(psd, compression, 2);
    psd.insert(psd.end(), data.begin(), data.end());
    return psd;
}

// An uncompressed 32-bit DDS as the program's menu art is written: "DDS ", a 124-byte header, BGRA rows.
inline Bytes DdsPicture(uint32_t width, uint32_t height, bool alpha = true)
{
    Bytes dds(128 + size_t(width) * height * 4, 0x40);
    std::fill(dds.begin(), dds.begin() + 128, 0);
    Put32(dds, 0, 0x20534444);
    Put32(dds, 4, 124);
    Put32(dds, 8, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);
    Put32(dds, 12, height);
    Put32(dds, 16, width);
    Put32(dds, 20, width * 4);
    Put32(dds, 76, 32);
    Put32(dds, 80, 0x40 | (alpha ? 0x1 : 0));
    Put32(dds, 88, 32);
    Put32(dds, 92, 0x00FF0000);
    Put32(dds, 96, 0x0000FF00);
    Put32(dds, 100, 0x000000FF);
    Put32(dds, 104, alpha ? 0xFF000000 : 0);
    Put32(dds, 108, 0x1000);
    return dds;
}
