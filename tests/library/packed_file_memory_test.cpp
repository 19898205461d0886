// What reading a packed record costs in memory: it grows with the bytes a record actually unpacks to, never
// with the size its header announces. The largest block allocated while a test watches is noted by this
// program's operator new, or under the address sanitizer (whose allocator must serve every block) by its
// allocation hook.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <zlib.h>

#include "packed_file_entry.h"

namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

void Note(size_t size)
{
    if (watching && size > largest) largest = size;
}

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

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
const int kHooked = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t size) { Note(size); }, [](const volatile void*) {});
}  // namespace
#else
// The replacement frees with free() what it took with malloc().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size)
{
    Note(size);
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
#endif

constexpr size_t kMiB = size_t{1} << 20;

// Reading a record allocates with what it unpacks: a record of a few dozen bytes whose header announces 256 MiB
// allocates nothing near that, a small one that unpacks to far more than it announces stops at the announced
// size, and a whole file costs about its size.
TEST(PackedFileMemory, AllocationFollowsTheBytesUnpacked)
{
    Bytes varied(8 * kMiB);
    for (size_t i = 0; i < varied.size(); ++i) varied[i] = uint8_t(i % 251);
    struct Case {
        const char* name;
        Bytes record;
        files::EntryResult result;
        size_t most;                       // the largest block it may allocate
        const Bytes* unpacksTo = nullptr;  // the file it gives, when unpacked
    };
    const Bytes one_byte = {'x'};
    const Case cases[] = {
        // A whole stream giving less than announced is the file when its CRC says so.
        {"a byte announcing 256 MiB", RecordAnnouncing(one_byte, uint32_t(256 * kMiB)),
         files::EntryResult::unpacked, kMiB, &one_byte},
        {"16 MiB announcing 1 MiB", RecordAnnouncing(Bytes(16 * kMiB, 0), uint32_t(kMiB)),
         files::EntryResult::skipped, 4 * kMiB},
        {"8 MiB", RecordAnnouncing(varied, uint32_t(varied.size())), files::EntryResult::unpacked,
         2 * varied.size(), &varied},
    };
    EXPECT_LT(cases[0].record.size(), 40u);
    for (const Case& c : cases) {
        size_t offset = 0;
        Bytes file;
        const size_t allocated = LargestAllocation([&] {
            EXPECT_EQ(files::ReadPackedEntry(c.record.data(), c.record.size(), offset, 512 * kMiB, file),
                      c.result)
                << c.name;
        });
        EXPECT_LE(allocated, c.most) << c.name;
        EXPECT_EQ(offset, c.record.size()) << c.name;
        if (c.unpacksTo) {
            EXPECT_EQ(file, *c.unpacksTo) << c.name;
            EXPECT_GE(allocated, c.unpacksTo->size()) << "the watch sees the blocks";
        }
    }
}
