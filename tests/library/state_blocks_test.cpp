// The state file's blocks as the field lists give them: each block's size, and a file that the
// checker and the reader take exactly as the writer wrote it.
#include <gtest/gtest.h>

#include <memory>

#include "state_fields.h"
#include "state_file.h"
#include "state_walkers.h"

TEST(StateBlocks, EachBlockHasItsSize)
{
    auto machine = std::make_unique<SYSTEM6>();
    const size_t golden[state::block_count] = {14369, 848, 40,    20,  16868, 78, 952,
                                               386,   386, 14368, 296, 143,   11};
    size_t total = 0;
    for (int block = 0; block < state::block_count; ++block) {
        std::vector<uint8_t> bytes;
        StateWriter writer(bytes);
        state::BlockFields(writer, *machine, state::Block(block));
        EXPECT_EQ(bytes.size(), golden[block]) << "block " << block + 1;
        EXPECT_EQ(state::block_size[block], golden[block]) << "block " << block + 1;
        total += bytes.size();
    }
    EXPECT_EQ(total, 48765u);
    EXPECT_EQ(state::Save(*machine).size(), state::file_size);
}

TEST(StateBlocks, LoadTakesBackWhatSaveWrote)
{
    auto machine = std::make_unique<SYSTEM6>();
    machine->InitialiseDevices();
    machine->Reset();
    machine->alpha.cursor = 9;
    machine->ram[100] = 0x77;
    std::vector<uint8_t> saved = state::Save(*machine);
    auto other = std::make_unique<SYSTEM6>();
    ASSERT_TRUE(state::Load(*other, saved));
    EXPECT_EQ(state::Save(*other), saved);
    EXPECT_FALSE(state::Load(*other, std::vector<uint8_t>(saved.begin(), saved.end() - 1)));
}
