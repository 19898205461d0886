#include "png_writer.h"

#include <zlib.h>

#include <algorithm>

namespace files {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxSide = 1u << 24;  // keeps a row's size and the pixel count well inside size_t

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

// Deflates the filtered rows straight into one growing buffer, so that the raw picture is never held whole.
class RowDeflater {
public:
    RowDeflater()
    {
        // The fastest level: a 4096 x 4096 picture compresses in a fraction of a second; the Sub filter
        // turns the large flat areas of layout artwork into zeros, which that level packs well.
        ok_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK;
    }
    ~RowDeflater() { deflateEnd(&stream_); }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    bool Add(const uint8_t* data, size_t size, bool last)
    {
        if (!ok_) return false;
        stream_.next_in = const_cast<uint8_t*>(data);
        stream_.avail_in = uInt(size);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            if (out_.size() - used_ < 65536) out_.resize(out_.size() * 2 + 65536);
            stream_.next_out = out_.data() + used_;
            stream_.avail_out = uInt(out_.size() - used_);
            const int result = deflate(&stream_, flush);
            used_ = out_.size() - stream_.avail_out;
            if (result == Z_STREAM_END) return true;
            if (result != Z_OK && result != Z_BUF_ERROR) return ok_ = false;
            if (stream_.avail_in == 0 && stream_.avail_out > 0 && !last) return true;
        }
    }
    const uint8_t* Data() const { return out_.data(); }
    size_t Size() const { return used_; }

private:
    z_stream stream_{};
    bool ok_ = false;
    std::vector<uint8_t> out_;
    size_t used_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodePng(uint32_t width, uint32_t height, const BgraRowSource& row)
{
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return {};
    const size_t rowBytes = size_t(width) * 4;
    // Each row: the Sub filter byte, then RGBA bytes stored as the difference to the pixel on the left.
    std::vector<uint8_t> filtered(rowBytes + 1);
    filtered[0] = 1;
    RowDeflater deflater;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* bgra = row(y);
        if (bgra == nullptr) return {};
        uint8_t* out = filtered.data() + 1;
        uint8_t left[4] = {0, 0, 0, 0};
        for (uint32_t x = 0; x < width; ++x, bgra += 4, out += 4) {
            const uint8_t rgba[4] = {bgra[2], bgra[1], bgra[0], bgra[3]};
            for (int c = 0; c < 4; ++c) {
                out[c] = uint8_t(rgba[c] - left[c]);
                left[c] = rgba[c];
            }
        }
        if (!deflater.Add(filtered.data(), filtered.size(), y + 1 == height)) return {};
    }

    std::vector<uint8_t> file(kSignature, kSignature + sizeof kSignature);
    std::vector<uint8_t> header;
    PutBig32(header, width);
    PutBig32(header, height);
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace
    PutChunk(file, "IHDR", header.data(), header.size());
    // A chunk holds less than 2 GiB; large pictures take several.
    constexpr size_t kChunkBytes = size_t(1) << 30;
    for (size_t start = 0; start < deflater.Size(); start += kChunkBytes)
        PutChunk(file, "IDAT", deflater.Data() + start, std::min(kChunkBytes, deflater.Size() - start));
    PutChunk(file, "IEND", nullptr, 0);
    return file;
}

}  // namespace files
