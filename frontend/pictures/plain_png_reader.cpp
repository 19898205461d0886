#include "frontend/pictures/plain_png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

struct MemoryReader {
    std::span<const uint8_t> file;
    size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (count > reader->file.size() - reader->at) png_error(png, "past the end of the file");
    std::memcpy(out, reader->file.data() + reader->at, count);
    reader->at += count;
}

[[noreturn]] void StopOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// A byte of `depth`-bit indices that are all `index`.
uint8_t RepeatedIndex(uint32_t index, uint32_t depth)
{
    uint8_t byte = 0;
    for (uint32_t shift = 0; shift < 8; shift += depth) byte = uint8_t(byte | index << shift);
    return byte;
}

// Every index of a packed row of `width` `depth`-bit indices equals the one that `pattern` repeats.
bool RowRepeats(const uint8_t* row, uint32_t width, uint32_t depth, uint8_t pattern)
{
    const size_t bits = size_t(width) * depth, wholeBytes = bits / 8;
    for (size_t i = 0; i < wholeBytes; ++i)
        if (row[i] != pattern) return false;
    const uint32_t restBits = uint32_t(bits % 8);  // the first pixels are the byte's high bits
    return restBits == 0 || ((row[wholeBytes] ^ pattern) & ~(0xFFu >> restBits)) == 0;
}

// Reads the indices row by row while they are all the same, then the rest of the file as a decoder would; true
// with `colour` set when the whole picture is that one palette entry. Under libpng's error jump: nothing here
// owns anything that a jump would skip.
bool ScanIndices(png_structp png, png_infop info, MemoryReader& reader, std::vector<uint8_t>& row,
                 const PictureHeader& header, std::array<uint8_t, 4>& colour)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, ReadFromMemory);
    png_read_info(png, info);
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_image_width(png, info) != header.width || png_get_image_height(png, info) != header.height ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_rowbytes(png, info) > row.size() ||
        png_get_PLTE(png, info, &palette, &entries) == 0)
        return false;
    const uint32_t depth = png_get_bit_depth(png, info);
    png_read_row(png, row.data(), nullptr);
    const uint32_t index = row[0] >> (8 - depth);
    const uint8_t pattern = RepeatedIndex(index, depth);
    if (index >= uint32_t(entries) || !RowRepeats(row.data(), header.width, depth, pattern)) return false;
    for (uint32_t y = 1; y < header.height; ++y) {
        png_read_row(png, row.data(), nullptr);
        if (!RowRepeats(row.data(), header.width, depth, pattern)) return false;
    }
    png_read_end(png, nullptr);  // the rest of the data and its checksums
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    const png_color& rgb = palette[index];
    colour = {rgb.blue, rgb.green, rgb.red, index < uint32_t(alphaCount) ? alphas[index] : uint8_t(0xFF)};
    return true;
}

}  // namespace

bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    if (!header.plainPng) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return false;
    if (image.width != header.width || image.height != header.height) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA;  // FreeImage's byte order
    // A negative stride fills the rows upwards from the buffer's start.
    const png_int_32 stride = target.bottomUp ? -png_int_32(target.pitch) : png_int_32(target.pitch);
    return png_image_finish_read(&image, nullptr, target.bits, stride, nullptr) != 0;
}

std::optional<std::array<uint8_t, 4>> PlainPaletteOneColour(std::span<const uint8_t> file,
                                                            const PictureHeader& header)
{
    if (!header.plainPng || !header.palette) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
    if (png == nullptr) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{file};
    std::vector<uint8_t> row(header.width);  // a row of indices takes at most a byte a pixel
    std::array<uint8_t, 4> colour{};
    const bool one = info != nullptr && ScanIndices(png, info, reader, row, header, colour);
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return one ? std::optional(colour) : std::nullopt;
}
