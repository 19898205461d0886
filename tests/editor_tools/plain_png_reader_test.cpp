// The fast reader of plain PNG files: it decodes what the PNG writer writes and every other form of at most 8
// bits a channel without colour-space chunks exactly as FreeImage would; every other PNG goes to FreeImage. A
// palette picture of one colour is told without expanding it.
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "core/files/png_writer.h"
#include "frontend/pictures/picture_decoder.h"
#include "frontend/pictures/plain_png_reader.h"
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

void PutChunk(Bytes& png, const char type[4], const Bytes& data)
{
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(data.size() >> shift));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + start, uInt(png.size() - start));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(uint8_t(crc >> shift));
}

// A PNG of `width` x `height` samples of `depth` bits and PNG colour type `colourType`, not interlaced: sample
// i of row y is `sample(i, y)`, packed as the format packs it (the first sample in a byte's high bits, 16-bit
// samples big-endian), each row unfiltered; then its palette (RGB triples) and tRNS chunk when not empty.
Bytes MadePng(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType,
              const std::function<uint32_t(uint32_t, uint32_t)>& sample, const Bytes& palette = {},
              const Bytes& transparency = {})
{
    const uint32_t channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    const size_t samples = size_t(width) * channels, rowBytes = (samples * depth + 7) / 8;
    Bytes raw;
    for (uint32_t y = 0; y < height; ++y) {
        Bytes row(rowBytes, 0);
        for (size_t i = 0; i < samples; ++i) {
            const uint32_t value = sample(uint32_t(i), y) & ((1u << depth) - 1);
            if (depth == 16) {
                row[i * 2] = uint8_t(value >> 8), row[i * 2 + 1] = uint8_t(value);
            } else {
                const size_t bit = i * depth;
                row[bit / 8] = uint8_t(row[bit / 8] | value << (8 - depth - bit % 8));
            }
        }
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    Bytes packed(compressBound(uLong(raw.size())));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
    packed.resize(packedSize);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    for (uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(uint8_t(side >> shift));
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    PutChunk(png, "IHDR", header);
    if (!palette.empty()) PutChunk(png, "PLTE", palette);
    if (!transparency.empty()) PutChunk(png, "tRNS", transparency);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

// Samples that differ from pixel to pixel and from channel to channel.
uint32_t Mixed(uint32_t i, uint32_t y)
{
    return i * 37 + y * 101 + (i * y) % 7;
}

// A palette of `entries` colours, all different.
Bytes PaletteOf(int entries)
{
    Bytes palette;
    for (int i = 0; i < entries; ++i)
        palette.insert(palette.end(), {uint8_t(i * 3), uint8_t(200 - i), uint8_t(i * 7)});
    return palette;
}

// The picture as our reader decodes it (empty when it does not), and as FreeImage does.
std::optional<Picture> DecodedByUs(const Bytes& file, const PictureHeader& header)
{
    Picture decoded(int(header.width), int(header.height));
    const PixelTarget target{reinterpret_cast<uint8_t*>(decoded.pixels.data()), header.width * 4, false,
                             header.height};
    PictureDetails details;
    if (DecodePicture(file, header, target, details) != PictureDecode::kDecoded) return std::nullopt;
    return decoded;
}

Picture DecodedByFreeImage(const Bytes& file)
{
    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<uint8_t*>(file.data()), DWORD(file.size()));
    FIBITMAP* loaded = FreeImage_LoadFromMemory(FIF_PNG, memory, 0);
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(loaded);
    Picture picture = Pixels(converted);
    FreeImage_Unload(converted);
    FreeImage_Unload(loaded);
    FreeImage_CloseMemory(memory);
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

TEST(PlainPngReader, ReadsEveryPlainFormAsFreeImageDoes)
{
    UseFreeImage();
    const Bytes clearFirst = {0, 128, 255};  // tRNS of a palette: alpha of its first entries
    struct Case {
        const char* name;
        Bytes file;
        bool plain;
    };
    const Case cases[] = {
        {"1-bit palette", MadePng(13, 5, 1, 3, Mixed, PaletteOf(2)), true},
        {"2-bit palette", MadePng(13, 5, 2, 3, Mixed, PaletteOf(4)), true},
        {"4-bit palette with alpha", MadePng(13, 5, 4, 3, Mixed, PaletteOf(16), clearFirst), true},
        {"8-bit palette", MadePng(13, 5, 8, 3, Mixed, PaletteOf(256)), true},
        {"8-bit palette with alpha", MadePng(13, 5, 8, 3, Mixed, PaletteOf(256), clearFirst), true},
        {"1-bit grey", MadePng(13, 5, 1, 0, Mixed), true},
        {"2-bit grey", MadePng(13, 5, 2, 0, Mixed), true},
        {"4-bit grey", MadePng(13, 5, 4, 0, Mixed), true},
        {"8-bit grey", MadePng(13, 5, 8, 0, Mixed), true},
        {"8-bit grey and alpha", MadePng(13, 5, 8, 4, Mixed), true},
        {"8-bit RGB", MadePng(13, 5, 8, 2, Mixed), true},
        {"8-bit RGBA", MadePng(13, 5, 8, 6, Mixed), true},
        {"16-bit RGBA", MadePng(13, 5, 16, 6, Mixed), false},
        {"8-bit grey with a clear grey", MadePng(13, 5, 8, 0, Mixed, {}, {0, 37}), true},
        {"8-bit RGB with a clear colour", MadePng(13, 5, 8, 2, Mixed, {}, {0, 37, 0, 74, 0, 111}), true},
        // FreeImage keeps these opaque: they stay its own.
        {"2-bit grey with a clear grey", MadePng(13, 5, 2, 0, Mixed, {}, {0, 1}), false},
        {"4-bit grey with a clear grey", MadePng(13, 5, 4, 0, Mixed, {}, {0, 9}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureHeader> header = CheckPictureHeader(c.file, kLayoutPictureFormats);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->plainPng, c.plain);
        const std::optional<Picture> decoded = DecodedByUs(c.file, *header);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, DecodedByFreeImage(c.file));
    }
}

TEST(PlainPngReader, TellsAPalettePictureOfOneColourWithoutExpandingIt)
{
    UseFreeImage();
    constexpr uint8_t kSeeThroughRed[4] = {10, 20, 200, 77}, kBlack[4] = {0, 0, 0, 255};
    const Bytes writers = files::EncodeOneColourPng(4099, 3, kSeeThroughRed);
    Bytes badData = writers;
    badData[badData.size() - 13] ^= 0x10;  // in IDAT's CRC
    const Bytes twoEntries = PaletteOf(2);
    struct Case {
        const char* name;
        Bytes file;
        std::optional<std::array<uint8_t, 4>> colour;
    };
    const Case cases[] = {
        {"the writer's file, 4099 pixels a row", writers, std::array<uint8_t, 4>{10, 20, 200, 77}},
        {"opaque, 1 pixel", files::EncodeOneColourPng(1, 1, kBlack), std::array<uint8_t, 4>{0, 0, 0, 255}},
        {"every 2-bit index the second entry, 7 pixels a row",
         MadePng(7, 4, 2, 3, [](uint32_t, uint32_t) { return 1u; }, twoEntries, {0, 90}),
         std::array<uint8_t, 4>{twoEntries[5], twoEntries[4], twoEntries[3], 90}},
        {"8-bit indices",
         MadePng(
             5, 5, 8, 3, [](uint32_t, uint32_t) { return 1u; }, twoEntries),
         std::array<uint8_t, 4>{twoEntries[5], twoEntries[4], twoEntries[3], 255}},
        {"the last pixel another entry",
         MadePng(
             9, 3, 1, 3, [](uint32_t i, uint32_t y) { return uint32_t(i == 8 && y == 2); }, twoEntries),
         std::nullopt},
        {"every index past the palette",
         MadePng(
             9, 3, 1, 3, [](uint32_t, uint32_t) { return 1u; }, PaletteOf(1)),
         std::nullopt},
        {"damaged data", badData, std::nullopt},
        {"RGBA of one colour",
         MadePng(4, 4, 8, 6, [](uint32_t i, uint32_t) { return i % 4 == 3 ? 255u : 0u; }), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureHeader> header = CheckPictureHeader(c.file, kLayoutPictureFormats);
        ASSERT_TRUE(header);
        const std::optional<std::array<uint8_t, 4>> colour = PlainPaletteOneColour(c.file, *header);
        EXPECT_EQ(colour, c.colour);
        if (!colour) continue;
        const std::optional<Picture> decoded = DecodedByUs(c.file, *header);
        ASSERT_TRUE(decoded);
        const Bgra expected{(*colour)[0], (*colour)[1], (*colour)[2], (*colour)[3]};
        EXPECT_EQ(*decoded, Picture(int(header->width), int(header->height), expected));
        EXPECT_EQ(*decoded, DecodedByFreeImage(c.file));
    }
}

// Every chunk's CRC-32 covers its bytes: the zlib stream's Adler-32, which checks the same data once inflated,
// is not checked again. A file whose Adler-32 alone differs, under an IDAT CRC that fits, decodes whole.
TEST(PlainPngReader, TakesEachChunksCrcForItsDataWithoutTheStreamsAdler)
{
    const Picture picture = Varied(37, 11);
    Bytes file = Encode(picture);
    constexpr size_t kIdat = 33;  // the writer's one IDAT chunk follows the signature and IHDR
    const size_t length =
        size_t(file[kIdat]) << 24 | file[kIdat + 1] << 16 | file[kIdat + 2] << 8 | file[kIdat + 3];
    const size_t crcAt = kIdat + 8 + length;
    ASSERT_EQ(crcAt + 4 + 12, file.size());  // then IEND
    file[crcAt - 1] ^= 0x01;                 // the Adler-32 ends the chunk's data
    const uLong crc = crc32(0, file.data() + kIdat + 4, uInt(4 + length));
    for (int i = 0; i < 4; ++i) file[crcAt + i] = uint8_t(crc >> (24 - 8 * i));
    const std::optional<PictureHeader> header = CheckPictureHeader(file, kLayoutPictureFormats);
    ASSERT_TRUE(header);
    EXPECT_EQ(DecodedByUs(file, *header), picture);
}
