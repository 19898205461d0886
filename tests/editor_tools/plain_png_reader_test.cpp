// The fast reader of the program's own PNG files: it decodes exactly what the PNG writer writes, as FreeImage
// would; every other PNG goes to FreeImage.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "frontend/pictures/picture_decoder.h"
#include "tests/editor_tools/artwork_fixture.h"

namespace {

// A picture with every pixel different, alpha included.
Picture Varied(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = Bgra{uint8_t(x * 7), uint8_t(y * 13), uint8_t(x + y), uint8_t(255 - x * y)};
    return picture;
}

// The file with a chunk inserted after IHDR.
Bytes WithChunk(Bytes png, const char type[4])
{
    Bytes chunk = {0, 0, 0, 1, uint8_t(type[0]), uint8_t(type[1]), uint8_t(type[2]), uint8_t(type[3]), 'x'};
    const uLong crc = crc32(0, chunk.data() + 4, 5);
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(uint8_t(crc >> shift));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

Picture Pixels(FIBITMAP* bitmap)
{
    const PixelView view = PixelView::Of(bitmap);
    Picture picture(view.Width(), view.Height());
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < view.Width(); ++x) picture.at(x, y) = view.Get(x, y);
    return picture;
}

}  // namespace

TEST(PlainPngReader, ReadsTheWritersFilesAsFreeImageDoesAndLeavesTheRestToIt)
{
    UseFreeImage();
    const Picture picture = Varied(37, 11);
    const Bytes own = Encode(picture);
    Bytes badData = own;
    badData[45] ^= 0x10;  // inside the IDAT data: its CRC no longer fits
    struct Case {
        const char* name;
        Bytes file;
        bool plain;    // read straight by libpng
        bool decoded;  // by either reader
    };
    const Case cases[] = {
        {"the writer's file", own, true, true},
        {"with a text chunk", WithChunk(own, "tEXt"), false, true},
        {"with a gamma chunk", WithChunk(own, "gAMA"), false, true},
        {"FreeImage's PNG, with its extra chunks", Encode(picture, FIF_PNG), false, true},
        {"a damaged data chunk", badData, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureHeader> header = CheckPictureHeader(c.file, kLayoutPictureFormats);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->plainPng, c.plain);
        Picture decoded(int(header->width), int(header->height));
        const PixelTarget target{reinterpret_cast<uint8_t*>(decoded.pixels.data()), header->width * 4, false,
                                 header->height};
        PictureDetails details;
        ASSERT_EQ(DecodePicture(c.file, *header, target, details) == PictureDecode::kDecoded, c.decoded);
        if (!c.decoded) continue;
        EXPECT_EQ(decoded, picture);
        FIMEMORY* memory = FreeImage_OpenMemory(const_cast<uint8_t*>(c.file.data()), DWORD(c.file.size()));
        FIBITMAP* reference = FreeImage_LoadFromMemory(FIF_PNG, memory, 0);
        EXPECT_EQ(decoded, Pixels(reference));
        EXPECT_EQ(details.dotsPerMeterX, FreeImage_GetDotsPerMeterX(reference));
        FreeImage_Unload(reference);
        FreeImage_CloseMemory(memory);
    }
    // Cut short or without its end, no reader sees the file.
    for (const Bytes& cut :
         {Bytes(own.begin(), own.begin() + long(own.size() / 2)), Bytes(own.begin(), own.end() - 12)})
        EXPECT_FALSE(CheckPictureHeader(cut, kLayoutPictureFormats));
}
