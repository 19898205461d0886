// The picture reader's first step: a file is a picture of a format the caller takes, told by its content, and
// its header holds together against the file, before any decoder sees it. Files that pass decode to the size
// their header states.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/files/png_writer.h"
#include "frontend/pictures/picture_decoder.h"
#include "tests/game/psd_picture.h"
#include "tests/pictures/picture_files.h"

namespace {

void Put32Big(Bytes& bytes, size_t at, uint32_t value)
{
    // Big-endian, as PNG stores its lengths and sizes, unlike the little-endian Put32 used for BMP
    // and DDS fields.
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

// `bytes` with `change` applied.
Bytes With(Bytes bytes, const std::function<void(Bytes&)>& change)
{
    // `bytes` is taken by value, so each case changes its own copy and the shared base file stays
    // whole.
    change(bytes);
    return bytes;
}

Bytes Cut(const Bytes& bytes, size_t lessBytes)
{
    // Drops the last `lessBytes` bytes, which must not be more than the file holds.
    return Bytes(bytes.begin(), bytes.end() - long(lessBytes));
}

// The program's own PNG of `width` x `height` grey pixels.
Bytes OwnPng(uint32_t width, uint32_t height)
{
    // Four bytes of 0x80 per pixel, and the callback returns the same row for every y.
    const std::vector<uint8_t> row(size_t(width) * 4, 0x80);
    return files::EncodePng(width, height, [&](uint32_t) { return row.data(); });
}

// A 2 x 2 run-length coded PSD: each of the 3 x 2 rows is "one literal byte repeated twice" (0xFF, value).
Bytes RlePsd()
{
    // PsdPicture's raw data is 3 channels x 2 rows x 2 pixels = 12 bytes, after a 2-byte
    // compression field. Both are cut off and replaced by compression 1, six big-endian lengths of
    // 2 and six rows. In each row, 0xFF is a PackBits count of -1, which repeats the next byte 1 -
    // (-1) = 2 times. The rows therefore decode to the same 0x80 channels as the raw file.
    Bytes psd = PsdPicture();
    psd.resize(psd.size() - 12 - 2);
    psd.insert(psd.end(), {0, 1});                                    // run-length coded
    for (int row = 0; row < 6; ++row) psd.insert(psd.end(), {0, 2});  // two bytes each
    for (int row = 0; row < 6; ++row) psd.insert(psd.end(), {0xFF, 0x80});
    return psd;
}

}  // namespace

TEST(PictureHeader, PicturesAreToldByContentAndDecodeToTheirStatedSize)
{
    UseFreeImage();
    struct Case {
        const char* name;
        Bytes file;
        PictureFormat format;
        uint32_t width, height;
        bool rgba8;
    };
    // rgba8 is true only for the program's own PNG and the DDS with an alpha mask.
    const Case cases[] = {
        {"our own PNG", OwnPng(5, 3), PictureFormat::Png, 5, 3, true},
        {"8-bit palette PNG", SavedPicture(FIF_PNG, 9, 4, 8), PictureFormat::Png, 9, 4, false},
        {"24-bit PNG", SavedPicture(FIF_PNG, 7, 2, 24), PictureFormat::Png, 7, 2, false},
        {"24-bit BMP", SavedPicture(FIF_BMP, 3, 2, 24), PictureFormat::Bmp, 3, 2, false},
        {"8-bit BMP", SavedPicture(FIF_BMP, 5, 5, 8), PictureFormat::Bmp, 5, 5, false},
        {"1-bit BMP", SavedPicture(FIF_BMP, 17, 3, 1), PictureFormat::Bmp, 17, 3, false},
        {"raw PSD", PsdPicture(), PictureFormat::Psd, 2, 2, false},
        {"run-length PSD", RlePsd(), PictureFormat::Psd, 2, 2, false},
        {"DDS", DdsPicture(4, 2), PictureFormat::Dds, 4, 2, true},
        {"DDS without alpha", DdsPicture(4, 2, false), PictureFormat::Dds, 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureHeader> header = CheckPictureHeader(c.file, kProgramArtFormats);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->format, c.format);
        EXPECT_EQ(header->width, c.width);
        EXPECT_EQ(header->height, c.height);
        EXPECT_EQ(header->rgba8, c.rgba8);
        // The program's art formats take all ten files. The layout formats take the same files
        // except the two DDS ones.
        EXPECT_EQ(CheckPictureHeader(c.file, kLayoutPictureFormats).has_value(),
                  c.format != PictureFormat::Dds)
            << "a layout's pictures are never DDS files";
        // The buffer is filled with 0x11 first, so any byte the decoder leaves unwritten fails the
        // PSD and DDS checks below.
        std::vector<uint8_t> pixels(size_t(c.width) * c.height * 4, 0x11);
        const PixelTarget target{pixels.data(), size_t(c.width) * 4, true, c.height};
        PictureDetails details;
        EXPECT_EQ(DecodePicture(c.file, *header, target, details), PictureDecode::kDecoded);
        // Every PSD channel is 0x80 and every DDS byte 0x40; without alpha the pixels are opaque.
        if (c.format == PictureFormat::Psd || c.format == PictureFormat::Dds) {
            const uint8_t colour = c.format == PictureFormat::Psd ? 0x80 : 0x40;
            // The PSD has three channels and no alpha, so it decodes opaque. The DDS with alpha
            // keeps its 0x40 as alpha.
            const uint8_t alpha = c.rgba8 ? colour : 0xFF;
            for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(pixels[i], i % 4 == 3 ? alpha : colour) << i;
        }
    }
}

TEST(PictureHeader, HeadersThatDoNotHoldTogetherAreRefusedBeforeAnyDecoder)
{
    UseFreeImage();
    const Bytes png = OwnPng(8, 8), bmp = SavedPicture(FIF_BMP, 8, 8, 24),
                bmp8 = SavedPicture(FIF_BMP, 8, 8, 8);
    const Bytes psd = PsdPicture(), rle = RlePsd(), dds = DdsPicture(4, 4);
    // The 8-byte signature plus IHDR (4 length + 4 type + 13 data + 4 CRC = 25) puts IDAT's length
    // at 33. Width is at 16, height at 20, bit depth at 24, colour type at 25 and interlace at 28.
    constexpr size_t kIdat = 33;        // the program's PNG: its IDAT chunk follows the signature and IHDR
    // The PSD header is 26 bytes, then three 4-byte section lengths at 26 to 37 and compression at
    // 38 to 39, giving 40. The PSD cases change byte 13 (channel count), 18 (top byte of width),
    // 23 (depth), 25 (colour mode), 29 (colour data length), 39 (compression) and 41 (first row
    // length).
    constexpr size_t kRowLengths = 40;  // RlePsd's table of row lengths
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"nothing", Bytes{}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"TGA", SavedPicture(FIF_TARGA, 8, 8, 32)},
        {"JPEG", SavedPicture(FIF_JPEG, 8, 8, 24)},
        {"PNG cut short", Cut(png, 20)},
        {"PNG without its end", Cut(png, 12)},
        {"PNG chunk longer than the file", With(png, [](Bytes& b) { Put32Big(b, kIdat, 0x7FFFFFF0); })},
        {"PNG 16385 wide", With(png, [](Bytes& b) { Put32Big(b, 16, 16385); })},
        {"PNG 0 high", With(png, [](Bytes& b) { Put32Big(b, 20, 0); })},
        {"PNG RGB of 4 bits", With(png, [](Bytes& b) { b[24] = 4, b[25] = 2; })},
        {"PNG of interlace method 2", With(png, [](Bytes& b) { b[28] = 2; })},
        {"PNG stating more pixels than its data can hold",
         With(png, [](Bytes& b) { Put32Big(b, 16, 16384), Put32Big(b, 20, 16384); })},
        {"BMP cut in its pixels", Cut(bmp, 10)},
        {"BMP of 7 bits", With(bmp, [](Bytes& b) { b[28] = 7; })},
        {"BMP 0 wide", With(bmp, [](Bytes& b) { Put32(b, 18, 0); })},
        {"BMP 16385 high", With(bmp, [](Bytes& b) { Put32(b, 22, 16385); })},
        {"BMP of negative width", With(bmp, [](Bytes& b) { Put32(b, 18, uint32_t(-8)); })},
        {"BMP with an embedded JPEG", With(bmp, [](Bytes& b) { Put32(b, 30, 4); })},
        {"BMP with more colours than 8 bits", With(bmp8, [](Bytes& b) { Put32(b, 46, 257); })},
        {"BMP whose pixels start past its end",
         With(bmp, [](Bytes& b) { Put32(b, 10, uint32_t(b.size())); })},
        {"PSD of version 2", With(psd, [](Bytes& b) { b[5] = 2; })},
        {"PSD in greys", With(psd, [](Bytes& b) { b[25] = 1; })},
        {"PSD of 32-bit channels", With(psd, [](Bytes& b) { b[23] = 32; })},
        {"PSD of 253-bit channels", With(psd, [](Bytes& b) { b[23] = 253; })},
        {"PSD of negative width", With(psd, [](Bytes& b) { b[18] = 0xFF; })},
        {"PSD of 17 channels", With(psd, [](Bytes& b) { b[13] = 17; })},
        {"PSD whose colour data runs past its end", With(psd, [](Bytes& b) { b[29] = 200; })},
        {"PSD cut in its pixels", Cut(psd, 1)},
        {"PSD of ZIP compression", With(psd, [](Bytes& b) { b[39] = 2; })},
        {"run-length PSD whose rows run past its end", With(rle, [](Bytes& b) { b[41] = 200; })},
        {"run-length PSD cut in its row lengths", Bytes(rle.begin(), rle.begin() + 44)},
        {"run-length PSD whose row lengths are all 0",
         With(rle, [](Bytes& b) { std::fill(b.begin() + kRowLengths, b.begin() + kRowLengths + 12, 0); })},
        {"run-length PSD with a row shorter than its pixels can be coded in",
         With(rle, [](Bytes& b) { b[kRowLengths + 1] = 1; })},
        // 129 pixels take two codes: 4 bytes at least.
        {"run-length PSD 129 wide whose rows are 3 bytes",
         PsdFile(129, 1, 3, 8, 1, {0, 3, 0, 3, 0, 3, 0x81, 1, 0, 1, 0x81, 2, 0, 2, 0x81, 3, 0, 3})},
        {"RLE8 BMP that ends at once", RleBmp(4, 2, 8, {0, 1})},
        {"RLE4 BMP that ends at once", RleBmp(5, 2, 4, {0, 1})},
        {"RLE8 BMP that ends after its first row", RleBmp(4, 2, 8, {4, 1, 0, 0, 0, 1})},
        {"RLE8 BMP whose data ends in its last row", RleBmp(4, 2, 8, {4, 1, 0, 0, 2, 2})},
        {"RLE8 BMP with a row cut short", RleBmp(4, 2, 8, {2, 1, 0, 0, 4, 2, 0, 1})},
        {"RLE8 BMP whose second row follows the first without an end of line",
         RleBmp(4, 2, 8, {4, 1, 4, 2, 0, 1})},
        {"RLE8 BMP that skips pixels with a delta", RleBmp(4, 2, 8, {1, 1, 0, 2, 3, 0, 0, 0, 4, 2, 0, 1})},
        {"RLE8 BMP that writes past its last row", RleBmp(4, 2, 8, {4, 1, 0, 0, 4, 2, 0, 0, 4, 3, 0, 1})},
        {"RLE4 BMP whose stored pixels run past its end", RleBmp(5, 1, 4, {0, 5, 0x34})},
        {"DDS cut in its pixels", Cut(dds, 1)},
        {"DDS of DXT1", With(dds, [](Bytes& b) { Put32(b, 80, 0x4), Put32(b, 84, 0x31545844); })},
        {"DDS of 16 bits", With(dds, [](Bytes& b) { Put32(b, 88, 16); })},
        {"DDS cube map", With(dds, [](Bytes& b) { Put32(b, 112, 0x200); })},
        {"DDS 16385 wide", With(dds, [](Bytes& b) { Put32(b, 16, 16385); })},
    };
    // Checked against the program's art formats, the widest set, so a refusal cannot come only
    // from a format a layout leaves out.
    for (const auto& c : cases) EXPECT_FALSE(CheckPictureHeader(c.file, kProgramArtFormats)) << c.name;
}

