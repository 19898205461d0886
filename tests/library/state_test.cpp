// The machine state files through the exports: the layout of "STATE", a save and load with the
// machine running, the packed "STATECMP", the folder the files go to, and saves that fail.
#include <cstring>
#include <sys/stat.h>

#include "block_writes.h"
#include "state_layout.h"

namespace {
struct Probe {
    const char* field;
    size_t offset;
    size_t width;
    uint64_t value;
};
}  // namespace

TEST_F(LibraryTest, StateFileHasItsGoldenLayout)
{
    StartProgram("busy");
    Bytes ram_image(16384, 0);
    ram_image.front() = 0xC3;
    ram_image.back() = 0x3C;
    WriteBytes(temp.Path() / "RAM", ram_image);
    core.SYSTEM6LoadRAM("RAM");
    core.SYSTEM6SetCycles(0, 0x11223344);
    core.SYSTEM6SetCommStyle(7, 0x5A);
    core.SetDIP(5, 1);
    core.SYSTEM6SetLevel(0, 300);
    core.SYSTEM6SetFullLevel(7, 0x01020304);
    Bytes state = State();
    ASSERT_EQ(state.size(), state_file::size);

    using namespace state_file;
    const Probe probes[] = {
        {"lamp 0 fall time", lamps + 38, 4, 534883},
        {"lamp 0 rise time", lamps + 42, 4, 97674},
        {"mechanism 0 accept cycles", coin_mechs + 10, 4, 0x11223344},
        {"mechanism 7 comm style", coin_mechs + 7 * 106 + 8, 1, 0x5A},
        {"display brightness", alpha + 7, 1, 31},
        {"display character 15", alpha + 8 + 2 * 15, 1, 32},
        {"port A direction", ppi + 2, 1, 0xFF},
        {"switch 5", main_block + 5, 1, 1},
        {"first RAM byte", ram, 1, 0xC3},
        {"last RAM byte", ram + 16383, 1, 0x3C},
        {"A7", cpu + 15 * 4, 4, 0x404000},
        {"CPU model", cpu + 22 * 4, 4, 1},
        {"reset cycles", cpu + 56 * 4, 4, 132},
        {"meter 0 enabled", meters + 1, 1, 1},
        {"meter 5 enabled", meters + 5 * 13 + 1, 1, 1},
        {"reel step table, position 0, pattern 4", reels + 4 * 4 + 2, 2, 2},
        {"reel 7 stalled", reel_fields + 7 * 47 + 24, 2, 1},
        {"first DUART's vector", duart1 + 30, 1, 0x0F},
        {"second DUART's output pins", duart2 + 32, 1, 0xFF},
        {"segment 0 rise time", segments + 42, 4, 4651},
        {"tube 0 level", tubes + 13, 4, 300},
        {"tube 7 full level", tubes + 7 * 37 + 33, 4, 0x01020304},
        {"sound channel 0 stopped", sound + 10, 1, 1},
        {"sound busy", sound + 8 * 17 + 2, 4, 15},
    };
    for (const Probe& p : probes) EXPECT_EQ(LittleEndian(state, p.offset, p.width), p.value) << p.field;

    // "STATECMP": present, and the size of what it packs.
    Bytes packed = ReadBytes(temp.Path() / "snapshot" / "STATECMP");
    ASSERT_GE(packed.size(), 21u);
    EXPECT_EQ(packed[0], 1);
    EXPECT_EQ(LittleEndian(packed, 1, 4), state_file::size);
    EXPECT_EQ(LittleEndian(packed, 17, 4), 0u);
}

TEST_F(LibraryTest, RomPairInterleavesItsFiles)
{
    ASSERT_EQ(core.SYSTEM6Initialise(), 1);
    WriteBytes(temp.Path() / "even", {0x12, 0x34, 0x9A, 0xBC});
    WriteBytes(temp.Path() / "odd", {0x56, 0x78, 0xDE, 0xF0});
    EXPECT_EQ(core.SYSTEM6LoadROM("even", "odd", "unused", "unused", 1), 8);
    core.SYSTEM6Reset();  // A7 from the long at 0, PC from the long at 4
    Bytes state = State();
    EXPECT_EQ(LittleEndian(state, state_file::cpu + 15 * 4, 4), 0x12563478u);
    EXPECT_EQ(LittleEndian(state, state_file::cpu + 24 * 4, 4), 0x9ADEBCF0u);

    EXPECT_EQ(core.SYSTEM6LoadROM("even", nullptr, nullptr, nullptr, 0), 4);
    core.SYSTEM6Reset();
    state = State();
    EXPECT_EQ(LittleEndian(state, state_file::cpu + 15 * 4, 4), 0x12003400u);  // odd bytes read 0
}

