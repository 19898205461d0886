// The program ROM pair and the RAM image.
#pragma once

#include <cstdint>

#include "system6.h"

namespace machine_files {

// A program ROM file holds one byte lane of the 16-bit ROM: half of it.
constexpr uint32_t rom_lane_size = SYSTEM6::rom_size / 2;

// Loads the interleaved ROM pair: byte k of the even file at address 2k, of the odd file at 2k + 1,
// the rest 0; a longer file's bytes beyond its lane are left out. Either path may be null. Returns the
// sum of both files' lengths (at most INT32_MAX), or 0 with the ROM unchanged when a given path names
// no regular file that can be read.
[[nodiscard]] int32_t LoadProgramRom(SYSTEM6& machine, const char* even_path, const char* odd_path);

// Writes the 16 KB RAM image in memory order, replacing the file only once it is complete.
[[nodiscard]] bool SaveRam(const SYSTEM6& machine, const char* path);
// Reads the first 16 KB of a RAM image (all of a shorter one) into the start of RAM; a path that names
// no regular file that can be read changes nothing.
[[nodiscard]] bool LoadRam(SYSTEM6& machine, const char* path);

}  // namespace machine_files