// A run-length coded BMP whose codes write every pixel decodes to them: runs, stored pixels (padded to whole
// 16-bit words), an empty delta, rows ended by an end of line or by the end of the bitmap; a run past the row's
// end fills the row.
TEST(PictureHeader, RunLengthBmpsThatWriteEveryPixelDecodeToThem)
{
    UseFreeImage();
    // In the RLE8 codes: 3,7 is three 7s, and 1,9 one 9. 0,0 ends a line. 0,3 stores 10 11 12 plus
    // a pad byte to a whole word. 0,2,0,0 is a delta of nothing. 0,1 ends the bitmap. In RLE4, a
    // run alternates the two nibbles of its byte: 5,0x12 gives 1 2 1 2 1. Stored nibbles 0x34 0x56
    // 0x70 are padded by one 0 byte.
    struct Case {
        const char* name;
        Bytes file;
        // Palette indices, the bottom row first as the file stores them.
        std::vector<std::vector<uint8_t>> rows;
    } cases[] = {
        {"RLE8",
         RleBmp(4, 3, 8, {3, 7, 1,  9,  0,  0,                            // 7 7 7 9
                          0, 3, 10, 11, 12, 0,  1, 13, 0, 2, 0, 0, 0, 0,  // 10 11 12 13
                          0, 4, 20, 21, 22, 23, 0, 1}),                   // 20 21 22 23
         {{7, 7, 7, 9}, {10, 11, 12, 13}, {20, 21, 22, 23}}},
        {"RLE4",
         RleBmp(5, 2, 4, {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1}),
         {{1, 2, 1, 2, 1}, {3, 4, 5, 6, 7}}},
        {"RLE4 of runs past the row's end, each row ended",
         RleBmp(5, 2, 4, {6, 0x12, 0, 0, 5, 0x34, 0, 0, 0, 1}),
         {{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Decoding here goes through the layout formats, which include BMP.
        const std::optional<PictureHeader> header = CheckPictureHeader(c.file, kLayoutPictureFormats);
        ASSERT_TRUE(header);
        const uint32_t width = header->width, height = header->height;
        ASSERT_EQ(height, c.rows.size());
        std::vector<uint8_t> pixels(size_t(width) * height * 4, 0x11);
        const PixelTarget target{pixels.data(), size_t(width) * 4, false, height};
        PictureDetails details;
        ASSERT_EQ(DecodePicture(c.file, *header, target, details), PictureDecode::kDecoded);
        for (uint32_t y = 0; y < height; ++y) {
            ASSERT_EQ(c.rows[y].size(), width);
            for (uint32_t x = 0; x < width; ++x) {
                // The expected colour comes from the same palette RleBmp wrote, with alpha 255.
                const std::array<uint8_t, 4> expected = RleBmpColour(c.rows[y][x]);
                // The file stores the bottom row first, so file row y is checked against target
                // row height - 1 - y.
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), target.Row(height - 1 - y) + x * 4))
                    << "pixel " << x << " of row " << y << " from the bottom";
            }
        }
    }
}
