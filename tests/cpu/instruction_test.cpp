// Behaviour of single instructions beyond what the chip's test vectors show: stack-pointer steps,
// exact flag words, the index modes per model, and the paths of the 68010 and 68020 models.
#include <gtest/gtest.h>

#include <functional>

#include "test_bus.h"

namespace {

// One table row: a name, the instruction words to place in memory, a setup run on the started CPU,
// the cycle count that execute(0) must return, and the checks made afterwards.
struct instruction_case {
    const char* what;
    std::vector<uint16_t> program;  // at 0x1000, supervisor mode, A7 = 0x8000
    std::function<void(test_bus&)> setup;
    // Compared with execute(0)'s return value, so it counts the whole instruction, including any
    // exception processing it triggers, as the 34-cycle privilege and illegal-instruction rows
    // show.
    int cycles;
    // Runs after the cycle comparison whether or not that passed, because the comparison uses
    // EXPECT rather than ASSERT.
    std::function<void(test_bus&)> check;
};

// Google Test finds this overload by argument-dependent lookup and prints only the row's name, so
// a failing row is reported by name instead of as a dump of its bytes, lambdas included.
void PrintTo(const instruction_case& c, std::ostream* os)
{
    *os << c.what;
}

// For rows that need only the state Runs builds: PC at 0x1000, A7 at 0x8000, supervisor mode and Z
// clear.
auto no_setup = [](test_bus&) {};

// Builds a setup that only switches the CPU model; cpu_type is captured by value, so the lambda
// stays valid after model returns.
auto model(uint32_t cpu_type)
{
    return [cpu_type](test_bus& c) { c.set_cpu_type(cpu_type); };
}

// reg_da holds D0-D7 at indices 0-7 and A0-A7 at 8-15, so a(c, 7) is index 15; n is not
// range-checked. Returning a reference lets setups assign registers and checks read them.
uint32_t& a(test_bus& c, int n)
{
    return c.reg_da[8 + n];
}
// Same array as a, indices 0-7 for the data registers.
uint32_t& d(test_bus& c, int n)
{
    return c.reg_da[n];
}

}  // namespace

// An empty fixture: every row, whichever suite it comes from, is run by the single Runs body.
class Instruction : public testing::TestWithParam<instruction_case> {};

// Each row gets a fresh test_bus, so no row sees memory or registers left by another.
TEST_P(Instruction, Runs)
{
    const instruction_case& ic = GetParam();
    test_bus cpu;
    // Vector v points at its own handler address, so a check can tell which exception was taken
    // from reg_pc alone: vector 4 lands at 0x10400, 8 at 0x10800, 11 at 0x10B00 and 14 at 0x10E00.
    // Vectors 0 and 1 are left unwritten, and the table stays below 0x400, away from the program
    // and stack.
    for (uint32_t v = 2; v < 256; ++v)
        cpu.poke32(4 * v, 0x10000 + 0x100 * v);  // vector v at 0x10000 + 0x100 * v
    // Arguments match the row comment: PC 0x1000 and supervisor A7 0x8000. Program words are
    // written after start and before setup.
    cpu.start(0x1000, {}, 0x8000);
    // The words go in at consecutive even addresses, one 16-bit write each, starting at the PC
    // that start set.
    uint32_t address = 0x1000;
    for (uint16_t w : ic.program) {
        cpu.poke16(address, w);
        address += 2;
    }
    // flag_not_z keeps a word whose zero value means Z is set. Forcing it to 1 clears Z for every
    // row, so BEQ is not taken and DBNE's condition is true unless a setup writes 0, as
    // beq_s_taken and dbne_loops do.
    cpu.flag_not_z = 1;
    // Setup runs last, after the start state, vectors and program are in place, so it can override
    // any of them, as link_a6 does when it moves A7.
    ic.setup(cpu);
    // execute(0) runs the one instruction at 0x1000 and reports its cycles; a row whose
    // instruction traps includes the exception's cost in that count.
    EXPECT_EQ(cpu.execute(0), ic.cycles);
    ic.check(cpu);
}