TEST_F(LibraryTest, SaveAndLoadRestoreTheRunningMachine)
{
    StartProgram("busy");
    std::string folder = temp.Folder("layout");
    core.SYSTEM6SetCFolder(folder.c_str());
    core.SetDIP(100, 1);
    core.SYSTEM6SetLevel(0, 40);
    core.SYSTEM6SetEnable(0, 1);
    core.SetHopperLevel(0, 7);
    RunFrames(10);
    core.SYSTEM6SaveState();
    Bytes saved = ReadBytes(folder + "STATE");
    ASSERT_EQ(saved.size(), state_file::size);
    const uint32_t saved_main_count = RamLong(Ram(), test_program::main_count);
    uint16_t positions[6];
    for (uint8_t reel = 0; reel < 6; ++reel) positions[reel] = core.SYSTEM6GetPosOut(reel);
    const uint32_t meter = core.SYSTEM6GetMeterCounter(0), tube_level = core.SYSTEM6GetLevel(0);

    core.SYSTEM6TurnSwitchOff(100);
    core.SYSTEM6SetLevel(0, 999);
    core.SetHopperLevel(0, 42);
    RunFrames(7);
    ASSERT_NE(State(), saved);

    core.SYSTEM6SetCFolder(folder.c_str());
    core.SYSTEM6LoadState();
    EXPECT_EQ(State(), saved);  // every field of the file restored, and saved again as it was
    EXPECT_EQ(core.SYSTEM6ReadSwitch(100), 1);
    for (uint8_t reel = 0; reel < 6; ++reel)
        EXPECT_EQ(core.SYSTEM6GetPosOut(reel), positions[reel]) << int(reel);
    EXPECT_EQ(core.SYSTEM6GetMeterCounter(0), meter);
    EXPECT_EQ(core.SYSTEM6GetLevel(0), tube_level);
    EXPECT_EQ(core.GetHopperLevel(0), 42u);  // hoppers are not part of the state
    EXPECT_EQ(RamLong(Ram(), test_program::main_count), saved_main_count);

    RunFrames(5);  // and the program runs on from there
    Bytes ram = Ram();
    EXPECT_EQ(RamLong(ram, test_program::fault), 0u);
    EXPECT_GT(RamLong(ram, test_program::main_count), saved_main_count);
}

TEST_F(LibraryTest, PackedStateIsTheOneThatCounts)
{
    StartProgram("busy");
    std::string folder = temp.Folder("layout");
    core.SYSTEM6SetCFolder(folder.c_str());
    RunFrames(3);
    core.SYSTEM6SaveState();
    Bytes older = ReadBytes(folder + "STATE");
    RunFrames(3);
    core.SYSTEM6SaveState();
    Bytes newer = ReadBytes(folder + "STATE");
    WriteBytes(folder + "STATE", older);

    core.SYSTEM6LoadState();
    EXPECT_EQ(State(), newer);
    EXPECT_EQ(ReadBytes(folder + "STATE"), newer);  // unpacked over the stale file
}

TEST_F(LibraryTest, StateFolderIsCopiedAndNeeded)
{
    StartProgram("busy");
    core.SYSTEM6SaveState();  // no folder yet: nothing happens
    core.SYSTEM6LoadState();
    EXPECT_FALSE(fs::exists(temp.Path() / "STATE"));

    std::string first = temp.Folder("first"), second = temp.Folder("second");
    char folder[256];
    std::strcpy(folder, first.c_str());
    core.SYSTEM6SetCFolder(folder);
    std::strcpy(folder, second.c_str());  // the caller reuses its buffer
    core.SYSTEM6SaveState();
    EXPECT_TRUE(fs::exists(first + "STATE"));
    EXPECT_TRUE(fs::exists(first + "STATECMP"));
    EXPECT_TRUE(fs::is_empty(second));
}

// The library writes a new file beside the old one and renames it over; here the packed file's new
// name is taken, so "STATECMP" cannot be written while "STATE" could be.
TEST_F(LibraryTest, FailedSaveKeepsTheOldPairWhole)
{
    StartProgram("busy");
    std::string folder = temp.Folder("layout");
    core.SYSTEM6SetCFolder(folder.c_str());
    RunFrames(3);
    core.SYSTEM6SaveState();
    Bytes old_state = ReadBytes(folder + "STATE"), old_packed = ReadBytes(folder + "STATECMP");
    BlockWrites(folder + "STATECMP");

    RunFrames(3);
    core.SYSTEM6SaveState();
    EXPECT_EQ(ReadBytes(folder + "STATE"), old_state);
    EXPECT_EQ(ReadBytes(folder + "STATECMP"), old_packed);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.is_directory() || entry.path().filename() == "STATE" ||
                    entry.path().filename() == "STATECMP")
            << entry.path();

    core.SYSTEM6SetCFolder((temp.Path() / "missing" / "").c_str());
    core.SYSTEM6SaveState();  // a folder that does not exist: nothing is written, nothing breaks
    EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
}
