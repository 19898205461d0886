// The chip's block of the saved machine state, written and read through the state file's field list.
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "state_fields.h"
#include "state_walkers.h"

namespace {

using Block = std::array<uint8_t, state::block_size[state::sound_block]>;

Block Save(SoundChip& chip)
{
    std::vector<uint8_t> bytes;
    StateWriter writer(bytes);
    state::SoundFields(writer, chip);
    Block block{};
    EXPECT_EQ(bytes.size(), block.size());
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return block;
}

// Stores the block's values without the state file's range check: what the chip makes of any bytes.
void Load(SoundChip& chip, const Block& block)
{
    StateReader reader(block.data(), block.size());
    state::SoundFields(reader, chip);
    EXPECT_TRUE(reader.UsedExactly());
}

TEST(SoundState, BlockLayout)
{
    auto chip = std::make_unique<SoundChip>();
    chip->playing[0] = 1;
    chip->position[0] = 0x01020304;
    chip->stopped[0] = 0;
    chip->slot[0] = 9;
    chip->channel_spare[0].after_position = 0xA1A2A3A4;
    chip->playing[1] = 1;
    chip->position[7] = -2;
    chip->bank = 5;
    chip->ready = 1;
    chip->busy = 0x0B0C0D0E;
    chip->latched = 77;
    const Block block = Save(*chip);

    // Channel c takes 17 bytes from 17 * c: playing, spare, position, spare (4), stopped, spare, slot, spare (4).
    const Block expected = [] {
        Block b{};
        const uint8_t channel0[17] = {1,    0, 0x04, 0x03, 0x02, 0x01, 0xA4, 0xA3, 0xA2,
                                      0xA1, 0, 0,    9,    0,    0,    0,    0};
        std::copy(std::begin(channel0), std::end(channel0), b.begin());
        b[17] = 1;                                              // channel 1 playing
        const uint8_t minus_two[4] = {0xFE, 0xFF, 0xFF, 0xFF};  // channel 7 position
        std::copy(std::begin(minus_two), std::end(minus_two), b.begin() + 17 * 7 + 2);
        b[136] = 5;  // bank
        b[137] = 1;  // ready
        b[138] = 0x0E;
        b[139] = 0x0D;
        b[140] = 0x0C;
        b[141] = 0x0B;  // busy
        b[142] = 77;    // latched
        return b;
    }();
    EXPECT_EQ(block, expected);
}

TEST(SoundState, LoadThenSaveGivesTheSameBytes)
{
    Block block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7 + 3);
    auto chip = std::make_unique<SoundChip>();
    Load(*chip, block);
    EXPECT_EQ(Save(*chip), block);
    EXPECT_EQ(chip->bank, block[136]);
    EXPECT_EQ(chip->latched, block[142]);
}

// A state file can hold any bytes: a slot, position or bank that the chip never sets plays silence.
TEST(SoundState, LoadedNonsenseIsHarmless)
{
    TestRom rom;
    rom.AddBank({{0x00, 0x83, 0x03, 0x11, 0x11, 0x00}, {0x00}});
    auto chip = rom.Decode();
    RecordingAudio audio;
    chip->AttachAudio(&audio);
    chip->Start();
    for (const auto& [slot, position] : {std::pair{250, 0}, std::pair{1, -5}, std::pair{1, 1 << 30}}) {
        Block block = Save(*chip);
        block[0] = 1;  // playing
        block[12] = static_cast<uint8_t>(slot);
        for (int i = 0; i < 4; ++i) block[2 + i] = static_cast<uint8_t>(uint32_t(position) >> (8 * i));
        block[136] = 200;  // bank
        block[137] = 1;    // ready
        Load(*chip, block);
        chip->Feed();
        EXPECT_EQ(audio.left, std::vector<int16_t>(3000, 0));
        EXPECT_EQ(chip->playing[0], 0);
        chip->WriteSampleNumber(0);  // bank 200 reads as bank 0
        EXPECT_EQ(chip->slot[0], 1);
    }
}

}  // namespace