// Byte accesses through A7 step it by 2 so the stack stays word-aligned, while another address
// register steps by 1, as move_b_postinc_a6 shows going from 0x3000 to 0x3001. Word and long steps
// through A7 are 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    StackPointerSteps, Instruction,
    testing::Values(
        instruction_case{
            "move_b_postinc7", {0x101F}, no_setup, 8, [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x8002u); }},
        instruction_case{"move_b_predec7",
                         {0x1F00},
                         [](test_bus& c) { d(c, 0) = 0xAB; },
                         8,
                         [](test_bus& c) {
                             // A7 drops from 0x8000 to 0x7FFE, not 0x7FFF, and the byte is stored
                             // at that even address.
                             EXPECT_EQ(a(c, 7), 0x7FFEu);
                             EXPECT_EQ(c.peek8(0x7FFE), 0xABu);
                         }},
        instruction_case{"move_b_postinc_a6",
                         {0x101E},
                         [](test_bus& c) { a(c, 6) = 0x3000; },
                         8,
                         [](test_bus& c) { EXPECT_EQ(a(c, 6), 0x3001u); }},
        instruction_case{
            "move_w_postinc7", {0x301F}, no_setup, 8, [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x8002u); }},
        instruction_case{
            "move_l_postinc7", {0x201F}, no_setup, 12, [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x8004u); }},
        instruction_case{"move_b_postinc7_predec7",
                         {0x1F1F},
                         [](test_bus& c) { c.poke8(0x8000, 0x5A); },
                         12,
                         [](test_bus& c) {
                             // MOVE.B (A7)+,-(A7): the source step takes A7 to 0x8002 and the
                             // destination step brings it back to 0x8000, so the byte read there
                             // is written back to the same place and A7 ends unchanged.
                             EXPECT_EQ(a(c, 7), 0x8000u);
                             EXPECT_EQ(c.peek8(0x8000), 0x5Au);
                         }},
        instruction_case{"move_b_predec7_predec7",
                         {0x1F27},
                         no_setup,
                         14,
                         [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x7FFCu); }},
        instruction_case{"clr_b_predec7",
                         {0x4227},
                         [](test_bus& c) { c.poke16(0x7FFE, 0xFFFF); },
                         14,
                         [](test_bus& c) {
                             // Only the byte at 0x7FFE is cleared; the byte at 0x7FFF keeps 0xFF,
                             // so the word reads 0x00FF, with the lower address as the high byte.
                             EXPECT_EQ(a(c, 7), 0x7FFEu);
                             EXPECT_EQ(c.peek16(0x7FFE), 0x00FFu);
                         }},
        instruction_case{"st_postinc7",
                         {0x50DF},
                         no_setup,
                         12,
                         [](test_bus& c) {
                             // ST writes 0xFF because its condition is always true; the
                             // destination step through A7 is still 2 for a byte.
                             EXPECT_EQ(a(c, 7), 0x8002u);
                             EXPECT_EQ(c.peek8(0x8000), 0xFFu);
                         }},
        instruction_case{"move_l_a0_predec_a0",
                         {0x2108},
                         [](test_bus& c) { a(c, 0) = 0x3000; },
                         12,
                         [](test_bus& c) {
                             // The stored long is 0x3000, A0's value before the predecrement,
                             // while A0 itself ends 4 lower at 0x2FFC.
                             EXPECT_EQ(a(c, 0), 0x2FFCu);
                             EXPECT_EQ(c.peek32(0x2FFC), 0x3000u);
                         }},
        instruction_case{"movea_w_postinc_a0_a0",
                         {0x3058},
                         [](test_bus& c) {
                             // MOVEA.W (A0)+,A0: the loaded word wins over the postincrement,
                             // giving 0xFFFF8000 sign-extended rather than 0x3002 or 0xFFFF8002.
                             a(c, 0) = 0x3000;
                             c.poke16(0x3000, 0x8000);
                         },
                         8,
                         [](test_bus& c) { EXPECT_EQ(a(c, 0), 0xFFFF8000u); }},
        instruction_case{"link_a6",
                         {0x4E56, 0xFFF8},
                         [](test_bus& c) {
                             // LINK A6,#-8 with A7 at 0x1000: the old A6 is pushed at 0x0FFC, A6
                             // takes 0x0FFC, and A7 becomes 0x0FFC - 8 = 0x0FF4. The frame sits
                             // just below the program without overwriting it.
                             a(c, 7) = 0x1000;
                             a(c, 6) = 0x12345678;
                         },
                         16,
                         [](test_bus& c) {
                             EXPECT_EQ(c.peek32(0x0FFC), 0x12345678u);
                             EXPECT_EQ(a(c, 6), 0x0FFCu);
                             EXPECT_EQ(a(c, 7), 0x0FF4u);
                         }},
        instruction_case{"link_a7",
                         {0x4E57, 0x0000},
                         [](test_bus& c) { a(c, 7) = 0x1000; },
                         16,
                         [](test_bus& c) {
                             // LINK A7,#0: the value pushed is A7 after its own predecrement,
                             // 0x0FFC, and with a zero displacement A7 stays there.
                             EXPECT_EQ(c.peek32(0x0FFC), 0x0FFCu);
                             EXPECT_EQ(a(c, 7), 0x0FFCu);
                         }},
        instruction_case{"unlk_a7",
                         {0x4E5F},
                         [](test_bus& c) { c.poke32(0x8000, 0x4444); },
                         12,
                         [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x4444u); }}),
    [](const testing::TestParamInfo<instruction_case>& info) { return std::string(info.param.what); });

