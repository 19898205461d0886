/*
 * Builds sound ROM images for the tests in one byte vector, one bank at a time. AddBank writes
 * each bank's header and start table through SetStart, and copies the sample bytes through Put.
 * Decode hands the finished bytes to a fresh SoundChip. WriteTempFile puts test data on disk for
 * the ROM loader.
 */
#include "sound_test_support.h"

#include "sound_rom_format.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/library/test_files.h"

uint32_t TestRom::AddBank(const std::vector<std::vector<uint8_t>>& samples)
{
    const uint32_t base = static_cast<uint32_t>(bytes.size());
    // Each bank takes a full zero-filled bank_size after the banks before it, so the returned base
    // is the old length of the vector.
    bytes.resize(base + sound_rom::bank_size, 0);
    bytes[base] = static_cast<uint8_t>(samples.size() - 1);
    std::copy(std::begin(sound_rom::signature), std::end(sound_rom::signature), bytes.begin() + base + 1);
    uint32_t offset = 5 + 2 * static_cast<uint32_t>(samples.size());
    for (uint32_t k = 0; k < samples.size(); ++k) {
        // Starts are kept at even addresses because SetStart stores the offset halved.
        offset += offset & 1;
        SetStart(base, k, offset);
        Put(base, offset, samples[k]);
        offset += static_cast<uint32_t>(samples[k].size());
    }
    return base;
}

void TestRom::Put(uint32_t base, uint32_t offset, const std::vector<uint8_t>& data)
{
    std::copy(data.begin(), data.end(), bytes.begin() + base + offset);
}

void TestRom::SetStart(uint32_t base, uint32_t k, uint32_t offset)
{
    // The halved offset is stored high byte first. For example, offset 10 becomes the bytes 0x00
    // and 0x05.
    bytes[base + 5 + 2 * k] = static_cast<uint8_t>(offset / 2 >> 8);
    bytes[base + 6 + 2 * k] = static_cast<uint8_t>(offset / 2);
}

std::unique_ptr<SoundChip> TestRom::Decode() const
{
    auto chip = std::make_unique<SoundChip>();
    chip->sound_rom = bytes;
    chip->rom_length = static_cast<uint32_t>(bytes.size());
    chip->DecodeRom();
    return chip;
}

std::string WriteTempFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const auto path =
        std::filesystem::temp_directory_path() / ("sound_test_" + std::to_string(getpid()) + "_" + name);
    // The pid in the name keeps concurrent test processes from sharing a file.
    RemoveAtExit(path);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
}
