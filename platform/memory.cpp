#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>

namespace platform {

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

size_t RoundUp(size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void ReturnFreedMemory()
{
    malloc_trim(0);
}

void* AllocateLargeBuffer(size_t bytes)
{
    if (bytes == 0) return nullptr;
    const size_t size = RoundUp(bytes);
    // Mapped one huge page larger, then cut to a range that starts on a huge page.
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const uintptr_t start = uintptr_t(mapped);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) munmap(mapped, aligned - start);
    if (const size_t tail = start + size + kHugePage - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* buffer = reinterpret_cast<void*>(aligned);
    madvise(buffer, size, MADV_HUGEPAGE);  // a hint: without huge pages the buffer works all the same
    return buffer;
}

void FreeLargeBuffer(void* buffer, size_t bytes)
{
    if (buffer != nullptr) munmap(buffer, RoundUp(bytes));
}

}  // namespace platform
