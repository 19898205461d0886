/*
 * Copies the program ROM pair and the RAM image between files and the machine's arrays, using the
 * reading and replacing helpers of safe_file.h.
 */
#include "machine_files.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "safe_file.h"

namespace machine_files {

int32_t LoadProgramRom(SYSTEM6& machine, const char* even_path, const char* odd_path)
{
    const char* paths[2] = {even_path, odd_path};
    std::vector<uint8_t> lanes[2];
    uint64_t lengths[2] = {0, 0};
    for (int lane = 0; lane < 2; ++lane)
        if (paths[lane] &&
            !files::ReadRegularFileStart(paths[lane], rom_lane_size, lanes[lane], lengths[lane]))
            return 0;

    // Cleared only after both reads, so a null odd path leaves every odd address 0.
    std::memset(machine.rom, 0, sizeof machine.rom);
    for (int lane = 0; lane < 2; ++lane)
        for (size_t k = 0; k < lanes[lane].size(); ++k) machine.rom[2 * k + size_t(lane)] = lanes[lane][k];
    const uint64_t total = lengths[0] + lengths[1];
    // Capped because the lengths are of whole files, and two large files could add up to more than
    // int32_t holds.
    return int32_t(std::min<uint64_t>(total, std::numeric_limits<int32_t>::max()));
}

bool SaveRam(const SYSTEM6& machine, const char* path)
{
    return path && files::ReplaceFile(path, machine.ram, sizeof machine.ram);
}

bool LoadRam(SYSTEM6& machine, const char* path)
{
    std::vector<uint8_t> image;
    uint64_t length = 0;
    if (!path || !files::ReadRegularFileStart(path, sizeof machine.ram, image, length)) return false;
    // Only the bytes read are copied, so RAM past the end of a shorter image keeps its contents.
    std::copy(image.begin(), image.end(), machine.ram);
    return true;
}

}  // namespace machine_files