// Flags are held as words rather than bits: flag_n is the result shifted so its sign bit lands in
// bit 7, flag_not_z is the result and means Z is clear when nonzero, and MOVE leaves flag_x alone
// while zeroing flag_v and flag_c.
INSTANTIATE_TEST_SUITE_P(
    FlagWords, Instruction,
    testing::Values(
        instruction_case{"move_w_imm",
                         {0x303C, 0x1234},
                         [](test_bus& c) { c.flag_x = 0x100; },
                         8,
                         [](test_bus& c) {
                             // 0x1234 >> 8 = 0x12, with bit 7 clear, so N is clear; flag_x keeps
                             // the 0x100 that setup wrote.
                             EXPECT_EQ(c.flag_n, 0x12u);
                             EXPECT_EQ(c.flag_not_z, 0x1234u);
                             EXPECT_EQ(c.flag_x, 0x100u);
                         }},
        instruction_case{"move_l_imm",
                         {0x203C, 0x8000, 0x0000},
                         [](test_bus& c) { c.flag_v = c.flag_c = 0xFFF; },
                         12,
                         [](test_bus& c) {
                             // 0x80000000 >> 24 = 0x80, so N is set; V and C read 0 although setup
                             // filled both with 0xFFF.
                             EXPECT_EQ(c.flag_n, 0x80u);
                             EXPECT_EQ(c.flag_not_z, 0x80000000u);
                             EXPECT_EQ(c.flag_v, 0u);
                             EXPECT_EQ(c.flag_c, 0u);
                         }},
        instruction_case{"move_b_imm_high_byte_ignored",
                         {0x103C, 0x12FF},
                         [](test_bus& c) { d(c, 0) = 0xAABBCCDD; },
                         8,
                         [](test_bus& c) {
                             // Only the low byte 0xFF of the extension word 0x12FF is the operand,
                             // and only D0's low byte changes. PC 0x1004 shows the whole word was
                             // still consumed; flag_n is the byte itself since its sign bit is
                             // already bit 7.
                             EXPECT_EQ(d(c, 0), 0xAABBCCFFu);
                             EXPECT_EQ(c.reg_pc, 0x1004u);
                             EXPECT_EQ(c.flag_n, 0xFFu);
                         }},
        instruction_case{"move_w_zero_word",
                         {0x3602},
                         [](test_bus& c) {
                             // MOVE.W D2,D3 moves the zero low word and keeps D3's upper word
                             // 0x5678; the SR mask 0xC picks N (8) and Z (4), so 4 means Z set and
                             // N clear.
                             d(c, 2) = 0x12340000;
                             d(c, 3) = 0x5678FFFF;
                         },
                         4,
                         [](test_bus& c) {
                             EXPECT_EQ(d(c, 3), 0x56780000u);
                             EXPECT_EQ(c.get_sr() & 0xC, 4u);
                         }},
        instruction_case{"movea_w_keeps_flags",
                         {0x3240},
                         [](test_bus& c) { d(c, 0) = 0x00018000; },
                         4,
                         [](test_bus& c) {
                             // MOVEA.W sign-extends the low word 0x8000 and leaves flag_not_z at
                             // the 1 that Runs wrote, so Z stays clear.
                             EXPECT_EQ(a(c, 1), 0xFFFF8000u);
                             EXPECT_EQ(c.flag_not_z, 1u);
                         }},
        instruction_case{"ext_w",
                         {0x4880},
                         [](test_bus& c) { d(c, 0) = 0x12340080; },
                         4,
                         [](test_bus& c) {
                             // EXT.W turns byte 0x80 into word 0xFF80 and keeps D0's upper word.
                             // flag_n is the whole register shifted right by 8, 0x1234FF, of which
                             // only bit 7 counts, while flag_not_z holds only the word result
                             // 0xFF80.
                             EXPECT_EQ(d(c, 0), 0x1234FF80u);
                             EXPECT_EQ(c.flag_n, 0x1234FFu);
                             EXPECT_EQ(c.flag_not_z, 0xFF80u);
                         }},
        instruction_case{"swap",
                         {0x4840},
                         [](test_bus& c) { d(c, 0) = 0x0000FFFF; },
                         4,
                         [](test_bus& c) {
                             // SWAP works on all 32 bits: flag_n is the result shifted right by
                             // 24, 0xFF, and flag_not_z holds the whole 0xFFFF0000.
                             EXPECT_EQ(d(c, 0), 0xFFFF0000u);
                             EXPECT_EQ(c.flag_n, 0xFFu);
                             EXPECT_EQ(c.flag_not_z, 0xFFFF0000u);
                         }},
        instruction_case{"rtr",
                         {0x4E77},
                         [](test_bus& c) {
                             // RTR pops a CCR word and then a long PC, starting at A7 = 0x8000.
                             c.poke16(0x8000, 0xFF15);
                             c.poke32(0x8002, 0x3000);
                         },
                         20,
                         [](test_bus& c) {
                             // The system byte 0x27 of the start state stays; only the low byte
                             // 0x15 of the popped 0xFF15 reaches the CCR.
                             EXPECT_EQ(c.get_sr(), 0x2715u);
                             EXPECT_EQ(c.reg_pc, 0x3000u);
                         }},
        instruction_case{
            "ori_ccr", {0x003C, 0xFF1F}, no_setup, 20, [](test_bus& c) { EXPECT_EQ(c.get_sr(), 0x271Fu); }},
        instruction_case{"eori_ccr_toggles_z",
                         {0x0A3C, 0x0004},
                         [](test_bus& c) { c.set_ccr(0x13); },
                         20,
                         [](test_bus& c) { EXPECT_EQ(c.get_sr(), 0x2717u); }},
        instruction_case{"move_to_sr_clears_s",
                         {0x46FC, 0x0000},
                         [](test_bus& c) { c.sp_bank[0] = 0x3000; },
                         16,
                         [](test_bus& c) {
                             // Clearing S swaps stacks: A7 takes the user pointer from sp_bank[0],
                             // and the supervisor value 0x8000 is saved in sp_bank[4].
                             EXPECT_EQ(a(c, 7), 0x3000u);
                             EXPECT_EQ(c.sp_bank[4], 0x8000u);
                         }},
        instruction_case{"move_usp_a7",
                         {0x4E6F},
                         [](test_bus& c) { c.sp_bank[0] = 0x3000; },
                         4,
                         [](test_bus& c) { EXPECT_EQ(a(c, 7), 0x3000u); }},
        instruction_case{"rte_to_user_mode",
                         {0x4E73},
                         [](test_bus& c) {
                             // RTE pops SR 0x0000 and PC 0x4000 from a 6-byte frame; since S
                             // clears, A7 then becomes the user pointer 0x3000.
                             c.sp_bank[0] = 0x3000;
                             c.poke16(0x8000, 0x0000);
                             c.poke32(0x8002, 0x4000);
                         },
                         20,
                         [](test_bus& c) {
                             EXPECT_EQ(a(c, 7), 0x3000u);
                             // The supervisor pointer saved on the switch is past the popped
                             // frame: 0x8000 + 2 + 4 = 0x8006.
                             EXPECT_EQ(c.sp_bank[4], 0x8006u);
                             EXPECT_EQ(c.reg_pc, 0x4000u);
                         }},
        instruction_case{
            "reset", {0x4E70}, no_setup, 132, [](test_bus& c) { EXPECT_EQ(c.reset_out_calls, 1); }},
        instruction_case{"move_sr_in_user_mode",
                         {0x40C0},
                         [](test_bus& c) {
                             // User mode with D0's low word zero. On the 68000 MOVE from SR is not
                             // privileged, which the 6-cycle count shows; since SR is 0 the stored
                             // word equals what was there, so the D0 check only confirms the upper
                             // word is kept.
                             c.set_sr_no_int(0x0000);
                             d(c, 0) = 0x12340000;
                         },
                         6,
                         [](test_bus& c) { EXPECT_EQ(d(c, 0), 0x12340000u); }}),
    [](const testing::TestParamInfo<instruction_case>& info) { return std::string(info.param.what); });

