#include "png_writer.h"

#include <zlib.h>

#include <algorithm>

namespace files {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxSide = 1u << 24;  // keeps a row's size and the pixel count well inside size_t
constexpr uint8_t kFilterNone = 0, kFilterSub = 1, kFilterUp = 2;

void PutBig32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// Appends a chunk: length, type, data and the CRC-32 of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size)
{
    PutBig32(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    PutBig32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

bool AllZero(const uint8_t* data, size_t size)
{
    uint8_t any = 0;
    for (size_t i = 0; i < size; ++i) any |= data[i];
    return any == 0;
}

// Adds bytes to an Adler-32 sum. Runs of zeros, which fill the flat parts of layout artwork, are added a
// block at a time: they leave the first sum as it is and add it once a byte to the second.
uint32_t AddToAdler(uint32_t adler, const uint8_t* data, size_t size)
{
    constexpr size_t kBlock = 256;
    constexpr uint32_t kBase = 65521;
    size_t pending = 0;  // the bytes from here on are not summed yet
    for (size_t i = 0; i + kBlock <= size; i += kBlock) {
        if (!AllZero(data + i, kBlock)) continue;
        adler = uint32_t(adler32(adler, data + pending, uInt(i - pending)));
        const uint32_t a = adler & 0xFFFF, b = (adler >> 16) + uint32_t(kBlock) * a % kBase;
        adler = (b % kBase) << 16 | a;
        pending = i + kBlock;
    }
    return uint32_t(adler32(adler, data + pending, uInt(size - pending)));
}

// The zlib stream of the filtered rows, deflated row by row into one growing buffer so that the raw picture
// is never held whole. The deflate data is raw and the Adler-32 sum our own (see AddToAdler): zlib's sum
// takes a large share of the time on a 4096 x 4096 picture.
class RowDeflater {
public:
    RowDeflater()
    {
        // The fastest level: the Sub filter turns the flat areas of layout artwork into zeros, which that
        // level packs well.
        ok_ = deflateInit2(&stream_, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        out_ = {0x78, 0x01};  // deflate with a 32 KiB window, fastest level
        used_ = out_.size();
    }
    ~RowDeflater() { deflateEnd(&stream_); }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    bool Add(const uint8_t* data, size_t size, bool last)
    {
        if (!ok_) return false;
        adler_ = AddToAdler(adler_, data, size);
        stream_.next_in = const_cast<uint8_t*>(data);
        stream_.avail_in = uInt(size);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            if (out_.size() - used_ < 65536) out_.resize(out_.size() * 2 + 65536);
            stream_.next_out = out_.data() + used_;
            stream_.avail_out = uInt(out_.size() - used_);
            const int result = deflate(&stream_, flush);
            used_ = out_.size() - stream_.avail_out;
            if (result == Z_STREAM_END) {
                out_.resize(used_);
                PutBig32(out_, adler_);
                used_ = out_.size();
                return true;
            }
            if (result != Z_OK && result != Z_BUF_ERROR) return ok_ = false;
            if (stream_.avail_in == 0 && stream_.avail_out > 0 && !last) return true;
        }
    }
    const uint8_t* Data() const { return out_.data(); }
    size_t Size() const { return used_; }

private:
    z_stream stream_{};
    bool ok_ = false;
    uint32_t adler_ = 1;
    std::vector<uint8_t> out_;
    size_t used_ = 0;
};

bool SidesFit(uint32_t width, uint32_t height)
{
    return width != 0 && height != 0 && width <= kMaxSide && height <= kMaxSide;
}

// The signature and the IHDR chunk: 8-bit RGBA (colour type 6) or 1-bit palette (3); deflate, adaptive
// filters, no interlace.
std::vector<uint8_t> FileStart(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType)
{
    std::vector<uint8_t> file(kSignature, kSignature + sizeof kSignature);
    std::vector<uint8_t> header;
    PutBig32(header, width);
    PutBig32(header, height);
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    return file;
}

// The deflated rows in IDAT chunks, then IEND.
void FileEnd(std::vector<uint8_t>& file, const RowDeflater& deflater)
{
    // A chunk holds less than 2 GiB; large pictures take several.
    constexpr size_t kChunkBytes = size_t(1) << 30;
    for (size_t start = 0; start < deflater.Size(); start += kChunkBytes)
        PutChunk(file, "IDAT", deflater.Data() + start, std::min(kChunkBytes, deflater.Size() - start));
    PutChunk(file, "IEND", nullptr, 0);
}

}  // namespace

std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const BgraRowSource& row)
{
    if (!SidesFit(width, height)) return {};
    const size_t rowBytes = size_t(width) * 4;
    // Each row: its filter byte, then its RGBA bytes in the form a reader undoes quickest for it. A row of clear
    // black pixels goes unfiltered (all zero bytes, nothing to undo); one that repeats the row above goes as its
    // difference to it (Up: all zero, undone without a chain from pixel to pixel); any other as its difference
    // to the pixel on the left (Sub), which turns the flat areas of layout artwork into zeros.
    std::vector<uint8_t> rgba(rowBytes), previous(rowBytes);
    std::vector<uint8_t> filtered(rowBytes + 1);
    RowDeflater deflater;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* bgra = row(y);
        if (bgra == nullptr) return {};
        for (size_t i = 0; i < rowBytes; i += 4) {
            rgba[i] = bgra[i + 2];
            rgba[i + 1] = bgra[i + 1];
            rgba[i + 2] = bgra[i];
            rgba[i + 3] = bgra[i + 3];
        }
        const bool clear = AllZero(rgba.data(), rowBytes), repeated = y > 0 && rgba == previous;
        filtered[0] = clear ? kFilterNone : repeated ? kFilterUp : kFilterSub;
        if (clear || repeated) {
            std::fill(filtered.begin() + 1, filtered.end(), 0);
        } else {
            std::copy(rgba.begin(), rgba.begin() + 4, filtered.begin() + 1);
            for (size_t i = 4; i < rowBytes; ++i) filtered[1 + i] = uint8_t(rgba[i] - rgba[i - 4]);
        }
        previous.swap(rgba);
        if (!deflater.Add(filtered.data(), filtered.size(), y + 1 == height)) return {};
    }
    std::vector<uint8_t> file = FileStart(width, height, 8, 6);
    FileEnd(file, deflater);
    return file;
}

std::vector<uint8_t> EncodeOneColourPng(uint32_t width, uint32_t height, const uint8_t bgra[4])
{
    if (!SidesFit(width, height)) return {};
    // Each row: filter byte 0 (none), then the 1-bit indices, all 0.
    const std::vector<uint8_t> row(1 + (size_t(width) + 7) / 8, 0);
    RowDeflater deflater;
    for (uint32_t y = 0; y < height; ++y)
        if (!deflater.Add(row.data(), row.size(), y + 1 == height)) return {};
    std::vector<uint8_t> file = FileStart(width, height, 1, 3);
    const uint8_t rgb[3] = {bgra[2], bgra[1], bgra[0]};
    PutChunk(file, "PLTE", rgb, sizeof rgb);
    if (bgra[3] != 0xFF) PutChunk(file, "tRNS", &bgra[3], 1);
    FileEnd(file, deflater);
    return file;
}

}  // namespace files
