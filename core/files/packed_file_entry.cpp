/*
 * Writes and reads the packed-file record. AppendPackedEntry compresses a file with zlib, takes
 * CRC-32 of the file and of the packed bytes, and appends the 21-byte little-endian header and
 * then the packed bytes; AppendAbsentEntry appends a zeroed header. ReadPackedEntry checks the
 * header's bounds and the packed CRC first, then lets Unpack inflate in 64 KiB chunks capped at
 * the announced size, then checks the file CRC. AppendHeader and ParseHeader must keep the same
 * field order: present, size, crc, packed_size, packed_crc, reserved.
 */
#include "packed_file_entry.h"

#include <limits>
#include <zlib.h>

namespace files {

namespace {

// A default Header is all zeros, which AppendAbsentEntry writes as the absent record.
struct Header {
    uint8_t present = 0;
    uint32_t size = 0, crc = 0, packed_size = 0, packed_crc = 0, reserved = 0;
};

uint32_t Crc32(const uint8_t* data, size_t size)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    // crc32_z takes a size_t length, so sizes past 4 GiB are summed whole.
    return uint32_t(crc32_z(crc, data, size));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    // Little-endian: 0x12345678 goes out as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

uint32_t GetU32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void AppendHeader(std::vector<uint8_t>& out, const Header& h)
{
    out.push_back(h.present);
    for (uint32_t field : {h.size, h.crc, h.packed_size, h.packed_crc, h.reserved}) PutU32(out, field);
}

Header ParseHeader(const uint8_t* at)
{
    return Header{at[0], GetU32(at + 1), GetU32(at + 5), GetU32(at + 9), GetU32(at + 13), GetU32(at + 17)};
}

// Unpacks a zlib stream into `out`, which grows with the bytes produced. False as soon as the stream
// would give more than `expected` bytes, and when it is damaged or cut short (inflate then reports an
// error, or Z_BUF_ERROR once the input is used up). A whole stream that gives fewer bytes is unpacked:
// the file's CRC then decides whether they are the file.
bool Unpack(const uint8_t* packed, uint32_t packed_size, uint32_t expected, std::vector<uint8_t>& out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(packed);
    stream.avail_in = packed_size;
    uint8_t chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - stream.avail_out;
        // out starts empty from ReadPackedEntry and never passes expected, so the subtraction
        // cannot wrap. Example: expected 100, 60 held and 50 produced gives 50 > 40, so
        // Z_BUF_ERROR ends the loop and Unpack returns false.
        if (produced > expected - out.size())
            status = Z_BUF_ERROR;
        else
            out.insert(out.end(), chunk, chunk + produced);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

bool AppendPackedEntry(std::vector<uint8_t>& out, const uint8_t* data, size_t size)
{
    constexpr size_t limit = std::numeric_limits<uint32_t>::max();
    if (size > limit) return false;
    std::vector<uint8_t> packed(compressBound(uLong(size)));
    uLongf packed_size = packed.size();
    // On any failure nothing has been appended yet, so out is unchanged.
    if (compress(packed.data(), &packed_size, data, uLong(size)) != Z_OK || packed_size > limit) return false;
    Header h;
    h.present = 1;
    h.size = uint32_t(size);
    h.crc = Crc32(data, size);
    h.packed_size = uint32_t(packed_size);
    h.packed_crc = Crc32(packed.data(), packed_size);
    out.reserve(out.size() + packed_header_size + packed_size);
    AppendHeader(out, h);
    out.insert(out.end(), packed.begin(), packed.begin() + std::ptrdiff_t(packed_size));
    return true;
}

void AppendAbsentEntry(std::vector<uint8_t>& out)
{
    AppendHeader(out, Header{});
}

EntryResult ReadPackedEntry(const uint8_t* data, size_t size, size_t& offset, size_t max_file_size,
                            std::vector<uint8_t>& file)
{
    // Testing offset > size first keeps size - offset from wrapping.
    if (offset > size || size - offset < packed_header_size) return EntryResult::bad;
    Header h = ParseHeader(data + offset);
    if (h.present == 0) {
        file.clear();
        offset += packed_header_size;
        return EntryResult::absent;
    }
    const uint8_t* packed = data + offset + packed_header_size;
    // The size test comes before the CRC, so the CRC never reads past data.
    if (h.present != 1 || h.packed_size > size - offset - packed_header_size ||
        Crc32(packed, h.packed_size) != h.packed_crc)
        return EntryResult::bad;
    const size_t end = offset + packed_header_size + h.packed_size;

    std::vector<uint8_t> unpacked;
    // A skipped record still moves offset to its end, keeping later records aligned, and file is
    // left as it was.
    if (h.size > max_file_size || !Unpack(packed, h.packed_size, h.size, unpacked)) {
        offset = end;
        return EntryResult::skipped;
    }
    // A file CRC mismatch is bad: offset and file stay as they were.
    if (Crc32(unpacked.data(), unpacked.size()) != h.crc) return EntryResult::bad;
    file = std::move(unpacked);
    offset = end;
    return EntryResult::unpacked;
}

}  // namespace files
