// State words, SR packing, model selection and the saved-state words.
#include <gtest/gtest.h>

#include "test_bus.h"

TEST(StatusRegister, EveryValuePacksBackThroughTheModelMask)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    for (uint32_t models : {M68000, M68020}) {
        cpu.set_cpu_type(models);
        for (uint32_t v = 0; v < 0x10000; ++v) {
            cpu.set_sr_no_int(v);
            ASSERT_EQ(cpu.get_sr(), v & cpu.sr_mask) << std::hex << v;
        }
    }
}

TEST(StatusRegister, OnlyTheMeaningfulFlagBitsCount)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    cpu.set_sr_no_int(0x2700);
    cpu.flag_x = 0x1FF;  // bit 8 set
    cpu.flag_c = 0x0FF;  // bit 8 clear
    cpu.flag_not_z = 0x80000000;
    cpu.flag_n = 0x17F;  // bit 7 clear
    cpu.flag_v = 0x80;
    EXPECT_EQ(cpu.get_sr(), 0x2712u);  // X and V
    cpu.flag_not_z = 0;
    EXPECT_EQ(cpu.get_sr() & 4, 4u);
}

TEST(StatusRegister, The68000KeepsT0AndMClear)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    cpu.set_sr_no_int(0xFFFF);
    EXPECT_EQ(cpu.get_sr(), 0xA71Fu);
    EXPECT_EQ(cpu.flag_t0, 0u);
    EXPECT_EQ(cpu.flag_m, 0u);
}

TEST(StatusRegister, ClearingSSwitchesToTheUserStack)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71}, 0x8000);
    cpu.sp_bank[0] = 0x3000;
    cpu.set_sr_no_int(0x0000);
    EXPECT_EQ(cpu.reg_da[15], 0x3000u);
    EXPECT_EQ(cpu.sp_bank[4], 0x8000u);
    cpu.set_sr_no_int(0x2000);
    EXPECT_EQ(cpu.reg_da[15], 0x8000u);
    EXPECT_EQ(cpu.sp_bank[0], 0x3000u);
}

TEST(Model, The68000SelectionSetsItsWords)
{
    test_bus cpu;
    cpu.set_cpu_type(M68000);
    EXPECT_EQ(cpu.cpu_type, 1u);
    EXPECT_EQ(cpu.address_mask, 0xFFFFFFu);
    EXPECT_EQ(cpu.sr_mask, 0xA71Fu);
    const int32_t words[] = {cpu.cyc_bcc_b_not_taken, cpu.cyc_bcc_w_not_taken, cpu.cyc_dbcc_not_expired,
                             cpu.cyc_dbcc_expired,    cpu.cyc_scc_true,        cpu.cyc_movem_w,
                             cpu.cyc_movem_l,         cpu.cyc_shift,           cpu.cyc_reset};
    const int32_t expected[] = {-2, 2, -2, 2, 2, 2, 3, 1, 132};
    EXPECT_TRUE(std::equal(std::begin(words), std::end(words), std::begin(expected)));
    EXPECT_EQ(cpu.cyc_instruction, cpu.op_cycle_table[0]);
}

TEST(Bus, AddressesAreMaskedToTheModelsBusAndNeverAligned)
{
    test_bus cpu;
    // MOVE.L (xxx).L,D0 at 16 MB + 4; MOVE.W (xxx).L,D1 at the odd address 3.
    cpu.start(0x1000, {0x2039, 0x0100, 0x0004, 0x3239, 0x0000, 0x0003});
    cpu.execute(0);
    cpu.execute(0);
    const auto a = cpu.accesses();
    EXPECT_EQ(a[2], (bus_event{bus_op::read32, 4, 5, cpu.peek32(4)}));
    EXPECT_EQ(a[5], (bus_event{bus_op::read16, 3, 5, cpu.peek16(3)}));
}

