// Giving the memory the program has freed back to the system, and memory for large pixel buffers.
#pragma once

#include <cstddef>

namespace platform {

// The allocator keeps freed memory for later allocations; after a large release (a screen closed, a layout's
// pictures decoded and handed to the GL) this returns what it can to the system.
void ReturnFreedMemory();

// A buffer of `bytes` for pixels, zero when new and in huge pages where the system gives them: touching a fresh
// 64 MiB picture then costs 32 page faults instead of 16,384, which on some machines take longer than decoding
// it. Null when there is no memory. Freed with FreeLargeBuffer and the same size.
void* AllocateLargeBuffer(size_t bytes);
void FreeLargeBuffer(void* buffer, size_t bytes);

}  // namespace platform
