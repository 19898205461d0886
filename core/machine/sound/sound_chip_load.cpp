// Loading the sound ROM from up to four files.
#include "sound_chip.h"

#include "safe_file.h"

int32_t SoundChip::LoadRomFiles(const char* f1, const char* f2, const char* f3, const char* f4)
{
    // Stacked from address 0 up: f4 first, f1 last, ending at the total.
    const char* const stacking_order[] = {f4, f3, f2, f1};
    std::vector<uint8_t> images[4];
    uint64_t total = 0;
    for (int i = 0; i < 4; ++i) {
        if (!stacking_order[i]) continue;
        if (!files::ReadRegularFile(stacking_order[i], rom_size_max, images[i])) return 0;
        total += images[i].size();
    }
    if (total > rom_size_max) return 0;

    sound_rom.clear();
    sound_rom.reserve(total);
    for (const auto& image : images) sound_rom.insert(sound_rom.end(), image.begin(), image.end());
    rom_length = static_cast<uint32_t>(total);
    DecodeRom();
    return static_cast<int32_t>(total);
}