namespace {

// Distinct legal values for the 57 words, in saved order.
std::array<uint32_t, mc68000::state_word_count> legal_words()
{
    std::array<uint32_t, mc68000::state_word_count> w{};
    for (int i = 0; i < 22; ++i) w[i] = 0x1000u * (i + 1) + 2;  // registers and sp_bank[0..5]
    w[22] = M68000;
    w[23] = 0x2000;    // reg_ppc
    w[24] = 0x2002;    // reg_pc
    w[25] = 0x400;     // reg_vbr
    w[26] = 5;         // reg_sfc
    w[27] = 1;         // reg_dfc
    w[28] = 0x11;      // reg_cacr
    w[29] = 0x22;      // reg_caar
    w[30] = 0x4E71;    // reg_ir
    w[31] = 0x8000;    // flag_t1
    w[32] = 0;         // flag_t0
    w[33] = 4;         // flag_s
    w[34] = 0;         // flag_m
    w[35] = 0x1FF;     // flag_x, kept as stored
    w[36] = 0x80;      // flag_n
    w[37] = 0x1234;    // flag_not_z
    w[38] = 0;         // flag_v
    w[39] = 0x100;     // flag_c
    w[40] = 0x300;     // int_mask
    w[41] = 0x500;     // int_level
    w[42] = 44;        // int_cycles
    w[43] = 1;         // stopped
    w[44] = 0;         // prefetch_addr
    w[45] = 0;         // prefetch_data
    w[46] = 0xFFFFFF;  // address_mask
    w[47] = 0xA71F;    // sr_mask
    const int32_t cycle_words[] = {-2, 2, -2, 2, 2, 2, 3, 1, 132};
    for (int i = 0; i < 9; ++i) w[48 + i] = uint32_t(cycle_words[i]);
    return w;
}

}  // namespace

TEST(StateWords, RestoreThenSaveReproducesTheWordsInOrder)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    const auto words = legal_words();
    cpu.restore_state_words(words.data());
    EXPECT_EQ(cpu.reg_da[0], words[0]);
    EXPECT_EQ(cpu.reg_da[15], words[15]);
    EXPECT_EQ(cpu.sp_bank[0], words[16]);
    EXPECT_EQ(cpu.sp_bank[5], words[21]);
    EXPECT_EQ(cpu.cpu_type, words[22]);
    EXPECT_EQ(cpu.reg_pc, words[24]);
    EXPECT_EQ(cpu.reg_vbr, words[25]);
    EXPECT_EQ(cpu.flag_not_z, words[37]);
    EXPECT_EQ(cpu.int_cycles, words[42]);
    EXPECT_EQ(cpu.cyc_reset, 132);
    std::array<uint32_t, mc68000::state_word_count> saved{};
    cpu.save_state_words(saved.data());
    EXPECT_EQ(saved, words);
}

// A state file is outside input: whatever it holds, the restored words stay within their legal
// bits and the model's masks and cycle words come from the model, not from the file.
TEST(StateWords, RestoreKeepsEveryWordWithinItsLegalBits)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    std::array<uint32_t, mc68000::state_word_count> words;
    words.fill(0xFFFFFFFF);
    words[22] = M68000;
    cpu.restore_state_words(words.data());
    EXPECT_EQ(cpu.flag_s, 4u);
    EXPECT_EQ(cpu.flag_m, 0u);  // no master stack on the 68000
    EXPECT_EQ(cpu.flag_t1, 0x8000u);
    EXPECT_EQ(cpu.flag_t0, 0u);
    EXPECT_EQ(cpu.int_mask, 0x700u);
    EXPECT_EQ(cpu.int_level, 0x700u);
    EXPECT_EQ(cpu.stopped, 3u);
    EXPECT_EQ(cpu.reg_ir, 0xFFFFu);
    EXPECT_EQ(cpu.address_mask, 0xFFFFFFu);
    EXPECT_EQ(cpu.sr_mask, 0xA71Fu);
    EXPECT_EQ(cpu.cyc_shift, 1);
    EXPECT_EQ(cpu.cyc_reset, 132);
    EXPECT_EQ(cpu.cyc_instruction, cpu.op_cycle_table[0]);
    EXPECT_EQ(cpu.int_cycles, 7 * 50u);  // an interrupt of each level at the dearest vector's cost
}

