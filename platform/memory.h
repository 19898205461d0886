// Giving the memory the program has freed back to the system.
#pragma once

namespace platform {

// The allocator keeps freed memory for later allocations; after a large release (a screen closed, a layout's
// pictures decoded and handed to the GL) this returns what it can to the system.
void ReturnFreedMemory();

}  // namespace platform
