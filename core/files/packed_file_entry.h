// The packed-file record that the machine's "STATECMP" holds and that a layout package holds one of
// per file: a 21-byte little-endian header, then the file's bytes packed with zlib.
//
//   offset 0   u8   present: 1 = a file was packed, 0 = the file was absent (no data follows)
//   offset 1   u32  size of the file
//   offset 5   u32  CRC-32 of the file's bytes
//   offset 9   u32  size of the packed bytes
//   offset 13  u32  CRC-32 of the packed bytes
//   offset 17  u32  reserved, written as 0
//   offset 21       the packed bytes (zlib `compress`)
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace files {

constexpr size_t packed_header_size = 21;

// Appends the record of a present file; false, with `out` unchanged, when the bytes cannot be packed.
[[nodiscard]] bool AppendPackedEntry(std::vector<uint8_t>& out, const uint8_t* data, size_t size);
// Appends the record of an absent file: present 0 and 20 zero bytes.
void AppendAbsentEntry(std::vector<uint8_t>& out);

enum class EntryResult {
    unpacked,  // a present file: `file` holds its bytes
    absent,    // an absent file: `file` is empty
    skipped,   // a whole record whose file is not taken: `file` is unchanged
    bad,       // a record that does not hold together; `offset` and `file` are unchanged
};

// Reads the record at `offset` of `data` and moves `offset` past it, unless it is bad.
// A record is bad when it does not fit in the bytes present, has a present byte other than 0 or 1,
// or fails a CRC: what follows it cannot be trusted. Its file is skipped when it announces more than
// max_file_size bytes or its packed bytes do not unpack (a damaged or cut stream, or more bytes than
// announced); the records after it still line up. A stream that ends before the announced size is
// unpacked, and the file's CRC over what it gave decides. Memory grows with the bytes actually
// unpacked, whatever the header announces.
[[nodiscard]] EntryResult ReadPackedEntry(const uint8_t* data, size_t size, size_t& offset,
                                          size_t max_file_size, std::vector<uint8_t>& file);

}  // namespace files
