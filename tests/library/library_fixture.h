// A test that loads libVantrel.so afresh (so with a fresh machine), binds its exports and works in a
// temporary folder of its own, which is also the working directory (the unknown-access logs go there).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>

#include "test_files.h"
#include "vantrel.h"

constexpr int32_t frame_cycles = 133333;  // one 60 Hz frame at 8 MHz

// A long of a RAM image, big-endian as the 68000 stores it.
inline uint32_t RamLong(const Bytes& ram, size_t offset)
{
    return uint32_t(ram.at(offset)) << 24 | uint32_t(ram.at(offset + 1)) << 16 |
           uint32_t(ram.at(offset + 2)) << 8 | ram.at(offset + 3);
}

// The machine's RAM variables that the test programs of tests/roms share (system6.inc).
namespace test_program {
constexpr size_t fault = 0x00;  // 0xDEADDEAD after an unexpected exception
constexpr size_t irq_count = 0x04;
constexpr size_t main_count = 0x08;
}  // namespace test_program

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library = dlopen(VANTREL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        ASSERT_EQ(core.Bind(library), std::vector<std::string>{});
    }
    void TearDown() override
    {
        if (library) dlclose(library);
    }

    // Initialises the machine, loads a test program of tests/roms as the ROM pair the front end
    // hands over, and resets the CPU.
    void StartProgram(const std::string& name)
    {
        Bytes image = ReadBytes(fs::path(TEST_ROM_DIR) / (name + ".bin"));
        ASSERT_FALSE(image.empty()) << name;
        Bytes even, odd;
        for (size_t i = 0; i < image.size(); ++i) (i % 2 ? odd : even).push_back(image[i]);
        WriteBytes(temp.Path() / "even.bin", even);
        WriteBytes(temp.Path() / "odd.bin", odd);
        ASSERT_EQ(core.SYSTEM6Initialise(), 1);
        ASSERT_EQ(core.SYSTEM6LoadROM("even.bin", "odd.bin", nullptr, nullptr, 0), int32_t(image.size()));
        core.SYSTEM6Reset();
    }

    void RunFrames(int frames)
    {
        for (int i = 0; i < frames; ++i) core.SYSTEM6Run(frame_cycles);
    }

    Bytes Ram()
    {
        core.SYSTEM6SaveRAM("ram.snapshot");
        return ReadBytes(temp.Path() / "ram.snapshot");
    }

    // The machine's whole state as "STATE" holds it, saved to a folder of its own; the state
    // folder is then left set to that folder.
    Bytes State()
    {
        std::string folder = temp.Folder("snapshot");
        core.SYSTEM6SetCFolder(folder.c_str());
        core.SYSTEM6SaveState();
        return ReadBytes(folder + "STATE");
    }

    TemporaryFolder temp;
    void* library = nullptr;
    Vantrel core;
};
