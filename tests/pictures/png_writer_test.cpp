// The program's PNG writer: each row in the form a reader undoes fastest for it, and every picture read back
// whole by the picture reader and by FreeImage alike.
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <vector>

#include "core/files/png_writer.h"
#include "frontend/pictures/picture_decoder.h"
#include "tests/pictures/picture_files.h"

namespace {

constexpr uint32_t kWidth = 9;

using Row = std::array<uint8_t, kWidth * 4>;  // BGRA

Row Varied(uint8_t seed)
{
    Row row{};
    for (size_t i = 0; i < row.size(); ++i) row[i] = uint8_t(seed + i * 29);
    return row;
}

// The filter byte of each row, from the one IDAT chunk that follows the signature and IHDR.
std::vector<uint8_t> FilterBytes(const Bytes& png, uint32_t height)
{
    constexpr size_t kIdat = 33;
    const uint32_t length =
        uint32_t(png[kIdat]) << 24 | png[kIdat + 1] << 16 | png[kIdat + 2] << 8 | png[kIdat + 3];
    std::vector<uint8_t> raw(height * (1 + kWidth * 4));
    uLongf rawSize = raw.size();
    if (uncompress(raw.data(), &rawSize, png.data() + kIdat + 8, length) != Z_OK || rawSize != raw.size())
        return {};
    std::vector<uint8_t> filters;
    for (uint32_t y = 0; y < height; ++y) filters.push_back(raw[y * (1 + kWidth * 4)]);
    return filters;
}

}  // namespace

// Clear rows (every byte zero) go unfiltered, a row that repeats the one above as its difference to it (all
// zero), any other as its difference to the pixel on the left: the reader then undoes the least.
TEST(PngWriter, WritesEachRowInTheFormQuickestToReadAndReadsBackWhole)
{
    UseFreeImage();
    const std::vector<Row> rows = {Varied(1), Varied(1), Row{}, Row{}, Varied(7), Varied(9), Varied(9)};
    const uint32_t height = uint32_t(rows.size());
    const Bytes png = files::EncodePng(kWidth, height, [&](uint32_t y) { return rows[y].data(); });
    EXPECT_EQ(FilterBytes(png, height), (std::vector<uint8_t>{1, 2, 0, 0, 1, 1, 2}));

    const std::optional<PictureHeader> header = CheckPictureHeader(png, kLayoutPictureFormats);
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->plainPng);
    std::vector<uint8_t> decoded(rows.size() * kWidth * 4);
    const PixelTarget target{decoded.data(), kWidth * 4, false, height};
    PictureDetails details;
    ASSERT_EQ(DecodePicture(png, *header, target, details), PictureDecode::kDecoded);
    for (uint32_t y = 0; y < height; ++y)
        EXPECT_TRUE(std::equal(rows[y].begin(), rows[y].end(), decoded.begin() + y * kWidth * 4))
            << "row " << y;

    FIMEMORY* memory = FreeImage_OpenMemory(const_cast<uint8_t*>(png.data()), DWORD(png.size()));
    FIBITMAP* reference = FreeImage_LoadFromMemory(FIF_PNG, memory, 0);
    ASSERT_NE(reference, nullptr);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* line = FreeImage_GetScanLine(reference, int(height - 1 - y));
        EXPECT_TRUE(std::equal(rows[y].begin(), rows[y].end(), line))
            << "row " << y << " as FreeImage reads it";
    }
    FreeImage_Unload(reference);
    FreeImage_CloseMemory(memory);
}
