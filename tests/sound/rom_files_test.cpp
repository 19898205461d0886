// Loading the sound ROM from up to four files.
#include "sound_test_support.h"

#include <gtest/gtest.h>

namespace {

// The files are joined with f4 first, and LoadRomFiles returns the total length: 4 + 1 + 3 + 2 =
// 10. A null path is skipped, so loading only f4 and f2 gives 4 + 3 = 7.
TEST(SoundRomFiles, StackedFromF4UpToF1)
{
    const std::string f1 = WriteTempFile("f1", {1, 1});
    const std::string f2 = WriteTempFile("f2", {2, 2, 2});
    const std::string f3 = WriteTempFile("f3", {3});
    const std::string f4 = WriteTempFile("f4", {4, 4, 4, 4});
    auto chip = std::make_unique<SoundChip>();
    EXPECT_EQ(chip->LoadRomFiles(f1.c_str(), f2.c_str(), f3.c_str(), f4.c_str()), 10);
    EXPECT_EQ(chip->sound_rom, (std::vector<uint8_t>{4, 4, 4, 4, 3, 2, 2, 2, 1, 1}));
    EXPECT_EQ(chip->rom_length, 10u);
    EXPECT_EQ(chip->LoadRomFiles(nullptr, f2.c_str(), nullptr, f4.c_str()), 7);
    EXPECT_EQ(chip->sound_rom, (std::vector<uint8_t>{4, 4, 4, 4, 2, 2, 2}));
}

// One bank built by TestRom fills 131,072 bytes. That whole length is loaded and decoded, so its
// first sample shows up in slot_count and length[1].
TEST(SoundRomFiles, LoadDecodes)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x05}, {0x00}});
    const std::string path = WriteTempFile("bank", rom.bytes);
    auto chip = std::make_unique<SoundChip>();
    EXPECT_EQ(chip->LoadRomFiles(path.c_str(), nullptr, nullptr, nullptr), 131072);
    EXPECT_EQ(chip->slot_count, 2u);
    EXPECT_EQ(chip->length[1], 100u);
}

// A file that cannot be read, or files that together pass 8 MB, load nothing and keep the last ROM.
TEST(SoundRomFiles, FailureKeepsTheLastRom)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x05}, {0x00}});
    const std::string good = WriteTempFile("good", rom.bytes);
    // Each file is 4 MB + 1, so either one alone is under 8 MB, but the two together pass it.
    const std::string half = WriteTempFile("half", std::vector<uint8_t>(4 * 1024 * 1024 + 1, 0));
    // This file alone is over 8 MB.
    const std::string over = WriteTempFile("over", std::vector<uint8_t>(8 * 1024 * 1024 + 1, 0));
    const std::string missing = "/nonexistent/sound.bin";
    struct Case {
        const char* f1;
        const char* f2;
    };
    // The first case pairs a good file with an unreadable one. Even with a good file in the list,
    // one unreadable file fails the whole load.
    for (const Case c : {Case{good.c_str(), missing.c_str()}, Case{half.c_str(), half.c_str()},
                         Case{over.c_str(), nullptr}}) {
        auto chip = std::make_unique<SoundChip>();
        // Every case starts from a chip that already holds the good bank. The checks after a
        // failed load can then see that the bank, its length and its decoded sample survived.
        ASSERT_EQ(chip->LoadRomFiles(good.c_str(), nullptr, nullptr, nullptr), 131072);
        EXPECT_EQ(chip->LoadRomFiles(c.f1, c.f2, nullptr, nullptr), 0);
        EXPECT_EQ(chip->sound_rom, rom.bytes);
        EXPECT_EQ(chip->rom_length, 131072u);
        EXPECT_EQ(chip->length[1], 100u);
    }
}

}  // namespace