// Short branch targets count from the word after the opcode: 0x1002 + 0x10 = 0x1012 when taken.
// DBcc tests its condition first and decrements the counter's low word only when the condition is
// false, branching back unless the counter wrapped to 0xFFFF.
INSTANTIATE_TEST_SUITE_P(Branches, Instruction,
                         testing::Values(instruction_case{"beq_s_taken",
                                                          {0x6710},
                                                          [](test_bus& c) { c.flag_not_z = 0; },
                                                          8,
                                                          [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1012u); }},
                                         instruction_case{"beq_s_not_taken",
                                                          {0x6710},
                                                          no_setup,
                                                          6,
                                                          [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
                                         instruction_case{"beq_w_not_taken",
                                                          {0x6700, 0x0010},
                                                          no_setup,
                                                          12,
                                                          [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1004u); }},
                                         instruction_case{"dbf_expires",
                                                          {0x51C8, 0xFFFE},
                                                          [](test_bus& c) { d(c, 0) = 0x12340000; },
                                                          14,
                                                          [](test_bus& c) {
                                                              // D0's low word 0 decrements to 0xFFFF, ending the
                                                              // loop; the upper word 0x1234 is untouched and PC
                                                              // skips the displacement word.
                                                              EXPECT_EQ(d(c, 0), 0x1234FFFFu);
                                                              EXPECT_EQ(c.reg_pc, 0x1004u);
                                                          }},
                                         instruction_case{"dbf_loops",
                                                          {0x51C8, 0xFFFE},
                                                          [](test_bus& c) { d(c, 0) = 1; },
                                                          14,
                                                          [](test_bus& c) {
                                                              // 1 decrements to 0, so the branch is taken: 0x1002
                                                              // + 0xFFFE, that is -2, gives 0x1000, the DBF
                                                              // itself.
                                                              EXPECT_EQ(d(c, 0), 0u);
                                                              EXPECT_EQ(c.reg_pc, 0x1000u);
                                                          }},
                                         instruction_case{"dbne_condition_true",
                                                          {0x56C9, 0xFFFE},
                                                          [](test_bus& c) { d(c, 1) = 5; },
                                                          12,
                                                          [](test_bus& c) { EXPECT_EQ(d(c, 1), 5u); }},
                                         instruction_case{"dbne_loops",
                                                          {0x56C9, 0xFFFE},
                                                          [](test_bus& c) {
                                                              // With Z set, NE is false, so D1 decrements from 5
                                                              // to 4 and the branch is taken.
                                                              c.flag_not_z = 0;
                                                              d(c, 1) = 5;
                                                          },
                                                          10,
                                                          [](test_bus& c) { EXPECT_EQ(d(c, 1), 4u); }},
                                         instruction_case{"dbne_expires",
                                                          {0x56C9, 0xFFFE},
                                                          [](test_bus& c) { c.flag_not_z = 0; },
                                                          14,
                                                          [](test_bus& c) {
                                                              // D1 starts at 0 here, so the decrement wraps to
                                                              // 0xFFFF and execution falls through to 0x1004.
                                                              EXPECT_EQ(d(c, 1), 0xFFFFu);
                                                              EXPECT_EQ(c.reg_pc, 0x1004u);
                                                          }}),
                         [](const testing::TestParamInfo<instruction_case>& info) {
                             return std::string(info.param.what);
                         });

