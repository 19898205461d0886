// Pictures written by artgen read back through FreeImage with the same pixels, top row first.
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "image_files.h"
#include "image_reader.h"

namespace {

// The extension chooses what saveImage writes; format is the type FreeImage must then detect from
// the written file.
struct WrittenFormat {
    const char* extension;
    FREE_IMAGE_FORMAT format;
};

void PrintTo(const WrittenFormat& f, std::ostream* os)
{
    *os << f.extension;
}

class ImageWriter : public testing::TestWithParam<WrittenFormat> {};

TEST_P(ImageWriter, ReadsBackTheSamePixels)
{
    // 8 x 4 (DDS readers want multiples of four), every pixel different, alpha varying.
    artgen::Canvas canvas(8, 4);
    // Red rises by column (0 to 1 over 7 steps), green by row, and blue alternates in a
    // checkerboard. Alpha is (1 + x + 8y)/32, from 1/32 at the top left up to 32/32 at (7, 3).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            canvas.set(
                x, y, artgen::Colour{x / 7.0f, y / 3.0f, (x + y) % 2 ? 1.0f : 0.0f, (1 + x + 8 * y) / 32.0f});
    const std::string path =
        (std::filesystem::temp_directory_path() / ("artgen_roundtrip" + std::string(GetParam().extension)))
            .string();
    artgen::saveImage(path, canvas);

    LoadedImage image;
    ASSERT_TRUE(readImage(path, image));
    // The file is removed as soon as it is read and before the checks, so failed expectations
    // below do not leave it behind.
    std::remove(path.c_str());
    EXPECT_EQ(image.format, GetParam().format);
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    // The pixels are compared byte for byte with artgen's own conversion of the canvas, so any
    // loss in the format fails the test.
    const std::vector<uint8_t> expected = artgen::toBgraTopDown(canvas);
    EXPECT_EQ(image.bgra, expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageWriter,
                         testing::Values(WrittenFormat{".dds", FIF_DDS}, WrittenFormat{".png", FIF_PNG},
                                         WrittenFormat{".bmp", FIF_BMP}));

}  // namespace
