// The program ROM pair and the RAM image.
#pragma once

#include <cstdint>

#include "system6.h"

namespace machine_files {

// A program ROM file holds one byte lane of the 16-bit ROM: at most half of it.
constexpr uint32_t rom_file_limit = SYSTEM6::rom_size / 2;

// Loads the interleaved ROM pair: byte k of the even file at address 2k, of the odd file at 2k + 1,
// the rest 0. Either path may be null. Returns the sum of both files' lengths, or 0 with the ROM
// unchanged when a given file is not a regular file of at most rom_file_limit bytes.
int32_t LoadProgramRom(SYSTEM6& machine, const char* even_path, const char* odd_path);

// Writes the 16 KB RAM image in memory order, replacing the file only once it is complete.
bool SaveRam(const SYSTEM6& machine, const char* path);
// Reads a RAM image of at most 16 KB into the start of RAM; a file that is not a regular file of at
// most 16 KB changes nothing.
bool LoadRam(SYSTEM6& machine, const char* path);

}  // namespace machine_files
