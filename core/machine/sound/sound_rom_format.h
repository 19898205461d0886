// The layout of a sound ROM, shared by the chip's decoder and the sound ROM builder.
//
// A ROM is a row of 128 KB banks. A bank starts with the number of its last sample, the four signature
// bytes and a table of big-endian 16-bit sample starts counted in 2-byte units from the bank's base.
// A sample's first byte is skipped; then control bytes follow, each but a silence byte followed by a
// block of 4-bit ADPCM codes, two to a byte, high nibble first:
//   00nnnnnn  20 * n samples of silence; n = 0 ends the sample once a data block was read
//   01dddddd  rate 160,000 / ((d AND 31) + 1) Hz, a block of 256 codes
//   10dddddd  the same rate, a block of (next byte + 1) codes
//   11xxxxxx  decoding returns (x AND 7) + 1 times to the byte after it; its block keeps the current length
#pragma once

#include <cstdint>

namespace sound_rom {

inline constexpr uint32_t bank_size = 0x20000;
inline constexpr uint8_t signature[4] = {0x5A, 0xA5, 0x69, 0x55};
inline constexpr uint32_t signature_offset = 1;
inline constexpr uint32_t start_table_offset = 5;
inline constexpr uint32_t last_sample_end = 0x1FFFF;  // from the bank's base

inline constexpr uint8_t control_kind_mask = 0xC0;
inline constexpr uint8_t control_silence = 0x00;
inline constexpr uint8_t control_full_block = 0x40;
inline constexpr uint8_t control_counted_block = 0x80;
inline constexpr uint8_t control_repeat = 0xC0;

inline constexpr uint32_t silence_unit = 20;  // samples per count of a silence byte
inline constexpr uint32_t silence_count_max = 63;
inline constexpr uint32_t full_block_codes = 256;
inline constexpr uint32_t rate_divider_max = 31;
inline constexpr uint32_t rate_clock = 160000;
inline constexpr uint32_t default_rate = 8000;  // a sample with no data block

constexpr uint32_t RateOfDivider(uint32_t divider)
{
    return rate_clock / ((divider & rate_divider_max) + 1);
}

}  // namespace sound_rom
