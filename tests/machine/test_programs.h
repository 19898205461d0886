// Runs the 68000 test programs of tests/roms on the machine. The RAM addresses match system6.inc.
#pragma once

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "machine_support.h"

namespace program {
constexpr unsigned fault = 0x400000;
constexpr unsigned irq_count = 0x400004;
constexpr unsigned main_count = 0x400008;
constexpr unsigned results = 0x400100;
constexpr int frame_cycles = 133333;  // one 60 Hz frame at 8 MHz
}  // namespace program

inline std::vector<uint8_t> ReadTestRom(const std::string& name)
{
    std::ifstream in(std::string(TEST_ROM_DIR) + "/" + name + ".bin", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Puts a test program into the machine's ROM and resets the CPU from its vectors.
template <class Machine>
void LoadProgram(Machine& machine, const std::string& name)
{
    std::vector<uint8_t> image = ReadTestRom(name);
    ASSERT_FALSE(image.empty()) << name;
    ASSERT_LE(image.size(), sizeof machine.rom);
    std::memcpy(machine.rom, image.data(), image.size());
    machine.Reset();
}

template <class Machine>
void RunFrames(Machine& machine, int frames)
{
    for (int i = 0; i < frames; ++i) machine.Run(program::frame_cycles);
}

// A long of RAM as the program stored it.
template <class Machine>
uint32_t RamLong(Machine& machine, unsigned address)
{
    return machine.Read32(address);
}
