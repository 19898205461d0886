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

// libpng's reader over a file in memory; its errors jump back to the setjmp of the function reading.
class PngReading {
public:
    explicit PngReading(std::span<const uint8_t> file) : reader_{file}
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopOnError, IgnoreWarning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (info_ == nullptr) return;
        png_set_read_fn(png_, &reader_, ReadFromMemory);
        // Each chunk's CRC-32 already covers the compressed bytes; the zlib stream's own Adler-32 over the
        // inflated ones would take a third of the time of a 4096 x 4096 layer.
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    ~PngReading() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    bool Ready() const { return info_ != nullptr; }
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    MemoryReader reader_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// The IHDR read: true when it states the checked header's picture, not interlaced.
bool ReadInfo(const PngReading& png, const PictureHeader& header)
{
    png_read_info(png.Png(), png.Info());
    return png_get_image_width(png.Png(), png.Info()) == header.width &&
           png_get_image_height(png.Png(), png.Info()) == header.height &&
           png_get_interlace_type(png.Png(), png.Info()) == PNG_INTERLACE_NONE;
}

// Every form of at most 8 bits a channel as 8-bit BGRA: palettes and greys expanded, a tRNS chunk made alpha,
// opaque where the file has no alpha.
void ToBgra(const PngReading& png)
{
    png_structp p = png.Png();
    const int colourType = png_get_color_type(p, png.Info());
    png_set_expand(p);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(p);
    if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(p, png.Info(), PNG_INFO_tRNS) == 0)
        png_set_filler(p, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(p);
    png_read_update_info(p, png.Info());
}

// The rows into their destinations, then the rest of the file and its checksums. Under libpng's error jump:
// nothing here owns anything that a jump would skip.
bool ReadRows(const PngReading& png, const PictureHeader& header, const RowDestination& rowAt)
{
    if (setjmp(png_jmpbuf(png.Png()))) return false;
    if (!ReadInfo(png, header) || png_get_bit_depth(png.Png(), png.Info()) > 8) return false;
    ToBgra(png);
    if (png_get_rowbytes(png.Png(), png.Info()) != size_t(header.width) * 4) return false;
    for (uint32_t y = 0; y < header.height; ++y) {
        uint8_t* row = rowAt(y);
        if (row == nullptr) return false;
        png_read_row(png.Png(), row, nullptr);
    }
    png_read_end(png.Png(), nullptr);
    return true;
}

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
// with `colour` set when the whole picture is that one palette entry. Under libpng's error jump, as ReadRows.
bool ScanIndices(const PngReading& png, std::vector<uint8_t>& row, const PictureHeader& header,
                 std::array<uint8_t, 4>& colour)
{
    png_structp p = png.Png();
    png_infop info = png.Info();
    if (setjmp(png_jmpbuf(p))) return false;
    png_colorp palette = nullptr;
    int entries = 0;
    if (!ReadInfo(png, header) || png_get_color_type(p, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_rowbytes(p, info) > row.size() || png_get_PLTE(p, info, &palette, &entries) == 0)
        return false;
    const uint32_t depth = png_get_bit_depth(p, info);
    png_read_row(p, row.data(), nullptr);
    const uint32_t index = row[0] >> (8 - depth);
    const uint8_t pattern = RepeatedIndex(index, depth);
    if (index >= uint32_t(entries) || !RowRepeats(row.data(), header.width, depth, pattern)) return false;
    for (uint32_t y = 1; y < header.height; ++y) {
        png_read_row(p, row.data(), nullptr);
        if (!RowRepeats(row.data(), header.width, depth, pattern)) return false;
    }
    png_read_end(p, nullptr);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(p, info, &alphas, &alphaCount, nullptr);
    const png_color& rgb = palette[index];
    colour = {rgb.blue, rgb.green, rgb.red, index < uint32_t(alphaCount) ? alphas[index] : uint8_t(0xFF)};
    return true;
}

}  // namespace

bool DecodePlainPngRows(std::span<const uint8_t> file, const PictureHeader& header,
                        const RowDestination& rowAt)
{
    if (!header.plainPng) return false;
    const PngReading png(file);
    return png.Ready() && ReadRows(png, header, rowAt);
}

bool DecodePlainPng(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    return DecodePlainPngRows(file, header, [&](uint32_t y) { return target.Row(y); });
}

std::optional<std::array<uint8_t, 4>> PlainPaletteOneColour(std::span<const uint8_t> file,
                                                            const PictureHeader& header)
{
    if (!header.plainPng || !header.palette) return std::nullopt;
    const PngReading png(file);
    std::vector<uint8_t> row(header.width);  // a row of indices takes at most a byte a pixel
    std::array<uint8_t, 4> colour{};
    if (!png.Ready() || !ScanIndices(png, row, header, colour)) return std::nullopt;
    return colour;
}
