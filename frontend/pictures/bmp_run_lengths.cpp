#include "frontend/pictures/bmp_run_lengths.h"

#include <algorithm>

namespace {

// The second byte of a code whose first is 0; above them, the count of pixels stored as they are.
enum : uint32_t { kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2 };

}  // namespace

bool RunLengthsWriteEveryPixel(std::span<const uint8_t> codes, uint32_t width, uint32_t height, uint32_t bits)
{
    uint64_t x = 0, y = 0;  // the next pixel to write, y counted from the bottom row
    const auto whole = [&] { return y == height || (y + 1 == height && x == width); };
    size_t at = 0;
    while (codes.size() - at >= 2) {
        const uint32_t count = codes[at], code = codes[at + 1];
        at += 2;
        if (count > 0 || code > kDelta) {
            // `count` pixels of one colour (or two alternating), or `code` pixels stored as they are, padded to a
            // 16-bit word.
            if (y >= height) return false;
            const uint32_t pixels = count > 0 ? count : code;
            if (count == 0) {
                const size_t bytes = bits == 8 ? pixels : (pixels + 1) / 2;
                if (codes.size() - at < bytes) break;
                at = std::min(codes.size(), at + bytes + bytes % 2);
            }
            x = std::min<uint64_t>(width, x + pixels);
        } else if (code == kEndOfLine) {
            if (x < width) return false;
            ++y;
            x = 0;
        } else if (code == kEndOfBitmap) {
            return whole();
        } else {
            // A delta: right and up by the next two bytes.
            if (codes.size() - at < 2) break;
            if (codes[at] != 0 || codes[at + 1] != 0) return false;
            at += 2;
        }
    }
    return whole();
}
