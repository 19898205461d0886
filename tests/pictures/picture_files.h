// Small picture files made in memory for the reader's tests.
#pragma once

#include <FreeImage.h>

#include <algorithm>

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
