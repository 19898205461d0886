// The program ROM pair and the RAM image read into the machine: each file gives what fits, however long it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "machine_files.h"
#include "test_files.h"

namespace {

constexpr size_t kLane = machine_files::rom_lane_size;

// Byte k holds k's low byte plus `plus`; bytes beyond the lane hold 0xEE.
Bytes Lane(size_t length, uint8_t plus)
{
    Bytes bytes(length, 0xEE);
    for (size_t k = 0; k < std::min(length, kLane); ++k) bytes[k] = uint8_t(k + plus);
    return bytes;
}

}  // namespace

TEST(MachineFiles, RomFilesGiveTheBytesOfTheirLaneThatFit)
{
    struct Case {
        const char* name;
        size_t even, odd;  // lengths
    };
    const Case cases[] = {
        {"short files", 6, 4},
        {"both fill their lanes", kLane, kLane},
        {"even a byte too long", kLane + 1, 4},
        {"odd twice its lane", 4, 2 * kLane},
    };
    TemporaryFolder temp;
    auto owned = std::make_unique<SYSTEM6>();  // a megabyte of ROM: not on the stack
    SYSTEM6& machine = *owned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes("even", Lane(c.even, 0));
        WriteBytes("odd", Lane(c.odd, 1));
        std::fill(std::begin(machine.rom), std::end(machine.rom), 0x99);
        EXPECT_EQ(machine_files::LoadProgramRom(machine, "even", "odd"), int32_t(c.even + c.odd));
        Bytes expected(SYSTEM6::rom_size, 0);
        for (size_t k = 0; k < std::min(c.even, kLane); ++k) expected[2 * k] = uint8_t(k);
        for (size_t k = 0; k < std::min(c.odd, kLane); ++k) expected[2 * k + 1] = uint8_t(k + 1);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), machine.rom));
    }
}

TEST(MachineFiles, RamImageGivesItsFirstBytes)
{
    struct Case {
        const char* name;
        size_t length;
    };
    const Case cases[] = {
        {"short", 100}, {"whole", sizeof SYSTEM6::ram}, {"longer", 3 * sizeof SYSTEM6::ram}};
    TemporaryFolder temp;
    auto owned = std::make_unique<SYSTEM6>();  // a megabyte of ROM: not on the stack
    SYSTEM6& machine = *owned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes image(c.length);
        for (size_t k = 0; k < image.size(); ++k) image[k] = uint8_t(k * 7 + k / 16384);
        WriteBytes("RAM", image);
        std::fill(std::begin(machine.ram), std::end(machine.ram), 0x99);
        EXPECT_TRUE(machine_files::LoadRam(machine, "RAM"));
        Bytes expected(sizeof machine.ram, 0x99);
        std::copy_n(image.begin(), std::min(image.size(), expected.size()), expected.begin());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), machine.ram));
    }
}
