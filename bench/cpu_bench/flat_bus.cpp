/*
 * Allocates the zero-filled 16 MB memory, copies an image to address 0, cut short at the memory's
 * end, and reads big-endian longs through the wrapping byte accessor.
 */
#include "flat_bus.h"

#include <algorithm>

flat_bus::flat_bus() : memory(new uint8_t[memory_size]()) {}

void flat_bus::load(const std::vector<uint8_t>& image)
{
    std::copy_n(image.begin(), std::min<size_t>(image.size(), memory_size), memory.get());
}

uint32_t flat_bus::peek32(uint32_t address) const
{
    return uint32_t(byte(address)) << 24 | uint32_t(byte(address + 1)) << 16 |
           uint32_t(byte(address + 2)) << 8 | byte(address + 3);
}
