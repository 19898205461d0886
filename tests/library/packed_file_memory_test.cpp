// What reading a packed record costs in memory: it grows with the bytes a record actually unpacks to, never
// with the size its header announces. This program's operator new notes the largest block asked for while a
// test watches.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <zlib.h>

#include "packed_file_entry.h"

// The replacement below frees with free() what its operator new took with malloc().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

// The largest block allocated while `work` runs.
template <class Work>
size_t LargestAllocation(Work work)
{
    largest = 0;
    watching = true;
    work();
    watching = false;
    return largest;
}

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// The record of `file` whose header announces `announced` bytes instead.
Bytes RecordAnnouncing(const Bytes& file, uint32_t announced)
{
    Bytes record;
    EXPECT_TRUE(files::AppendPackedEntry(record, file.data(), file.size()));
    Put32(record, 1, announced);
    return record;
}

}  // namespace

void* operator new(size_t size)
{
    if (watching && size > largest) largest = size;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

constexpr size_t kMiB = size_t{1} << 20;

// A record of a few dozen bytes whose header announces 256 MiB: nothing near that is allocated.
TEST(PackedFileMemory, AnnouncedSizeIsNotAllocated)
{
    const Bytes record = RecordAnnouncing({'x'}, uint32_t(256 * kMiB));
    ASSERT_LT(record.size(), 40u);
    size_t offset = 0;
    Bytes file;
    const size_t allocated = LargestAllocation([&] {
        EXPECT_EQ(files::ReadPackedEntry(record.data(), record.size(), offset, 512 * kMiB, file),
                  files::EntryResult::skipped);
    });
    EXPECT_LT(allocated, kMiB);
    EXPECT_EQ(offset, record.size());
}

// A small record that unpacks to far more than it announces stops at the announced size.
TEST(PackedFileMemory, UnpackingStopsAtTheAnnouncedSize)
{
    const Bytes record = RecordAnnouncing(Bytes(16 * kMiB, 0), uint32_t(kMiB));
    ASSERT_LT(record.size(), 64 * 1024u);
    size_t offset = 0;
    Bytes file;
    const size_t allocated = LargestAllocation([&] {
        EXPECT_EQ(files::ReadPackedEntry(record.data(), record.size(), offset, 512 * kMiB, file),
                  files::EntryResult::skipped);
    });
    EXPECT_LE(allocated, 4 * kMiB);
}

// A whole file costs about its size.
TEST(PackedFileMemory, AWholeFileCostsAboutItsSize)
{
    Bytes content(8 * kMiB);
    for (size_t i = 0; i < content.size(); ++i) content[i] = uint8_t(i % 251);
    const Bytes record = RecordAnnouncing(content, uint32_t(content.size()));
    size_t offset = 0;
    Bytes file;
    const size_t allocated = LargestAllocation([&] {
        EXPECT_EQ(files::ReadPackedEntry(record.data(), record.size(), offset, 512 * kMiB, file),
                  files::EntryResult::unpacked);
    });
    EXPECT_EQ(file, content);
    EXPECT_LE(allocated, 2 * content.size());
}
