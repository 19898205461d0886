#include "frontend/pictures/picture_header.h"

#include "frontend/pictures/bmp_run_lengths.h"
#include "frontend/pictures/file_fields.h"
#include "frontend/pictures/psd_reader.h"

namespace {

// Bytes of one row of `width` pixels at `bits` bits per pixel, rounded up to whole bytes.
uint64_t RowBytes(uint64_t width, uint64_t bits)
{
    return (width * bits + 7) / 8;
}

// ---- PNG ----------------------------------------------------------------------------------------------------

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint32_t kMaxPngChunk = 0x7FFFFFFF;
// Deflate cannot expand its input more than about 1032 times: pixel data needing more than that cannot be there.
constexpr uint64_t kMaxDeflateRatio = 1032;

bool PngDepthAccepted(uint32_t colourType, uint32_t depth)
{
    switch (colourType) {
        case 0:  // grey
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:  // palette
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

uint32_t PngChannels(uint32_t colourType)
{
    constexpr uint32_t kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    return colourType < std::size(kChannels) ? kChannels[colourType] : 0;
}

bool IsChunkType(const FileFields& f, size_t at)
{
    for (size_t i = 0; i < 4; ++i) {
        const uint32_t c = f.Byte(at + i);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

// The signature, then IHDR, then chunks that each lie inside the file up to IEND, with enough IDAT data for
// the stated pixels.
std::optional<PictureHeader> CheckPng(const FileFields& f)
{
    if (!f.Matches(0, kPngSignature) || f.Big32(8) != 13 || !f.Matches(12, "IHDR") || !f.Has(8, 25))
        return std::nullopt;
    PictureHeader header;
    header.format = PictureFormat::Png;
    header.width = f.Big32(16);
    header.height = f.Big32(20);
    const uint32_t depth = f.Byte(24), colourType = f.Byte(25);
    const uint32_t compression = f.Byte(26), filter = f.Byte(27), interlace = f.Byte(28);
    if (!PictureSideAccepted(header.width) || !PictureSideAccepted(header.height) ||
        !PngDepthAccepted(colourType, depth) || compression != 0 || filter != 0 || interlace > 1)
        return std::nullopt;
    header.rgba8 = colourType == 6 && depth == 8;

    bool plain = interlace == 0, ended = false;
    uint64_t idatBytes = 0;
    size_t at = 33;
    while (!ended) {
        if (!f.Has(at, 12)) return std::nullopt;
        const uint32_t length = f.Big32(at);
        if (length > kMaxPngChunk || !f.Has(at + 12, length) || !IsChunkType(f, at + 4)) return std::nullopt;
        if (f.Matches(at + 4, "IDAT")) {
            idatBytes += length;
        } else if (f.Matches(at + 4, "IEND")) {
            ended = true;
        } else if (f.Matches(at + 4, "tRNS")) {
            // FreeImage leaves greys of fewer than 8 bits opaque: their clear grey stays its own to read.
            plain = plain && !(colourType == 0 && depth < 8);
        } else if (!f.Matches(at + 4, "PLTE")) {
            plain = false;
        }
        at += 12 + size_t(length);
    }
    // Each row starts with its filter byte; an interlaced picture needs a little more, never less.
    const uint64_t rawBytes =
        uint64_t(header.height) * (1 + RowBytes(header.width, uint64_t(depth) * PngChannels(colourType)));
    if (idatBytes == 0 || idatBytes * kMaxDeflateRatio < rawBytes) return std::nullopt;
    header.plainPng = plain && depth <= 8;
    header.palette = colourType == 3;
    return header;
}

// ---- BMP ----------------------------------------------------------------------------------------------------

constexpr uint32_t kBmpFileHeader = 14;

// The Windows headers (40, 52, 56, 108, 124 bytes) and the old OS/2 one (12 bytes).
bool BmpHeaderSizeAccepted(uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

std::optional<PictureHeader> CheckBmp(const FileFields& f)
{
    if (!f.Matches(0, "BM") || !f.Has(0, kBmpFileHeader + 4)) return std::nullopt;
    const uint32_t pixelsAt = f.Little32(10), headerSize = f.Little32(14);
    if (!BmpHeaderSizeAccepted(headerSize) || !f.Has(kBmpFileHeader, headerSize)) return std::nullopt;
    const bool core = headerSize == 12;
    const size_t h = kBmpFileHeader;
    int64_t width = 0, height = 0;
    uint32_t planes = 0, bits = 0, compression = 0, coloursUsed = 0;
    if (core) {
        width = f.Little16(h + 4);
        height = f.Little16(h + 6);
        planes = f.Little16(h + 8);
        bits = f.Little16(h + 10);
    } else {
        width = int32_t(f.Little32(h + 4));
        height = int32_t(f.Little32(h + 8));
        planes = f.Little16(h + 12);
        bits = f.Little16(h + 14);
        compression = f.Little32(h + 16);
        coloursUsed = f.Little32(h + 32);
    }
    // A negative height stores the rows top-down; compressed rows cannot be.
    const bool topDown = height < 0;
    const uint64_t rows = uint64_t(topDown ? -height : height);
    if (!PictureSideAccepted(uint64_t(width < 0 ? 0 : width)) || !PictureSideAccepted(rows) || planes != 1)
        return std::nullopt;
    const bool bitsAccepted = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    enum { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };
    const bool compressionAccepted = compression == kRgb || (compression == kRle8 && bits == 8 && !topDown) ||
                                     (compression == kRle4 && bits == 4 && !topDown) ||
                                     (compression == kBitFields && (bits == 16 || bits == 32));
    if (!bitsAccepted || !compressionAccepted) return std::nullopt;

    // The colour masks follow a 40-byte header; the palette follows the header (and masks).
    uint64_t tableAt = kBmpFileHeader + headerSize + (compression == kBitFields && headerSize == 40 ? 12 : 0);
    if (bits <= 8) {
        const uint64_t maxColours = uint64_t(1) << bits;
        if (coloursUsed > maxColours) return std::nullopt;
        tableAt += (coloursUsed == 0 ? maxColours : coloursUsed) * (core ? 3 : 4);
    }
    if (tableAt > pixelsAt || pixelsAt >= f.Size()) return std::nullopt;
    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    if (compression == kRle8 || compression == kRle4) {
        if (!RunLengthsWriteEveryPixel(f.All().subspan(pixelsAt), uint32_t(width), uint32_t(rows), bits))
            return std::nullopt;
    } else if (!f.Has(pixelsAt, stride * rows)) {
        return std::nullopt;
    }

    PictureHeader header;
    header.format = PictureFormat::Bmp;
    header.width = uint32_t(width);
    header.height = uint32_t(rows);
    return header;
}

// ---- PSD ----------------------------------------------------------------------------------------------------

// The forms the PSD decoder reads, their layout checked whole against the file.
std::optional<PictureHeader> CheckPsd(const FileFields& f)
{
    const std::optional<PsdLayout> psd = ReadPsdLayout(f.All());
    if (!psd) return std::nullopt;
    PictureHeader header;
    header.format = PictureFormat::Psd;
    header.width = psd->width;
    header.height = psd->height;
    return header;
}

// ---- DDS ----------------------------------------------------------------------------------------------------

constexpr size_t kDdsHeader = 128;  // "DDS " and the 124-byte surface description

// Uncompressed 32-bit BGRA (or BGRX) surfaces, as the program's own menu art is written.
std::optional<PictureHeader> CheckDds(const FileFields& f)
{
    constexpr uint32_t kRequiredFlags = 0x1 | 0x2 | 0x4 | 0x1000;  // caps, height, width, pixel format
    constexpr uint32_t kAlphaPixels = 0x1, kRgb = 0x40, kCubeOrVolume = 0x200 | 0x200000;
    if (!f.Matches(0, "DDS ") || f.Little32(4) != 124 || !f.Has(0, kDdsHeader)) return std::nullopt;
    const uint32_t flags = f.Little32(8), pixelFlags = f.Little32(80);
    const bool alpha = (pixelFlags & kAlphaPixels) != 0;
    if ((flags & kRequiredFlags) != kRequiredFlags || f.Little32(76) != 32 ||
        (pixelFlags & ~kAlphaPixels) != kRgb || f.Little32(88) != 32 || f.Little32(92) != 0x00FF0000 ||
        f.Little32(96) != 0x0000FF00 || f.Little32(100) != 0x000000FF ||
        f.Little32(104) != (alpha ? 0xFF000000 : 0) || (f.Little32(112) & kCubeOrVolume) != 0)
        return std::nullopt;
    PictureHeader header;
    header.format = PictureFormat::Dds;
    header.height = f.Little32(12);
    header.width = f.Little32(16);
    if (!PictureSideAccepted(header.width) || !PictureSideAccepted(header.height) ||
        !f.Has(kDdsHeader, uint64_t(header.width) * header.height * 4))
        return std::nullopt;
    header.rgba8 = alpha;
    return header;
}

struct Checker {
    PictureFormat format;
    std::optional<PictureHeader> (*check)(const FileFields&);
};
constexpr Checker kCheckers[] = {
    {PictureFormat::Png, CheckPng},
    {PictureFormat::Bmp, CheckBmp},
    {PictureFormat::Psd, CheckPsd},
    {PictureFormat::Dds, CheckDds},
};

}  // namespace

std::optional<PictureHeader> CheckPictureHeader(std::span<const uint8_t> file, PictureFormats accepted)
{
    const FileFields fields(file);
    for (const Checker& checker : kCheckers)
        if ((accepted & FormatBit(checker.format)) != 0)
            if (std::optional<PictureHeader> header = checker.check(fields)) return header;
    return std::nullopt;
}
