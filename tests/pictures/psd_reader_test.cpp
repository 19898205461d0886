// Photoshop files decode to the pixels their channels hold: red, green, blue and a fourth channel of alpha, raw
// or PackBits coded, 16-bit channels by their high byte. Photoshop blends colours with alpha against white:
// they are un-blended, and a colour darker than any blend against white gives black (0), not a value out of a
// byte's range. PackBits data that does not hold its rows is not decoded.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "frontend/pictures/picture_decoder.h"
#include "tests/pictures/picture_files.h"

namespace {

using Bgra = std::array<uint8_t, 4>;

// The pixels of `file`, decoded, the top row first; empty when it is refused or not decoded.
std::vector<Bgra> Decoded(const Bytes& file)
{
    const std::optional<PictureHeader> header = CheckPictureHeader(file, kLayoutPictureFormats);
    if (!header) return {};
    std::vector<Bgra> pixels(size_t(header->width) * header->height, Bgra{0x11, 0x11, 0x11, 0x11});
    const PixelTarget target{pixels.data()->data(), size_t(header->width) * 4, false, header->height};
    PictureDetails details;
    if (DecodePicture(file, *header, target, details) != PictureDecode::kDecoded) return {};
    return pixels;
}

}  // namespace

TEST(PsdReader, ChannelsDecodeToThePixelsTheyHold)
{
    const struct Case {
        const char* name;
        Bytes file;
        std::vector<Bgra> pixels;
    } cases[] = {
        {"raw, 8 bits",
         PsdFile(2, 1, 3, 8, 0, {10, 20, 30, 40, 50, 60}),
         {{50, 30, 10, 255}, {60, 40, 20, 255}}},
        {"raw, 16 bits",
         PsdFile(2, 1, 3, 16, 0, {0x0A, 0xFF, 0x14, 0x00, 0x1E, 0x01, 0x28, 0x80, 0x32, 0x10, 0x3C, 0x00}),
         {{50, 30, 10, 255}, {60, 40, 20, 255}}},
        {"PackBits: runs, stored bytes and a code that does nothing",
         PsdFile(3, 2, 3, 8, 1,
                 {0,    2,    0,    4,  0,  3,    0,  4, 0, 2, 0, 2,  // row lengths
                  0xFE, 10,   2,    11, 12, 13,                       // red: a run of 3; 3 stored bytes
                  0x80, 0xFE, 20,   0,  21, 0xFF, 22,  // green: nothing, a run of 3; 1 stored, a run of 2
                  0xFE, 30,   0xFE, 31}),              // blue
         {{30, 20, 10, 255},
          {30, 20, 10, 255},
          {30, 20, 10, 255},
          {31, 21, 11, 255},
          {31, 22, 12, 255},
          {31, 22, 13, 255}}},
        {"PackBits 129 wide, each row in the fewest bytes it can take",
         PsdFile(129, 1, 3, 8, 1, {0, 4, 0, 4, 0, 4, 0x81, 1, 0, 1, 0x81, 2, 0, 2, 0x81, 3, 0, 3}),
         std::vector<Bgra>(129, {3, 2, 1, 255})},
        // Alpha 51 blends with 4/5 white, alpha 102 with 3/5: alpha 0 and 255 leave the colour as it is.
        {"raw with alpha",
         PsdFile(5, 1, 4, 8, 0, {200, 200, 230, 200, 100,   // red
                                 100, 90,  255, 153, 0,     // green
                                 0,   7,   204, 255, 250,   // blue
                                 0,   255, 51,  102, 51}),  // alpha
         {{0, 100, 200, 0}, {7, 90, 200, 255}, {0, 255, 130, 51}, {255, 0, 117, 102}, {230, 0, 0, 51}}},
        {"raw with alpha, 16 bits",
         PsdFile(1, 1, 4, 16, 0, {0xE6, 0x01, 0xFF, 0x00, 0xCC, 0x12, 0x33, 0xFF}),
         {{0, 255, 130, 51}}},
        {"PackBits with alpha",
         PsdFile(1, 1, 4, 8, 1, {0, 2, 0, 2, 0, 2, 0, 2, 0, 230, 0, 255, 0, 204, 0, 51}),
         {{0, 255, 130, 51}}},
        {"a fifth channel, not the picture's", PsdFile(1, 1, 5, 8, 0, {1, 2, 3, 255, 9}), {{3, 2, 1, 255}}},
        {"black with alpha 128, found from outside",
         ReadBytes(fs::path(BAD_PICTURES_DIR) / "psd-rgba-alpha-out-of-range.psd"),
         {{0, 0, 0, 128}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.file.empty());
        EXPECT_EQ(Decoded(c.file), c.pixels);
    }
}

TEST(PsdReader, PackBitsDataThatDoesNotHoldItsRowsIsNotDecoded)
{
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"a run longer than the pixels left",
         PsdFile(2, 1, 3, 8, 1, {0, 2, 0, 2, 0, 2, 0xFD, 1, 0xFF, 2, 0xFF, 3})},
        {"stored bytes past the rows the row lengths list",
         PsdFile(2, 1, 3, 8, 1, {0, 2, 0, 2, 0, 2, 1, 5, 6, 0xFF, 7, 0xFF, 8})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CheckPictureHeader(c.file, kLayoutPictureFormats)) << "its header holds together";
        EXPECT_TRUE(Decoded(c.file).empty());
    }
}
