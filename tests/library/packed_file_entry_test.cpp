// The packed-file record, as the state files and the front end's layout package use it: a sequence
// of records read back in order, and records that do not hold together refused without moving on.
#include <gtest/gtest.h>

#include <zlib.h>

#include "packed_file_entry.h"

namespace {
using Bytes = std::vector<uint8_t>;

uint32_t U32(const Bytes& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

void Put32(Bytes& b, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(value >> (8 * i));
}

uint32_t Crc(const uint8_t* data, size_t size)
{
    return uint32_t(crc32(crc32(0, Z_NULL, 0), data, uInt(size)));
}

Bytes Record(const Bytes& file)
{
    Bytes out;
    EXPECT_TRUE(files::AppendPackedEntry(out, file.data(), file.size()));
    return out;
}
}  // namespace

TEST(PackedFileEntry, HeaderHoldsSizesAndCrcs)
{
    Bytes record = Record({'a', 'b', 'c'});
    ASSERT_GT(record.size(), files::packed_header_size);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(U32(record, 1), 3u);
    EXPECT_EQ(U32(record, 5), 0x352441C2u);  // CRC-32 of "abc"
    EXPECT_EQ(U32(record, 9), record.size() - files::packed_header_size);
    EXPECT_EQ(U32(record, 13), Crc(record.data() + 21, record.size() - 21));
    EXPECT_EQ(U32(record, 17), 0u);
}

TEST(PackedFileEntry, SequenceReadsBackInOrder)
{
    Bytes first(5000), empty;
    for (size_t i = 0; i < first.size(); ++i) first[i] = uint8_t(i * 7 / 3);
    Bytes buffer;
    ASSERT_TRUE(files::AppendPackedEntry(buffer, first.data(), first.size()));
    files::AppendAbsentEntry(buffer);
    ASSERT_TRUE(files::AppendPackedEntry(buffer, empty.data(), empty.size()));

    size_t offset = 0;
    Bytes file = {1, 2, 3};
    EXPECT_EQ(files::ReadPackedEntry(buffer.data(), buffer.size(), offset, 5000, file),
              files::EntryResult::unpacked);
    EXPECT_EQ(file, first);
    EXPECT_EQ(files::ReadPackedEntry(buffer.data(), buffer.size(), offset, 5000, file),
              files::EntryResult::absent);
    EXPECT_TRUE(file.empty());
    EXPECT_EQ(files::ReadPackedEntry(buffer.data(), buffer.size(), offset, 5000, file),
              files::EntryResult::unpacked);
    EXPECT_TRUE(file.empty());
    EXPECT_EQ(offset, buffer.size());
    EXPECT_EQ(files::ReadPackedEntry(buffer.data(), buffer.size(), offset, 5000, file),
              files::EntryResult::bad);
}

// A record that does not hold together stops the reader where it is; a whole record whose file cannot be
// taken is skipped, and the reader moves past it.
TEST(PackedFileEntry, RecordsThatDoNotHoldTogetherAreRefusedAndFilesThatDoNotUnpackSkipped)
{
    const Bytes file(300, 0x5A);
    const Bytes good = Record(file);
    Bytes garbage_stream = good;  // the packed bytes replaced by non-zlib bytes with a matching CRC
    std::fill(garbage_stream.begin() + 21, garbage_stream.end(), 0xEE);
    Put32(garbage_stream, 13, Crc(garbage_stream.data() + 21, garbage_stream.size() - 21));
    Bytes longer_file = Record(Bytes(301, 0x5A));  // unpacks to more than it announces
    Put32(longer_file, 1, 300);
    Put32(longer_file, 5, U32(good, 5));
    Bytes cut_stream = good;  // the zlib stream's last bytes gone, the sizes and CRCs made to match
    cut_stream.resize(good.size() - 6);
    Put32(cut_stream, 9, uint32_t(cut_stream.size() - 21));
    Put32(cut_stream, 13, Crc(cut_stream.data() + 21, cut_stream.size() - 21));

    using R = files::EntryResult;
    struct Case {
        const char* name;
        Bytes record;
        size_t max_file_size;
        R result;
    };
    auto patched = [&](size_t at, uint32_t value) {
        Bytes b = good;
        Put32(b, at, value);
        return b;
    };
    const Case cases[] = {
        {"header cut short", Bytes(good.begin(), good.begin() + 20), 300, R::bad},
        {"packed bytes cut short", Bytes(good.begin(), good.end() - 1), 300, R::bad},
        {"packed size past the end", patched(9, uint32_t(good.size())), 300, R::bad},
        {"packed CRC wrong", patched(13, U32(good, 13) ^ 1), 300, R::bad},
        {"file CRC wrong", patched(5, U32(good, 5) ^ 1), 300, R::bad},
        {"present byte 2",
         [&] {
             Bytes b = good;
             b[0] = 2;
             return b;
         }(),
         300, R::bad},
        {"announced size one short", patched(1, 299), 300, R::skipped},
        // A whole stream that ends early gives what it holds, and the file's CRC says whether that is the file.
        {"announced size one over", patched(1, 301), 400, R::unpacked},
        {"announced size one over, CRC of what it gives wrong",
         [&] {
             Bytes b = patched(1, 301);
             Put32(b, 5, U32(good, 5) ^ 1);
             return b;
         }(),
         400, R::bad},
        {"larger than the cap", good, 299, R::skipped},
        {"not a zlib stream", garbage_stream, 300, R::skipped},
        {"stream cut short", cut_stream, 300, R::skipped},
        {"unpacks to more", longer_file, 1000, R::skipped},
    };
    for (const Case& c : cases) {
        size_t offset = 0;
        Bytes out = {9};
        EXPECT_EQ(files::ReadPackedEntry(c.record.data(), c.record.size(), offset, c.max_file_size, out),
                  c.result)
            << c.name;
        EXPECT_EQ(offset, c.result == R::bad ? 0u : c.record.size()) << c.name;
        EXPECT_EQ(out, c.result == R::unpacked ? file : Bytes{9}) << c.name;
    }
}
