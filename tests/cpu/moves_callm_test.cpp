// MOVES on the 68010 and 68020: the function codes from SFC and DFC, sign extension into address
// registers, register steps, privilege, and the 68020's extra cycles. CALLM and RTM on the 68020,
// where they only step past their words, and the illegal-instruction exception on older models.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "opcode_table.h"
#include "single_instruction.h"

namespace {

constexpr uint32_t operand_at = 0x3000;
constexpr uint32_t source_code = 3, destination_code = 1;

// A0 = 0x3000 with the long `memory` there; D1 and A1 as given; SFC 3, DFC 1.
struct moves_row {
    const char* what;
    uint32_t model;
    std::vector<uint16_t> words;
    uint32_t memory, d1, a1;
    uint32_t want_memory, want_d1, want_a1, want_a0;
    int extra_cycles;  // beyond the model's own cost of the opcode
    bus_event data;    // the one access that is not an instruction-stream read
};

void PrintTo(const moves_row& r, std::ostream* os)
{
    *os << r.what;
}

using enum bus_op;

}  // namespace

class Moves : public testing::TestWithParam<moves_row> {};

TEST_P(Moves, RegisterMemoryCodeAndCycles)
{
    const moves_row& r = GetParam();
    single_instruction cpu({}, r.model);
    cpu.a(0) = operand_at;
    cpu.poke32(operand_at, r.memory);
    cpu.d(1) = r.d1;
    cpu.a(1) = r.a1;
    cpu.reg_sfc = source_code;
    cpu.reg_dfc = destination_code;
    cpu.set_ccr(ccr_x | ccr_z);
    EXPECT_EQ(cpu.run(r.words), own_cost(r.words[0], r.model) + r.extra_cycles);
    EXPECT_EQ(cpu.peek32(operand_at), r.want_memory);
    EXPECT_EQ(cpu.d(1), r.want_d1);
    EXPECT_EQ(cpu.a(1), r.want_a1);
    EXPECT_EQ(cpu.a(0), r.want_a0);
    EXPECT_EQ(cpu.ccr(), ccr_x | ccr_z);  // no flag changes
    EXPECT_EQ(cpu.reg_pc, program_start + 2 * uint32_t(r.words.size()));

    const auto bus = cpu.accesses();
    ASSERT_EQ(bus.size(), r.words.size() + 1);
    for (size_t i = 0; i < r.words.size(); ++i) EXPECT_EQ(bus[i].op, read16);
    EXPECT_EQ(bus.back(), r.data);
    // The code is given to SetFc exactly as the register holds it, right before the access.
    EXPECT_EQ(cpu.log[cpu.log.size() - 2], (bus_event{set_fc, 0, r.data.fc, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    MovesRows, Moves,
    testing::Values(
        // Memory to register: a word into an address register is sign-extended; into a data
        // register it replaces the low word only.
        moves_row{"w_into_an",
                  M68010,
                  {0x0E50, 0x9000},
                  0x80001234,
                  0,
                  0,
                  0x80001234,
                  0,
                  0xFFFF8000,
                  operand_at,
                  0,
                  {read16, operand_at, source_code, 0x8000}},
        moves_row{"w_into_dn",
                  M68010,
                  {0x0E50, 0x1000},
                  0x80001234,
                  0xAAAA5555,
                  0,
                  0x80001234,
                  0xAAAA8000,
                  0,
                  operand_at,
                  0,
                  {read16, operand_at, source_code, 0x8000}},
        moves_row{"b_into_an",
                  M68020,
                  {0x0E10, 0x9000},
                  0x80001234,
                  0,
                  0,
                  0x80001234,
                  0,
                  0xFFFFFF80,
                  operand_at,
                  2,
                  {read8, operand_at, source_code, 0x80}},
        moves_row{"b_into_dn",
                  M68020,
                  {0x0E10, 0x1000},
                  0x80001234,
                  0xAAAA5555,
                  0,
                  0x80001234,
                  0xAAAA5580,
                  0,
                  operand_at,
                  2,
                  {read8, operand_at, source_code, 0x80}},
        moves_row{"l_into_dn",
                  M68020,
                  {0x0E90, 0x1000},
                  0x80001234,
                  0,
                  0,
                  0x80001234,
                  0x80001234,
                  0,
                  operand_at,
                  2,
                  {read32, operand_at, source_code, 0x80001234}},
        moves_row{"l_into_dn_68010",
                  M68010,
                  {0x0E90, 0x1000},
                  0x80001234,
                  0,
                  0,
                  0x80001234,
                  0x80001234,
                  0,
                  operand_at,
                  0,
                  {read32, operand_at, source_code, 0x80001234}},
        // Register to memory: the DFC code, never ORed with the supervisor bit; only longs cost
        // the 68020 two cycles more.
        moves_row{"b_from_dn",
                  M68020,
                  {0x0E10, 0x1800},
                  0,
                  0x123456AB,
                  0,
                  0xAB000000,
                  0x123456AB,
                  0,
                  operand_at,
                  0,
                  {write8, operand_at, destination_code, 0xAB}},
        moves_row{"w_from_an",
                  M68020,
                  {0x0E50, 0x9800},
                  0,
                  0,
                  0x1234ABCD,
                  0xABCD0000,
                  0,
                  0x1234ABCD,
                  operand_at,
                  0,
                  {write16, operand_at, destination_code, 0xABCD}},
        moves_row{"l_from_dn",
                  M68020,
                  {0x0E90, 0x1800},
                  0,
                  0x12345678,
                  0,
                  0x12345678,
                  0x12345678,
                  0,
                  operand_at,
                  2,
                  {write32, operand_at, destination_code, 0x12345678}},
        // MOVES.B A0,(A0)+: A0 steps first, so the byte written is that of the advanced A0, at
        // the old address.
        moves_row{"b_a0_to_postinc_a0",
                  M68010,
                  {0x0E18, 0x8800},
                  0,
                  0,
                  0,
                  0x01000000,
                  0,
                  0,
                  operand_at + 1,
                  0,
                  {write8, operand_at, destination_code, 0x01}},
        moves_row{"w_predec",
                  M68010,
                  {0x0E60, 0x1800},
                  0x1234,
                  0x5678,
                  0,
                  0x1234,
                  0x5678,
                  0,
                  operand_at - 2,
                  0,
                  {write16, operand_at - 2, destination_code, 0x5678}},
        // The MOVES word comes before the displacement.
        moves_row{"l_disp",
                  M68010,
                  {0x0EA8, 0x1800, 0xFFFC},
                  0,
                  0xCAFEF00D,
                  0,
                  0,
                  0xCAFEF00D,
                  0,
                  operand_at,
                  0,
                  {write32, operand_at - 4, destination_code, 0xCAFEF00D}}),
    [](const testing::TestParamInfo<moves_row>& info) { return std::string(info.param.what); });

// The byte forms through A7 step it by 2; the word and long forms step it like any register.
TEST(MovesSteps, A7KeepsEven)
{
    struct step {
        uint16_t opcode, word;
        uint32_t a7;
    };
    for (const step& s : {step{0x0E1F, 0x1000, stack_top + 2}, step{0x0E27, 0x1800, stack_top - 2},
                          step{0x0E5F, 0x1000, stack_top + 2}, step{0x0EA7, 0x1800, stack_top - 4}}) {
        single_instruction cpu({}, M68010);
        cpu.run({s.opcode, s.word});
        EXPECT_EQ(cpu.a(7), s.a7) << std::hex << s.opcode;
    }
}

// In user mode MOVES is a privilege violation, raised before its word is read.
TEST(MovesSteps, PrivilegedBeforeTheExtensionWord)
{
    for (uint32_t model : {M68010, M68020}) {
        single_instruction cpu({}, model);
        cpu.set_sr_no_int(0);
        cpu.sp_bank[4] = stack_top;
        EXPECT_EQ(cpu.run({0x0E90, 0x1800}), 34);
        EXPECT_EQ(cpu.reg_pc, handler_of(8));
        EXPECT_EQ(cpu.count(read16), 1);   // the opcode
        EXPECT_EQ(cpu.count(write32), 1);  // the frame: PC, SR and the format word
        EXPECT_EQ(cpu.count(write16), 2);
        EXPECT_EQ(cpu.peek32(cpu.a(7) + 2), program_start);
    }
}

namespace {

struct callm_row {
    const char* what;
    std::vector<uint16_t> words;
    uint32_t pc_advance;
};

void PrintTo(const callm_row& r, std::ostream* os)
{
    *os << r.what;
}

}  // namespace

class Callm : public testing::TestWithParam<callm_row> {};

// CALLM forms the address on the words after the opcode and throws it away, then skips one more
// word; nothing else changes and nothing is written.
TEST_P(Callm, OnlyStepsPastItsWords)
{
    const callm_row& r = GetParam();
    single_instruction cpu({}, M68020);
    cpu.a(0) = operand_at;
    std::array<uint32_t, 16> registers;
    std::copy(std::begin(cpu.reg_da), std::end(cpu.reg_da), registers.begin());
    const uint32_t sr = cpu.get_sr();
    EXPECT_EQ(cpu.run(r.words), own_cost(r.words[0]));
    EXPECT_EQ(cpu.reg_pc, program_start + r.pc_advance);
    EXPECT_TRUE(std::equal(registers.begin(), registers.end(), std::begin(cpu.reg_da)));
    EXPECT_EQ(cpu.get_sr(), sr);
    EXPECT_EQ(cpu.count(write8) + cpu.count(write16) + cpu.count(write32), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CallmRows, Callm,
    testing::Values(callm_row{"ind", {0x06D0, 0x0004}, 4}, callm_row{"disp", {0x06E8, 0x0004, 0x0010}, 6},
                    callm_row{"index", {0x06F0, 0x0004, 0x0010}, 6},
                    callm_row{"absw", {0x06F8, 0x0004, 0x3000}, 6},
                    callm_row{"absl", {0x06F9, 0x0004, 0x0000, 0x3000}, 8},
                    callm_row{"pcdisp", {0x06FA, 0x0004, 0x0010}, 6},
                    callm_row{"pcindex", {0x06FB, 0x0004, 0x0010}, 6}, callm_row{"rtm_dn", {0x06C3}, 2},
                    callm_row{"rtm_an", {0x06CC}, 2}, callm_row{"trapf", {0x51FC}, 2},
                    callm_row{"trapf_w", {0x51FA, 0x1234}, 4}),
    [](const testing::TestParamInfo<callm_row>& info) { return std::string(info.param.what); });

// MOVES is illegal on the 68000; CALLM and RTM on the 68000 and 68010. Nothing past the opcode
// is read.
TEST(MovesCallm, EveryRecordIsIllegalOnTheModelsThatLackIt)
{
    int records = 0;
    for (const op_handler_entry& r : opcode_records()) {
        if (std::string(r.family) != "moves_callm") continue;
        ++records;
        expect_illegal_before_operands(r.match, M68000);
        if (r.name.rfind("op_moves", 0) != 0) expect_illegal_before_operands(r.match, M68010);
    }
    EXPECT_EQ(records, 31);
}
