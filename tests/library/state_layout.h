// Where the blocks of the machine state file "STATE" start: the file's layout, which saved files
// depend on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "library_fixture.h"

namespace state_file {
constexpr size_t lamps = 0;
constexpr size_t coin_mechs = 14369;  // 106 bytes each
constexpr size_t alpha = 15217;
constexpr size_t ppi = 15257;
constexpr size_t main_block = 15277;  // 256 switches, 16,384 RAM bytes, 57 CPU words
constexpr size_t ram = main_block + 256;
constexpr size_t cpu = ram + 16384;
constexpr size_t meters = 32145;  // 13 bytes each
constexpr size_t reels = 32223;
constexpr size_t reel_fields = reels + 576;  // 47 bytes per reel
constexpr size_t duart1 = 33175;
constexpr size_t duart2 = 33561;
constexpr size_t segments = 33947;
constexpr size_t tubes = 48315;  // 37 bytes each
constexpr size_t sound = 48611;  // 17 bytes per channel, then the registers
constexpr size_t trailer = 48754;
constexpr size_t size = 48765;
// Inside the lamp and segment blocks: item 0's fade level (55 bytes per item).
constexpr size_t fade_level = 10;
}  // namespace state_file

// A little-endian value of `width` bytes at `offset`.
inline uint64_t LittleEndian(const Bytes& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint64_t(bytes.at(offset + i)) << (8 * i);
    return value;
}

inline void PutLittleEndian(Bytes& bytes, size_t offset, size_t width, uint64_t value)
{
    for (size_t i = 0; i < width; ++i) bytes.at(offset + i) = uint8_t(value >> (8 * i));
}