// Each row is LEA (d8,A0,Xn),A1, or its full-format forms, with index words whose fields mean
// different things per model.
INSTANTIATE_TEST_SUITE_P(
    IndexModes, Instruction,
    testing::Values(
        // The 68000 ignores bits 10-8 of the index word: no scale, no full format, no extra cycles.
        instruction_case{"brief_with_bit8_on_68000",
                         {0x43F0, 0x0100},
                         [](test_bus& c) {
                             // Index word 0x0100 selects D0.W with an 8-bit displacement of 0:
                             // D0's low word 0x0010 gives 0x3000 + 0x10 = 0x3010; a long index
                             // would have added 0xFFFF0010 instead.
                             a(c, 0) = 0x3000;
                             d(c, 0) = 0xFFFF0010;
                         },
                         12,
                         [](test_bus& c) { EXPECT_EQ(a(c, 1), 0x3010u); }},
        instruction_case{"index_a7_long",
                         {0x43F0, 0xF800},
                         [](test_bus& c) { a(c, 0) = 0x100; },
                         12,
                         [](test_bus& c) { EXPECT_EQ(a(c, 1), 0x8100u); }},
        instruction_case{"scaled_brief_on_68020",
                         {0x43F0, 0x0404},
                         [](test_bus& c) {
                             // Index word 0x0404: D0.W with scale bits 10-9 = 2, meaning times 4,
                             // and displacement 4: 0x3000 + 0x10 * 4 + 4 = 0x3044.
                             c.set_cpu_type(M68020);
                             a(c, 0) = 0x3000;
                             d(c, 0) = 0x10;
                         },
                         12,
                         [](test_bus& c) { EXPECT_EQ(a(c, 1), 0x3044u); }},
        instruction_case{"full_format_on_68020",
                         {0x43F0, 0x0130, 0x0001, 0x0000},
                         [](test_bus& c) {
                             // Full-format word 0x0130: bit 8 set, base size bits 5-4 = 3 for a
                             // long base displacement, no memory indirection; index D0.W = 0x10,
                             // base displacement 0x00010000.
                             c.set_cpu_type(M68020);
                             a(c, 0) = 0x3000;
                             d(c, 0) = 0xFFFF0010;
                         },
                         12 + 6,
                         [](test_bus& c) {
                             // 0x3000 + 0x10000 + 0x10 = 0x13010, and PC 0x1008 shows the opcode,
                             // index word and both displacement words were consumed.
                             EXPECT_EQ(a(c, 1), 0x13010u);
                             EXPECT_EQ(c.reg_pc, 0x1008u);
                         }},
        instruction_case{"memory_indirect_on_68020",
                         {0x43F0, 0x0162, 0x0010, 0x0004},
                         [](test_bus& c) {
                             // Word 0x0162: full format, index suppressed by bit 6, word base
                             // displacement 0x0010, indirect with word outer displacement 0x0004;
                             // the pointer at 0x3010 is read, then 0x5000 + 4 = 0x5004.
                             c.set_cpu_type(M68020);
                             a(c, 0) = 0x3000;
                             c.poke32(0x3010, 0x5000);
                         },
                         12 + 9,
                         [](test_bus& c) { EXPECT_EQ(a(c, 1), 0x5004u); }}),
    [](const testing::TestParamInfo<instruction_case>& info) { return std::string(info.param.what); });

