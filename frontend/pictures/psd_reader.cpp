#include "frontend/pictures/psd_reader.h"

#include <algorithm>

#include "frontend/pictures/file_fields.h"

namespace {

constexpr size_t kHeaderBytes = 26;
constexpr uint32_t kMinChannels = 3, kMaxChannels = 16;
constexpr uint32_t kRgbMode = 3;
enum : uint32_t { kRaw = 0, kPackBits = 1 };
constexpr uint32_t kAlphaChannel = 3;
// Red, green, blue and alpha in a BGRA pixel.
constexpr size_t kBgraByteOf[] = {2, 1, 0, 3};

// A PackBits code gives at most 128 bytes and takes 2 at least.
uint64_t FewestPackBitsBytes(uint32_t width)
{
    return (uint64_t(width) + 127) / 128 * 2;
}

// One channel's samples, in the order the file keeps them, each written to its byte of the target's pixels.
class ChannelWriter {
public:
    ChannelWriter(const PixelTarget& target, uint32_t width, uint32_t height, uint32_t channel)
        : target_(target),
          width_(width),
          height_(height),
          byte_(kBgraByteOf[channel]),
          row_(target.Row(0) + byte_)
    {
    }
    uint64_t Left() const { return uint64_t(height_ - y_) * width_ - x_; }
    // Only while Left() is above 0.
    void Put(uint8_t sample)
    {
        row_[size_t(x_) * 4] = sample;
        if (++x_ < width_) return;
        x_ = 0;
        if (++y_ < height_) row_ = target_.Row(y_) + byte_;
    }

private:
    const PixelTarget& target_;
    uint32_t width_, height_;
    size_t byte_;
    uint32_t x_ = 0, y_ = 0;
    uint8_t* row_;
};

// Raw samples of `bytes` bytes each, big-endian: the first byte is the 8-bit sample.
void CopyRaw(const uint8_t* samples, size_t bytes, ChannelWriter& channel)
{
    for (; channel.Left() > 0; samples += bytes) channel.Put(*samples);
}

// PackBits codes from `codes` at `at` until the channel is written (the next channel's codes follow); false when
// a code gives more samples than the channel has left or the codes end first.
bool DecodePackBits(std::span<const uint8_t> codes, size_t& at, ChannelWriter& channel)
{
    constexpr uint32_t kNothing = 128;
    while (channel.Left() > 0) {
        if (at >= codes.size()) return false;
        const uint32_t code = codes[at++];
        if (code == kNothing) continue;
        // Below 128: the next code + 1 bytes as they are; above: the next byte 257 - code times.
        const bool stored = code < kNothing;
        const uint32_t count = stored ? code + 1 : 257 - code;
        const size_t bytes = stored ? count : 1;
        if (count > channel.Left() || codes.size() - at < bytes) return false;
        for (uint32_t i = 0; i < count; ++i) channel.Put(codes[stored ? at + i : at]);
        at += bytes;
    }
    return true;
}

// Photoshop keeps a colour with alpha blended against white: the blend is undone. A colour darker than any blend
// against white (below 255 - alpha) comes out black.
uint8_t Unblended(uint8_t colour, uint8_t alpha)
{
    const float opacity = alpha / 255.0f;
    const float gain = 1.0f / opacity;
    const float white = 255.0f * (1 - gain);
    return uint8_t(std::clamp(colour * gain + white, 0.0f, 255.0f));
}

void Unblend(const PixelTarget& target, uint32_t width, uint32_t height)
{
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* pixel = target.Row(y);
        for (uint32_t x = 0; x < width; ++x, pixel += 4) {
            const uint8_t alpha = pixel[3];
            if (alpha == 0 || alpha == 255) continue;
            for (int colour = 0; colour < 3; ++colour) pixel[colour] = Unblended(pixel[colour], alpha);
        }
    }
}

}  // namespace

std::optional<PsdLayout> ReadPsdLayout(std::span<const uint8_t> file)
{
    const FileFields f(file);
    if (!f.Matches(0, "8BPS") || f.Big16(4) != 1 || !f.Has(0, kHeaderBytes)) return std::nullopt;
    PsdLayout psd;
    psd.channels = f.Big16(12);
    psd.height = f.Big32(14);
    psd.width = f.Big32(18);
    psd.depth = f.Big16(22);
    if (!PictureSideAccepted(psd.width) || !PictureSideAccepted(psd.height) || psd.channels < kMinChannels ||
        psd.channels > kMaxChannels || (psd.depth != 8 && psd.depth != 16) || f.Big16(24) != kRgbMode)
        return std::nullopt;
    // Colour mode data, image resources, layers and masks: each a length and that many bytes.
    uint64_t at = kHeaderBytes;
    for (int section = 0; section < 3; ++section) {
        if (!f.Has(at, 4) || !f.Has(at + 4, f.Big32(size_t(at)))) return std::nullopt;
        at += 4 + uint64_t(f.Big32(size_t(at)));
    }
    if (!f.Has(at, 2)) return std::nullopt;
    const uint32_t compression = f.Big16(size_t(at));
    at += 2;
    const uint64_t channelRows = uint64_t(psd.channels) * psd.height;
    uint64_t bytes = 0;
    if (compression == kRaw) {
        bytes = channelRows * psd.width * (psd.depth / 8);
    } else if (compression == kPackBits && psd.depth == 8) {
        psd.packBits = true;
        if (!f.Has(at, channelRows * 2)) return std::nullopt;
        const uint64_t fewest = FewestPackBitsBytes(psd.width);
        for (uint64_t row = 0; row < channelRows; ++row) {
            const uint32_t length = f.Big16(size_t(at + row * 2));
            if (length < fewest) return std::nullopt;
            bytes += length;
        }
        at += channelRows * 2;
    } else {
        return std::nullopt;
    }
    if (!f.Has(at, bytes)) return std::nullopt;
    psd.dataAt = size_t(at);
    psd.dataBytes = size_t(bytes);
    return psd;
}

bool DecodePsd(std::span<const uint8_t> file, const PictureHeader& header, const PixelTarget& target)
{
    const std::optional<PsdLayout> psd = ReadPsdLayout(file);
    if (!psd || psd->width != header.width || psd->height != header.height) return false;
    const std::span<const uint8_t> data = file.subspan(psd->dataAt, psd->dataBytes);
    const size_t sampleBytes = psd->depth / 8, channelBytes = size_t(psd->width) * psd->height * sampleBytes;
    size_t at = 0;  // in PackBits codes
    for (uint32_t channel = 0; channel <= kAlphaChannel; ++channel) {
        ChannelWriter writer(target, psd->width, psd->height, channel);
        if (channel >= psd->channels) {
            while (writer.Left() > 0) writer.Put(255);  // no alpha: opaque
        } else if (!psd->packBits) {
            CopyRaw(data.data() + channel * channelBytes, sampleBytes, writer);
        } else if (!DecodePackBits(data, at, writer)) {
            return false;
        }
    }
    if (psd->channels > kAlphaChannel) Unblend(target, psd->width, psd->height);
    return true;
}
