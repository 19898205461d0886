// The fast reader of the program's own PNG files: it decodes exactly what the PNG writer writes, as FreeImage
// would, and declines everything else without reading outside the file.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "frontend/game/image_slot_pool.h"
#include "frontend/game/own_png_reader.h"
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

TEST(OwnPngReader, ReadsTheWritersFilesAsFreeImageDoesAndNothingElse)
{
    ImageSlotPool pool;  // FreeImage for the fixtures
    const Picture picture = Varied(37, 11);
    const Bytes own = Encode(picture);
    Bytes badData = own;
    badData[45] ^= 0x10;  // inside the IDAT data: its CRC no longer fits
    struct Case {
        const char* name;
        Bytes file;
        uint32_t maxSide;
        bool decoded;
    };
    const Case cases[] = {
        {"the writer's file", own, 37, true},
        {"wider than allowed", own, 36, false},
        {"with a text chunk", WithChunk(own, "tEXt"), 64, false},
        {"with a gamma chunk", WithChunk(own, "gAMA"), 64, false},
        {"FreeImage's PNG, with its extra chunks", Encode(picture, FIF_PNG), 64, false},
        {"cut in the data", Bytes(own.begin(), own.begin() + long(own.size() / 2)), 64, false},
        {"without its end", Bytes(own.begin(), own.end() - 12), 64, false},
        {"a damaged data chunk", badData, 64, false},
        {"a BMP", Encode(picture, FIF_BMP, 32), 64, false},
        {"nothing", Bytes{}, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP* bitmap = DecodeOwnPng(c.file, c.maxSide);
        ASSERT_EQ(bitmap != nullptr, c.decoded);
        if (!bitmap) continue;
        EXPECT_EQ(Pixels(bitmap), picture);
        FIMEMORY* memory = FreeImage_OpenMemory(const_cast<uint8_t*>(c.file.data()), DWORD(c.file.size()));
        FIBITMAP* reference = FreeImage_LoadFromMemory(FIF_PNG, memory, 0);
        EXPECT_EQ(Pixels(bitmap), Pixels(reference));
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), FreeImage_GetDotsPerMeterX(reference));
        FreeImage_Unload(reference);
        FreeImage_CloseMemory(memory);
        FreeImage_Unload(bitmap);
    }
}