// Forms and exception paths of the 68010 and 68020 models.
INSTANTIATE_TEST_SUITE_P(
    LaterModels, Instruction,
    testing::Values(instruction_case{"move_ccr_on_68010",
                                     {0x42C0},
                                     [](test_bus& c) {
                                         // MOVE CCR,D0 writes a word: D0's upper word stays 0xFFFF
                                         // and the low word becomes 0x0015, with no system byte.
                                         c.set_cpu_type(M68010);
                                         d(c, 0) = 0xFFFFFFFF;
                                         c.set_ccr(0x15);
                                     },
                                     4,
                                     [](test_bus& c) { EXPECT_EQ(d(c, 0), 0xFFFF0015u); }},
                    instruction_case{
                        "move_sr_privileged_on_68010",
                        {0x40C0},
                        [](test_bus& c) {
                            // From user mode, MOVE SR,D0 on the 68010 is privileged, so the
                            // handler for vector 8 at 0x10800 is entered.
                            c.set_cpu_type(M68010);
                            c.set_sr_no_int(0);
                        },
                        34,
                        [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x10800u); }},  // timed as on the 68000
                    instruction_case{"movec_sfc_keeps_three_bits",
                                     {0x4E7B, 0x0000},
                                     [](test_bus& c) {
                                         // MOVEC D0,SFC with control code 0x000; the 0xFF written
                                         // is cut to 7.
                                         c.set_cpu_type(M68010);
                                         d(c, 0) = 0xFF;
                                     },
                                     10,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_sfc, 7u); }},
                    instruction_case{"movec_vbr_read",
                                     {0x4E7A, 0x9801},
                                     [](test_bus& c) {
                                         // Extension 0x9801: bit 15 selects an address register,
                                         // bits 14-12 give A1, and control code 0x801 is VBR.
                                         c.set_cpu_type(M68010);
                                         c.reg_vbr = 0x400;
                                     },
                                     12,
                                     [](test_bus& c) { EXPECT_EQ(a(c, 1), 0x400u); }},
                    instruction_case{"movec_cacr_illegal_on_68010",
                                     {0x4E7B, 0x0002, 0x4E71},
                                     [](test_bus& c) {
                                         // Control code 0x002 is CACR, which the 68010 lacks, so
                                         // the instruction is illegal: vector 4 at 0x10400, CACR
                                         // untouched and the trailing NOP never reached.
                                         c.set_cpu_type(M68010);
                                         d(c, 0) = 0xFF;
                                     },
                                     34,
                                     [](test_bus& c) {
                                         // The frame's PC sits 2 bytes above the SR at A7, and it
                                         // is 0x1000, the MOVEC itself rather than the word after
                                         // it.
                                         EXPECT_EQ(c.reg_cacr, 0u);
                                         EXPECT_EQ(c.peek32(a(c, 7) + 2), 0x1000u);
                                         EXPECT_EQ(c.reg_pc, 0x10400u);
                                     }},
                    instruction_case{"movec_unknown_code",
                                     {0x4E7A, 0x0005},
                                     model(M68020),
                                     34,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x10400u); }},
                    instruction_case{"movec_isp_is_a7_without_m",
                                     {0x4E7A, 0x1804},
                                     model(M68020),
                                     6,
                                     [](test_bus& c) { EXPECT_EQ(d(c, 1), 0x8000u); }},
                    instruction_case{"rte_format_error_on_68010",
                                     {0x4E73},
                                     [](test_bus& c) {
                                         // The frame at 0x8000 holds SR, PC and, at 0x8006, a
                                         // format word with format 2, which the 68010 rejects with
                                         // a format error.
                                         c.set_cpu_type(M68010);
                                         c.poke16(0x8006, 0x2000);
                                     },
                                     4,
                                     [](test_bus& c) {
                                         // Vector 14's handler is at 0x10E00; the new frame's PC
                                         // is 0x1002, the word after RTE, and A7 is 8 below
                                         // 0x8000, so the rejected frame was not popped before the
                                         // 8-byte error frame went below it.
                                         EXPECT_EQ(c.reg_pc, 0x10E00u);
                                         EXPECT_EQ(c.peek32(a(c, 7) + 2), 0x1002u);
                                         EXPECT_EQ(a(c, 7), 0x8000u - 8);
                                     }},
                    instruction_case{"rte_throwaway_then_format0_on_68020",
                                     {0x4E73},
                                     [](test_bus& c) {
                                         // Format 1 is a throwaway frame: RTE takes its SR 0x2700
                                         // and then unwinds the next frame, found 8 bytes higher
                                         // at 0x8008.
                                         c.set_cpu_type(M68020);
                                         c.poke16(0x8000, 0x2700);  // throwaway frame: SR, PC, format 1
                                         c.poke16(0x8006, 0x1000 | 0x64);
                                         c.poke16(0x8008, 0x2015);  // format 0 frame on the same stack
                                         c.poke32(0x800A, 0x4000);
                                         c.poke16(0x800E, 0x0064);
                                     },
                                     20,
                                     [](test_bus& c) {
                                         // The final state comes from the format 0 frame: PC
                                         // 0x4000, SR 0x2015, and A7 past both frames at 0x8008 +
                                         // 8 = 0x8010.
                                         EXPECT_EQ(c.reg_pc, 0x4000u);
                                         EXPECT_EQ(a(c, 7), 0x8010u);
                                         EXPECT_EQ(c.get_sr(), 0x2015u);
                                     }},
                    instruction_case{"rtd_on_68010",
                                     {0x4E74, 0x0008},
                                     [](test_bus& c) {
                                         // RTD #8 pops the PC 0x4000 and then adds the
                                         // displacement: 0x8000 + 4 + 8 = 0x800C.
                                         c.set_cpu_type(M68010);
                                         c.poke32(0x8000, 0x4000);
                                     },
                                     16,
                                     [](test_bus& c) {
                                         EXPECT_EQ(a(c, 7), 0x800Cu);
                                         EXPECT_EQ(c.reg_pc, 0x4000u);
                                     }},
                    instruction_case{"bra_l_on_68020",
                                     {0x60FF, 0x0000, 0x0100},
                                     model(M68020),
                                     10,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1102u); }},
                    instruction_case{"bsr_l_on_68020",
                                     {0x61FF, 0x0000, 0x0100},
                                     model(M68020),
                                     7,
                                     [](test_bus& c) {
                                         // The long displacement 0x00000100 counts from 0x1002,
                                         // giving 0x1102. The pushed return address 0x1006 is the
                                         // word after both displacement words, stored at 0x8000 -
                                         // 4.
                                         EXPECT_EQ(c.reg_pc, 0x1102u);
                                         EXPECT_EQ(c.peek32(0x7FFC), 0x1006u);
                                     }},
                    instruction_case{"link_l_on_68020",
                                     {0x480E, 0xFFFF, 0xFFF0},
                                     [](test_bus& c) {
                                         // LINK.L A6,#-16: the old A6 is pushed at 0x7FFC, A6 =
                                         // 0x7FFC, and A7 = 0x7FFC - 0x10 = 0x7FEC.
                                         c.set_cpu_type(M68020);
                                         a(c, 6) = 0x1234;
                                     },
                                     6,
                                     [](test_bus& c) {
                                         EXPECT_EQ(a(c, 6), 0x7FFCu);
                                         EXPECT_EQ(a(c, 7), 0x7FECu);
                                     }},
                    instruction_case{"extb_on_68020",
                                     {0x49C0},
                                     [](test_bus& c) {
                                         // EXTB.L sign-extends the low byte 0x80 straight to all
                                         // 32 bits, discarding 0x123456.
                                         c.set_cpu_type(M68020);
                                         d(c, 0) = 0x12345680;
                                     },
                                     4,
                                     [](test_bus& c) { EXPECT_EQ(d(c, 0), 0xFFFFFF80u); }},
                    instruction_case{"coprocessor_does_nothing_on_68020",
                                     {0xF200, 0x1234},
                                     model(M68020),
                                     4,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1002u); }},
                    instruction_case{"cpsave_is_line1111_on_68020",
                                     {0xF100},
                                     model(M68020),
                                     4,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x10B00u); }},
                    instruction_case{"trapf_w_skips_its_word",
                                     {0x51FA, 0x1234},
                                     model(M68020),
                                     6,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x1004u); }},
                    instruction_case{"bkpt_on_68010",
                                     {0x4848},
                                     model(M68010),
                                     34,
                                     [](test_bus& c) { EXPECT_EQ(c.reg_pc, 0x10400u); }}),
    [](const testing::TestParamInfo<instruction_case>& info) { return std::string(info.param.what); });