TEST(StateWords, RestoreOfAnUnknownModelSelectsThe68000)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    auto words = legal_words();
    words[22] = 0x30;
    cpu.restore_state_words(words.data());
    EXPECT_EQ(cpu.cpu_type, uint32_t(M68000));
    EXPECT_EQ(cpu.sr_mask, 0xA71Fu);
}

// A restored later model is timed as a 68000, and pays its own cost for what the 68000 lacks.
TEST(StateWords, AnotherModelKeepsTheTimingOfThe68000)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    auto words = legal_words();
    words[22] = M68020;
    words[34] = 2;  // flag_m exists on the 68020
    cpu.restore_state_words(words.data());
    EXPECT_EQ(cpu.cpu_type, uint32_t(M68020));
    EXPECT_EQ(cpu.flag_m, 2u);
    EXPECT_EQ(cpu.address_mask, 0xFFFFFFFFu);
    EXPECT_EQ(cpu.sr_mask, 0xF71Fu);
    int other = 0;
    for (uint32_t opcode = 0; opcode < 0x10000; ++opcode) {
        const uint8_t m68000 = cpu.op_cycle_table[0][opcode];
        other += cpu.cyc_instruction[opcode] != (m68000 ? m68000 : cpu.op_cycle_table[2][opcode]);
    }
    EXPECT_EQ(other, 0);
    EXPECT_EQ(cpu.cyc_instruction[0x4E71], 4);  // NOP as on the 68000, not the 68020's 2
    EXPECT_EQ(cpu.cyc_instruction[0x49C0], 4);  // EXTB.L D0, which the 68000 lacks
}

// With a hostile state restored the core still runs: a halted core only passes time, and an
// interrupt or an SR write indexes nothing outside its tables.
TEST(StateWords, AHostileStateRunsSafely)
{
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    std::array<uint32_t, mc68000::state_word_count> words;
    words.fill(0xFFFFFFFF);
    cpu.restore_state_words(words.data());
    EXPECT_EQ(cpu.execute(100), 100);
    cpu.stopped = 0;
    cpu.int_cycles = 0;
    cpu.set_sr(0x2000);  // takes the pending level 7
    EXPECT_EQ(cpu.int_ack_levels, std::vector<int>{7});
    EXPECT_GT(cpu.execute(0), 0);
}

namespace {

// A state word that once kept one execute call from ending near its budget, and the opcode that
// fills memory from the restored PC on.
struct runaway_state {
    const char* what;
    int word;
    uint32_t value;
    uint16_t opcode;
};

void PrintTo(const runaway_state& r, std::ostream* os)
{
    *os << r.what;
}

}  // namespace

class RunawayState : public testing::TestWithParam<runaway_state> {};

// One call of 1,000 cycles from the restored state runs at most 1,000 instructions and returns
// about its budget. Should the call run away, the 2,000th Clock call ends it.
TEST_P(RunawayState, OneCallEndsNearItsBudget)
{
    const runaway_state& r = GetParam();
    test_bus cpu;
    cpu.start(0x1000, {0x4E71});
    auto words = legal_words();
    words[43] = 0;  // running
    words[r.word] = r.value;
    for (uint32_t address = words[24]; address < words[24] + 0x2000; address += 2)
        cpu.poke16(address, r.opcode);
    cpu.restore_state_words(words.data());
    cpu.clock_calls.clear();
    cpu.on_clock = [](test_bus& bus, int) {
        if (bus.clock_calls.size() == 2000) bus.cycles_left = 0;
    };
    const int used = cpu.execute(1000);
    EXPECT_LE(cpu.clock_calls.size(), 1000u);
    EXPECT_GE(used, 1000);
    EXPECT_LT(used, 1100);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RunawayState,
    testing::Values(runaway_state{"interrupt_cycles_that_wrap_the_budget", 42, 0x80000400, 0x4E71},
                    runaway_state{"a_68020_running_extb", 22, M68020, 0x49C0},
                    runaway_state{"a_68020_running_a_coprocessor_form", 22, M68020, 0xF200},
                    runaway_state{"a_68010_running_move_from_ccr", 22, M68010, 0x42C0}),
    [](const testing::TestParamInfo<runaway_state>& info) { return std::string(info.param.what); });
